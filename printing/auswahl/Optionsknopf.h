#pragma once
// An option button whose caption wraps onto further lines beside its indicator, blank
// runs included (a run of blanks may push the rest onto the next line, as the captions
// of the print choice expect). The whole area, caption included, takes the click.
#include <QRadioButton>

class Optionsknopf : public QRadioButton {
public:
    Optionsknopf(const QString& name, const QString& text, QWidget* eltern);

protected:
    void paintEvent(QPaintEvent* e) override;
    bool hitButton(const QPoint& pos) const override;
};
