/*
 * Reads the "Ausdruck" setting and sets Ausdruckstaerke to one of two fixed groups of six values.
 */
#include "printing/Ausdruckstaerke.h"

#include "gradebook/Definitionen.h"
#include "platform/Einstellungen.h"

void AusdruckstaerkeLaden()
{
    const QString s = GetSetting(QStringLiteral("Ausdruck"), QStringLiteral("1"));
    if (s == QLatin1String("2"))
        Ausdruckstaerke = {1, 2, 4, 6, 8, 0xF0F0F0};
    else
        Ausdruckstaerke = {2, 4, 7, 10, 15, 0xE9E9E9};
}
