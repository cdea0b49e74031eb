/*
 * Gives the phrase library tests byte-exact file access, the program's error log as one string,
 * the expected write-failure text, the in-memory library as comparable values and window services
 * that count their calls. Kopf is the head line each library file in these tests starts with;
 * Bibliothek reads the shared Lernbereiche arrays, which run from one up to AnzahlLernbereiche.
 */
#pragma once
// Shared by the phrase library tests: the file's head line, byte-level files, the
// error log, the write failure message, the library as a value and a main window that
// counts its calls.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "gradebook/Definitionen.h"
#include "gradebook/Fensterdienste.h"
#include "platform/Programmordner.h"
#include "platform/Textdatei.h"

inline const QByteArray Kopf = "[Beurteilungsvorlagen f\xFCr Leistungskontor 3.0]\r\n";

// ASSERT here only returns from this helper, so a failed write marks the test failed but the
// caller goes on.
inline void BytesSchreiben(const QString& pfad, const QByteArray& bytes)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A missing or unreadable file reads as empty bytes, the same as an empty file.
inline QByteArray BytesLesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Lines are joined with CR LF so a message containing CR LF can be matched with endsWith.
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

// One learning area with its phrases, to compare whole libraries.
struct Bereich {
    QString name;
    QStringList floskeln;
    bool operator==(const Bereich&) const = default;
};

// Lets gtest print an area as its bracketed name and phrases when a comparison fails.
inline void PrintTo(const Bereich& b, std::ostream* os)
{
    *os << "[" << b.name.toStdString() << "] " << b.floskeln.join(QStringLiteral(" | ")).toStdString();
}

// The library in memory.
inline std::vector<Bereich> Bibliothek()
{
    std::vector<Bereich> bereiche;
    for (int i = 1; i <= AnzahlLernbereiche; ++i) {
        Bereich b{Lernbereiche[i].Name, {}};
        for (int k = 1; k <= Lernbereiche[i].Anzahl; ++k)
            b.floskeln << Lernbereiche[i].Floskel[k];
        bereiche.push_back(b);
    }
    return bereiche;
}

// Counts commits of pending input and view refreshes; beimAbschliessen, if set, runs after the
// count, so a test can make the commit itself change the library.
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
