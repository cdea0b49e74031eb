#include "platform/Schrift.h"

#include <QApplication>

QFont Entwurfsschrift()
{
    QFont schrift(QStringLiteral("Liberation Sans"), 8);
    schrift.setStyleHint(QFont::SansSerif);
    return schrift;
}

void StandardschriftSetzen()
{
    QApplication::setFont(Entwurfsschrift());
}
