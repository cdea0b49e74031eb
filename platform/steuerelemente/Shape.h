#pragma once
// A rectangle outline drawn over its container (the Shape control); mouse clicks pass
// through to what lies below.
#include <QColor>
#include <QWidget>

class Shape : public QWidget {
    Q_OBJECT
public:
    explicit Shape(const QString& name, QWidget* parent = nullptr);
    QColor BorderColor() const { return farbe_; }
    void SetBorderColor(const QColor& farbe);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor farbe_{Qt::black};
};
