/*
 * Gives the database tests one starting state and the exact bytes and texts to compare against.
 * DatenbankTest::SetUp resets the tables, fixes the clock and registers its TestFenster as the
 * window services. TearDown undoes the last two, so fenster stays registered only while a test
 * runs. TestFenster acts on nothing: it counts and records calls, and tests assert on those
 * afterwards. The byte builders stack up: Felder joins fields with TABs, NotenZeile builds a grade
 * line, and Zeilen ends each line with CR LF. KanonischeDatei assembles a whole file from them,
 * while Warnung and Bericht rebuild the message texts character for character.
 */
#pragma once
// Shared by the database tests: a fake main window, a fixture with fresh tables and a
// fixed clock, and the byte-level files the tests read and compare.
#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <map>

#include <gtest/gtest.h>

#include "common/Testumgebung.h"
#include "gradebook/DatenbankParameter.h"
#include "gradebook/Definitionen.h"
#include "gradebook/Fensterdienste.h"
#include "gradebook/Uhr.h"
#include "platform/Dialog.h"
#include "platform/Einstellungen.h"

// Records what the reader and writers do to the main window.
class TestFenster : public Fensterdienste {
public:
    // One per EingabeAbschliessen call, counted whether or not beimAbschliessen is set.
    int abgeschlossen = 0;
    int aktualisiert = 0;
    // Each call appends, so the list keeps the order and the repeats of calls, not only the last
    // title.
    QStringList titel;
    QStringList gewaehlt;
    bool sichtbar = false;
    std::function<void()> beimAbschliessen; // a pending edit that commits
    CommonDialog dialog;

    void EingabeAbschliessen() override
    {
        // The count rises before the callback runs, so a callback that reads abgeschlossen already
        // sees its own call.
        ++abgeschlossen;
        if (beimAbschliessen)
            beimAbschliessen();
    }
    void AnsichtAktualisieren() override { ++aktualisiert; }
    void TitelSetzen(const QString& t) override { titel.append(t); }
    // False unless a test sets sichtbar, so code under test sees a hidden main window by default.
    bool HauptfensterSichtbar() const override { return sichtbar; }
    void JahrgangWaehlen(const QString& jahr) override { gewaehlt.append(jahr); }
    // Returns the member by reference, so whatever a test sets on dialog beforehand is what the
    // code under test works with.
    CommonDialog& Dateidialog() override { return dialog; }
};

class DatenbankTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DefinitionenZuruecksetzen();
        // A fixed time makes every timestamp the code writes predictable: here 13.12.2006
        // 14:18:05.
        UhrSetzen(QDateTime(QDate(2006, 12, 13), QTime(14, 18, 5)));
        FensterdiensteSetzen(&fenster);
    }
    void TearDown() override
    {
        // Cleared before fenster is destroyed with the fixture, so no address of it stays
        // registered after the test.
        FensterdiensteSetzen(nullptr);
        UhrSetzen(std::nullopt);
    }
    // Falls back to "Unbenannt" when the setting has never been saved.
    static QString AutoDatei() { return GetSetting(QStringLiteral("AutoDatei"), QStringLiteral("Unbenannt")); }

    TestFenster fenster;
};

inline QByteArray BytesLesen(const QString& pfad)
{
    QFile f(pfad);
    // A file that cannot be opened gives a marker instead of empty bytes, so a comparison with an
    // expected empty file still fails visibly.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nicht lesbar>");
}

inline void BytesSchreiben(const QString& pfad, const QByteArray& bytes)
{
    QFile f(pfad);
    // ASSERT_* in a void helper returns only from the helper; the calling test goes on after a
    // failure.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A short write fails as well as a failed open.
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Lines in Windows-1252 bytes, each ended by CR LF.
inline QByteArray Zeilen(std::initializer_list<QByteArray> zeilen)
{
    QByteArray b;
    // Every line gets CR LF, the last one too: {"a", "b"} gives "a\r\nb\r\n", and an empty list
    // gives empty bytes.
    for (const QByteArray& z : zeilen)
        b += z + "\r\n";
    return b;
}

inline QByteArray Felder(std::initializer_list<QByteArray> felder)
{
    QByteArray b;
    bool erstes = true;
    // The TAB goes before every field except the first, so {"a", "", "b"} gives "a\t\tb": empty
    // fields keep their place.
    for (const QByteArray& f : felder) {
        if (!erstes)
            b += '\t';
        b += f;
        erstes = false;
    }
    return b;
}

// A [Noten] line of 55 fields; grades and points by their number, the rest empty.
inline QByteArray NotenZeile(const QByteArray& fach, const QByteArray& schueler, const QByteArray& teilnahme,
                             const QByteArray& g1, const QByteArray& g2, std::map<int, QByteArray> n = {},
                             std::map<int, QByteArray> p = {})
{
    // Five leading fields, then 30 grade slots and 20 point slots: 5 + 30 + 20 = 55 fields joined
    // by 54 TABs.
    QByteArray b = fach + '\t' + schueler + '\t' + teilnahme + '\t' + g1 + '\t' + g2;
    // Indexing the by-value map inserts an empty value for a missing key, so unset slots become
    // empty fields. Keys outside 1..30 here, and outside 1..20 below, are never written.
    for (int k = 1; k <= 30; ++k)
        b += '\t' + n[k];
    for (int k = 1; k <= 20; ++k)
        b += '\t' + p[k];
    return b;
}

inline const QByteArray KopfFaecher = "ID\tName\tKlasse\tJahr\tGrenzeP\tGrenzeE\tGrenzeM";
inline const QByteArray KopfProben =
    "Probe_ID\tFach_ID\tDatum\tName\tDateiname\tGesamtpunktzahl\tNGrenze1\tNGrenze2\tNGrenze3\tNGrenze4\tNGrenze5";
// KanonischeDatei writes its own header for this section with a different twelfth column name, so
// it does not use this constant.
inline const QByteArray KopfSchueler = "ID\tName\tKlasse\tJahr\tStrasse\tOrt\tTel\tReligion\tGeschlecht\tStaat\t"
                                       "Geburtstag\tDaten1\tDaten2\tDaten3\tDaten4\tDaten5\tDaten6\tDaten7";
inline const QByteArray KopfZSchueler = "Probe_ID\tFach_ID\tName\tPunkte\tNote";
inline const QByteArray KopfParameter =
    "AktJahr\tHalbjahreswechsel\tEndjahreswechsel\tGrenznotenBerechnen\tGrenznotenPunkteAbstand\t"
    "GrenznotenBeruecksichtigen\tGrenznotenNotenAbstand\tNotenberechnenMethode\tGewichtungE\tGewichtungM";

inline QByteArray KopfNoten()
{
    // \xFC is the Windows-1252 byte of ü. The header has the same 55 fields as a NotenZeile line.
    QByteArray b = "Fach_ID\tSch\xFCler_ID\tTeilnahme\tGesamt1\tGesamt2";
    for (int k = 1; k <= 30; ++k)
        b += "\tN" + QByteArray::number(k);
    for (int k = 1; k <= 20; ++k)
        b += "\tP" + QByteArray::number(k);
    return b;
}

// A 3.0 file exactly as the writer writes it: several school years, every kind of
// record, bytes 0x80-0x9F and umlauts, trailing empty fields, names with leading,
// double and trailing blanks, assessments with empty lines.
inline QByteArray KanonischeDatei()
{
    // Literals are split after a \x escape when the next letter is a hex digit, as in "F\xE4"
    // "cher"; otherwise the escape would swallow that letter.
    return Zeilen({
        "[Leistungskontor 3.0]",
        "[Klassen]",
        "Jahr\tName",
        "2005/06\t5a",
        "2006/07\t6a",
        "2006/07\t10bc",
        "[F\xE4" "cher]",
        KopfFaecher,
        "50000\tMathematik\t5a\t2005/06\t6\t6\t6",
        "50001\tDeutsch\t6a\t2006/07\t3\t11\t6",
        "50002\tPhysik \x80\x8D\x9F\t10bc\t2006/07\t\t\t",
        "[Proben]",
        KopfProben,
        "1\t50000\t12.10.2005\tBr\xFC" "che\tprobe1.csv\t30\t27\t22,5\t17\t12\t6",
        "11\t50000\t\tKopfrechnen\t\t10\t\t\t\t\t",
        "20\t50001\t01.02.2007\tAufsatz \x84Herbst\x93\t\t\t\t\t\t\t5",
        "[Sch\xFCler]",
        "ID\tName\tKlasse\tJahr\tStrasse\tOrt\tTel\tReligion\tGeschlecht\tStaat\tGeburtstag\tNotfall \x96 Tel\t"
        "Daten2\tDaten3\tDaten4\tDaten5\tDaten6\tDaten7",
        "10000\tM\xFCller Anna\t5a\t2005/06\tHauptstra\xDF" "e 1\tN\xFCrnberg\t0911 123\trk\tw\tD\t01.02.1995\t"
        "\x80 5\t\t\t\t\t\t",
        "10001\t Huber  Max \t6a\t2006/07\t\t\t\t\tm\t\t\t\t\t\t\t\t\tletzte",
        "10002\tSchmidt \x8A" "tefan\t10bc\t2006/07\t\t\t\t\t\t\t\t\t\t\t\t\t\t",
        "[ZSch\xFCler]",
        KopfZSchueler,
        "1\t50000\tGast Paul\t25,5\t2",
        "11\t50000\tGast Paul\t-7\t3-",
        "[Noten]",
        KopfNoten(),
        NotenZeile("50000", "10000", "ja", "2", "2-", {{1, "2"}, {11, "1-"}, {21, "3+"}, {30, "4"}},
                   {{1, "24"}, {11, "9,5"}, {20, "-3"}}),
        NotenZeile("50001", "10001", "ja", "", "", {{1, "ne"}, {2, "kr"}}),
        NotenZeile("50002", "10002", "nein", "", ""),
        "[Beurteilungen]",
        "#Schueler_ID _ Halbjahr#",
        "#10000_1#",
        "Anna arbeitet gut mit.",
        "",
        "Sie ist \x84hilfsbereit\x93.",
        "#10000_12#",
        "Letzte Zeile",
        "",
        "#10001_3#",
        "Max \x96 ruhig",
        "[Parameter]",
        KopfParameter,
        "2006/07\t1.2.\t31.7.\tWahr\t0,5\tFalsch\t0,25\t2\t1,5\t0",
    });
}

// The warning for a line with the wrong number of fields.
inline QString Warnung(int zeile, const QString& sektion, int anzahl, int erwartet)
{
    // %1 to %4 are filled in the order of the arg calls. The message lines are separated by a bare
    // CR, not the CR LF of the files.
    return QStringLiteral("Die Anzahl der Daten in der %1.ten Zeile der Sektion %2 stimmt nicht!\r"
                          "Es sind %3 statt %4 Einträge in der Datenbank\r\r"
                          "Die Daten sind möglicherweise defekt und können ein Fehlverhalten des Programms "
                          "verursachen!\r"
                          "Es wird empfohlen, die Daten unter anderem Namen abzuspeichern!\r"
                          "Funktioniert das Programm trotzdem nicht mehr einwandfrei, wird empfohlen, \r"
                          "sich mit dem Author in Verbindung zu setzen!")
        .arg(zeile)
        .arg(sektion)
        .arg(anzahl)
        .arg(erwartet);
}

// The reader's report of a line it could not read.
inline QString Bericht(const QString& pfad, int dateiZeile, int sektionsZeile, const QString& sektion,
                       const QString& zeile, const QString& trenner = QStringLiteral("\r\n"), bool mitKopf = true)
{
    // With mitKopf false, the first line is left out. trenner joins every line, so a caller can
    // match a text that uses bare CR by passing "\r".
    QStringList z;
    if (mitKopf)
        z << QStringLiteral("Fehler beim Einlesen der Datenbank!");
    // + binds tighter than <<, so the Sektion label and its name form one entry. The label's
    // padding, like the 50 and 28 dashes, must match exactly because the comparison covers the
    // whole text.
    z << QStringLiteral("Die Datei %1 ist beschädigt oder hat ungültige Daten!").arg(pfad) << QString()
      << QStringLiteral("Fehlerindizien:") << QString(50, u'-')
      << QStringLiteral("fehlerhafte Zeile in der Datei:       %1").arg(dateiZeile)
      << QStringLiteral("fehlerhafte Zeile in der Sektion:   %1").arg(sektionsZeile)
      << QStringLiteral("Sektion:                                       ") + sektion << QString()
      << QStringLiteral("fehlerhafte Zeile: ") << QString(28, u'-') << zeile;
    return z.join(trenner);
}
