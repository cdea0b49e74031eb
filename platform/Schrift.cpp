/*
 * Entwurfsschrift builds an 8-point font with a list of three narrow families and a sans-serif
 * hint; StandardschriftSetzen makes that font the application's default.
 */
#include "platform/Schrift.h"

#include <QApplication>
#include <QStringList>

QFont Entwurfsschrift()
{
    QFont schrift(QStringLiteral("Liberation Sans Narrow"), 8);
    // The families are tried in order; the style hint applies when none of them is installed.
    schrift.setFamilies({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow"),
                         QStringLiteral("Nimbus Sans Narrow")});
    schrift.setStyleHint(QFont::SansSerif);
    return schrift;
}

void StandardschriftSetzen()
{
    QApplication::setFont(Entwurfsschrift());
}
