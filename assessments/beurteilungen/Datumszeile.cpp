/*
 * Text helpers for assessments: a date line joined to the text with CR LF, and the first name
 * taken as the last blank-separated word of a trimmed name.
 */
#include "assessments/beurteilungen/Beurteilungen.h"

#include "assessments/floskeln/Floskelanpassung.h"
#include "gradebook/Uhr.h"

QString DatumszeileAnhaengen(const QString& Text, const QDate& Datum)
{
    const QString zeile = DatumText(Datum) + QStringLiteral(":\r\n");
    return Text.isEmpty() ? zeile : Text + QStringLiteral("\r\n") + zeile;
}

QString VornameAusName(const QString& Name)
{
    const QString n = LeerzeichenAbschneiden(Name);
    const qsizetype leer = n.lastIndexOf(QLatin1Char(' '));
    return leer < 0 ? n : n.mid(leer + 1);
}
