/*
 * Asks a Yes/No question through MsgBox and, on "Ja", calls the matching delete from Loeschen.h;
 * the lines of each question are joined with \r.
 */
#include "gradebook/Loeschfragen.h"

#include "gradebook/Loeschen.h"
#include "platform/Meldung.h"

bool KlasseLoeschenFragen(const QString& klasse)
{
    const QString frage = QStringLiteral("Wollen Sie die Klasse ") + klasse + QStringLiteral(" wirklich löschen?\r")
        + QStringLiteral("Die Notendaten und Namen aller Schüler der Klasse gehen dabei verloren!\r")
        + QStringLiteral("Achtung!!! Es werden auch Fächer aus anderen Klassen gelöscht\r")
        + QStringLiteral("(und damit auch die Noten der Schüler anderer Klassen), wenn es Fächer\r")
        + QStringLiteral("mit zusammengelegten Klassen gibt, bei der die Klasse ") + klasse
        + QStringLiteral(" dabei ist!!!");
    if (MsgBox(frage, Knoepfe::JaNein) != Antwort::Ja)
        return false;
    // The result of KlasseLoeschen is not passed on: after "Ja" the function returns true even
    // when the delete was refused with its own message.
    KlasseLoeschen(klasse);
    return true;
}

bool FachLoeschenFragen(const QString& bezeichnung, int32_t fachId)
{
    const QString frage = QStringLiteral("Wollen Sie das Fach ") + bezeichnung
        + QStringLiteral(" wirklich löschen?\rDie Notendaten aller Schüler gehen dabei verloren!!!");
    if (MsgBox(frage, Knoepfe::JaNein) != Antwort::Ja)
        return false;
    FachLoeschen(fachId);
    return true;
}

bool SchuelerLoeschenFragen(int32_t schuelerId)
{
    // An empty title is passed explicitly, unlike in the other two questions.
    if (MsgBox(QStringLiteral("Soll der Schüler wirklich gelöscht werden?"), Knoepfe::JaNein, QString()) != Antwort::Ja)
        return false;
    SchuelerLoeschen(schuelerId);
    return true;
}
