/*
 * Adds the cell's offset to the table's origin, lifting it by 30 twips in pixels when anheben.
 */
#include "mainwindow/LayoutEingabefeld.h"

QRect EingabefeldUeberZelle(const QRect& tabelle, const QRect& zelle, bool anheben, const Masse& m)
{
    const double hub = anheben ? 30.0 / m.ty : 0.0;
    return QRect(tabelle.x() + zelle.x(), Pixel(tabelle.y() + zelle.y() - hub), zelle.width(),
                 zelle.height());
}
