/*
 * Draws a one-pixel outline in farbe_ inside its bounds; the -1 adjustment keeps the right and
 * bottom edges within the widget.
 */
#include "platform/steuerelemente/Shape.h"

#include <QPainter>

Shape::Shape(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Shape::SetBorderColor(const QColor& farbe)
{
    farbe_ = farbe;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(farbe_);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
