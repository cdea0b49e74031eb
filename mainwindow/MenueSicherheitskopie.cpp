#include "mainwindow/MenueSicherheitskopie.h"

#include <QByteArray>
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
    QByteArray bytes;
    if (!BytesLesen(Datei, bytes))
        return Sicherheitskopie::Fehlgeschlagen;
    if (UnvollstaendigeDatei(Datei) && QFileInfo::exists(ziel)) {
        QByteArray alt;
        if (!BytesLesen(ziel, alt) || alt != bytes)
            return Sicherheitskopie::Verweigert;
    }
    return EigeneDateiSchreibenErsetzen(ziel, bytes) ? Sicherheitskopie::Erstellt : Sicherheitskopie::Fehlgeschlagen;
}

void SicherheitskopieErstellenUndMelden(const QString& Datei, const QString& Beschreibung, const QString& Was,
                                        const QString& Erstellt)
{
    switch (SicherheitskopieErstellen(Datei)) {
    case Sicherheitskopie::Erstellt:
        MsgBox(Erstellt);
        return;
    case Sicherheitskopie::Verweigert:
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
