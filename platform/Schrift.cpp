#include "platform/Schrift.h"

#include <QApplication>
#include <QFont>

void StandardschriftSetzen()
{
    QFont schrift(QStringLiteral("Liberation Sans"), 8);
    schrift.setStyleHint(QFont::SansSerif);
    QApplication::setFont(schrift);
}
