/*
 * Makes a backup copy of a file beside it, with the ".bak" ending produced by KopieDaneben, and
 * reports the outcome in a message. SicherheitskopieErstellen returns one of three results.
 * SicherheitskopieErstellenUndMelden turns each result into a message, built from the caller's
 * texts Beschreibung, Was and Erstellt.
 */
#include "mainwindow/MenueSicherheitskopie.h"

#include <QFileInfo>

#include "platform/Aufbewahrung.h"
#include "platform/Meldung.h"
#include "platform/Textdatei.h"

QString SicherheitskopiePfad(const QString& Datei)
{
    return KopieDaneben(Datei, QStringLiteral(".bak"));
}

Sicherheitskopie SicherheitskopieErstellen(const QString& Datei)
{
    const QString ziel = SicherheitskopiePfad(Datei);
    const QFileInfo datei(Datei);
    // A missing or unreadable file fails before the backup path is touched.
    if (!datei.isFile() || !datei.isReadable())
        return Sicherheitskopie::Fehlgeschlagen;
    // Compared and copied a block at a time: an old copy grown huge by some fault is not
    // read whole to find that it differs.
    if (UnvollstaendigeDatei(Datei) && QFileInfo::exists(ziel) && !DateienGleich(Datei, ziel))
        return Sicherheitskopie::Verweigert;
    // The copy replaces any earlier backup at the same path.
    return EigeneDateiKopierenErsetzen(Datei, ziel) ? Sicherheitskopie::Erstellt : Sicherheitskopie::Fehlgeschlagen;
}

void SicherheitskopieErstellenUndMelden(const QString& Datei, const QString& Beschreibung, const QString& Was,
                                        const QString& Erstellt)
{
    // Each of the three results ends in exactly one message.
    switch (SicherheitskopieErstellen(Datei)) {
    case Sicherheitskopie::Erstellt:
        MsgBox(Erstellt);
        return;
    case Sicherheitskopie::Verweigert:
        // Beschreibung names the file in the sentence, and Was names the save command the user
        // should run first.
        MsgBox(QStringLiteral("Die Sicherheitskopie ") + SicherheitskopiePfad(Datei)
                   + QStringLiteral(" wurde nicht ersetzt!\r\n") + Beschreibung
                   + QStringLiteral(" wurde nicht vollständig eingelesen; die bisherige Sicherheitskopie bleibt deshalb "
                                    "erhalten.\r\nSpeichern Sie zuerst ")
                   + Was
                   + QStringLiteral(": dabei wird die Datei unverändert daneben aufbewahrt. Danach kann eine "
                                    "Sicherheitskopie erstellt werden."),
               Knoepfe::OK, QStringLiteral("Warnung:"));
        return;
    case Sicherheitskopie::Fehlgeschlagen:
        MsgBox(QStringLiteral("Die Sicherheitskopie ") + SicherheitskopiePfad(Datei)
                   + QStringLiteral(" konnte nicht erstellt werden!\r") + Beschreibung
                   + QStringLiteral(" ließ sich nicht lesen oder die Kopie nicht schreiben."),
               Knoepfe::OK, QStringLiteral("Warnung:"));
        return;
    }
}
