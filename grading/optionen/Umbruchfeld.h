#pragma once
// Check box and option button whose caption wraps over several lines within the
// control's width, the indicator centred beside it, the whole area clickable, as the
// options dialog's long explanations need.
#include <QCheckBox>
#include <QRadioButton>

class UmbruchCheckBox : public QCheckBox {
public:
    UmbruchCheckBox(const QString& name, const QString& text, QWidget* eltern);

protected:
    void paintEvent(QPaintEvent* e) override;
    bool hitButton(const QPoint& punkt) const override;
};

class UmbruchOption : public QRadioButton {
public:
    UmbruchOption(const QString& name, const QString& text, QWidget* eltern);

protected:
    void paintEvent(QPaintEvent* e) override;
    bool hitButton(const QPoint& punkt) const override;
};
