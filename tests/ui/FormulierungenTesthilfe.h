#pragma once
// Shared by the phrase library tests: the file's head line, byte-level files, the
// error log, the write failure message and a main window that counts its calls.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>

#include <gtest/gtest.h>

#include "gradebook/Fensterdienste.h"
#include "platform/Programmordner.h"
#include "platform/Textdatei.h"

inline const QByteArray Kopf = "[Beurteilungsvorlagen f\xFCr Leistungskontor 3.0]\r\n";

inline void BytesSchreiben(const QString& pfad, const QByteArray& bytes)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

inline QByteArray BytesLesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QString Fehlerlog()
{
    QStringList zeilen;
    TextdateiLesen(ProgrammDatei(QStringLiteral("Fehlermeldungen.txt")), zeilen);
    return zeilen.join(QStringLiteral("\r\n"));
}

inline QString Schreibfehler(const QString& pfad)
{
    return QStringLiteral("Die Beurteilungsformulierungen konnten nicht als ") + pfad
        + QStringLiteral(" gespeichert werden!\r\nMöglicherweise ist die Datei schreibgeschützt, der Ordner nicht "
                         "vorhanden oder der Datenträger voll.\r\nIhre Änderungen sind noch nicht gespeichert; eine "
                         "bisherige Datei dieses Namens ist unverändert.");
}

class ZaehlendeDienste : public Fensterdienste {
public:
    std::function<void()> beimAbschliessen;
    int abgeschlossen = 0;
    int aktualisiert = 0;
    void EingabeAbschliessen() override
    {
        ++abgeschlossen;
        if (beimAbschliessen)
            beimAbschliessen();
    }
    void AnsichtAktualisieren() override { ++aktualisiert; }
};
