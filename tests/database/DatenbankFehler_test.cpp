// The reader's failure paths: each with its exact message and what stays loaded.
#include "DatenbankTesthilfe.h"

#include <QDir>
#include <QFileInfo>

#include "common/Skript.h"
#include "gradebook/DatenbankLesen.h"
#include "gradebook/DatenbankSchreiben.h"
#include "gradebook/Fehlerlog.h"
#include "gradebook/FktSpeziell.h"
#include "mainwindow/MenueSicherheitskopie.h"
#include "platform/Aufbewahrung.h"
#include "platform/Programmordner.h"

namespace {

using Lesefehler = DatenbankTest;

// A complete, valid [Parameter] row of ten tab-separated fields with decimal commas. It ends the
// files of the tests that expect DatenbankLesen to succeed, so that the read reaches its end.
const QByteArray ParameterZeile = "2006/07\t24.02.\t12.09.\tWahr\t0,5\tFalsch\t0,3\t1\t1\t0,5";

// What the tables hold after the failure.
enum class Danach {
    Unveraendert,  // line 1 failed: the previous tables stay, untitled, default parameters
    Neu,           // a new empty database
    BisZumFehler,  // failure in [Parameter]: every record stays, the file stays current
};

// One failure case. name labels the SCOPED_TRACE output and is also the file's base name. meldung
// takes the path because every expected text that names the file can only be built after TestDatei
// has produced the path.
struct Fall {
    const char* name;
    QByteArray inhalt; // empty: no file at all
    std::function<QString(const QString& pfad)> meldung;
    Danach danach;
};

QByteArray MitKopf(std::initializer_list<QByteArray> rest)
{
    QByteArray b = "[Leistungskontor 3.0]\r\n";
    for (const QByteArray& z : rest)
        b += z + "\r\n";
    return b;
}

// Builds an ID followed by 70 tabs, which is 71 fields. Per the cases below, a row of 71 fields
// aborts the read, while the 70-field row in the warning test is only warned about and kept.
QByteArray Felder71()
{
    return "10003" + QByteArray(70, '\t');
}

std::vector<Fall> Faelle()
{
    std::vector<Fall> f;
    // The header names version 4.0, and the message quotes that version back. The tables loaded
    // before the read stay.
    f.push_back({"FalscheVersion", "[Leistungskontor 4.0]\r\n[Klassen]\r\n",
                 [](const QString&) {
                     return QStringLiteral("Die Datei ist nicht ladbar.\rUm sie zu laden, benötigen Sie die Version "
                                           "4.0 der Leistungskontor!");
                 },
                 Danach::Unveraendert});
    // The first line lacks the brackets, so the file is not recognized as a database at all, as in
    // LeereDatei.
    f.push_back({"KeineDatenbank", "Leistungskontor 3.0\r\n",
                 [](const QString& p) { return QStringLiteral("Die Datei ") + p + QStringLiteral(" ist keine NotenDatenbank!"); },
                 Danach::Unveraendert});
    // An empty inhalt makes the loop skip writing, so the path does not exist. This is the only
    // case here whose message announces a new database.
    f.push_back({"DateiFehlt", QByteArray(),
                 [](const QString& p) {
                     return QStringLiteral("Die zuletzt benutzte Notendatenbank ") + p +
                            QStringLiteral(" konnte nicht gefunden werden!\r\nEs wird eine neue Datenbank angelegt.");
                 },
                 Danach::Neu});
    f.push_back({"LeereDatei", "\r\n\r\n",
                 [](const QString& p) { return QStringLiteral("Die Datei ") + p + QStringLiteral(" ist keine NotenDatenbank!"); },
                 Danach::Unveraendert});
    f.push_back({"LeereId", MitKopf({"[Sch\xFCler]", KopfSchueler, "10000" + QByteArray(17, '\t'), QByteArray(17, '\t') + "x"}),
                 [](const QString& p) { return Bericht(p, 5, 2, QStringLiteral("[Schüler]"), QString(17, u'\t') + u'x'); },
                 Danach::Neu});
    f.push_back({"EinundsiebzigFelder", MitKopf({"[Klassen]", "Jahr\tName", "2006/07\t5a", "[Sch\xFCler]", KopfSchueler, Felder71()}),
                 [](const QString& p) {
                     return Bericht(p, 7, 1, QStringLiteral("[Schüler]"), QStringLiteral("10003") + QString(70, u'\t'));
                 },
                 Danach::Neu});
    {
        QByteArray voll = "[Leistungskontor 3.0]\r\n[Klassen]\r\nJahr\tName\r\n";
        for (int i = 0; i <= KapazitaetKlassen; ++i)
            voll += "2006/07\tK" + QByteArray::number(i) + "\r\n";
        f.push_back({"VolleTabelle", voll,
                     [](const QString& p) {
                         return Bericht(p, 3 + KapazitaetKlassen + 1, KapazitaetKlassen + 1, QStringLiteral("[Klassen]"),
                                        QStringLiteral("2006/07\tK%1").arg(KapazitaetKlassen));
                     },
                     Danach::Neu});
    }
    // The literal is split after \xE4 because 'c' is a hex digit: "\xE4cher" would read the escape
    // as \xE4c. A [Proben] row with slot 21 fails here, while the skip test reads slot 1 without
    // complaint.
    f.push_back({"ProbeSlot21", MitKopf({"[F\xE4" "cher]", KopfFaecher, "50000\tM\t5a\t2006/07\t6\t6\t6", "[Proben]", KopfProben,
                                         "21\t50000\t\tThema\t\t\t\t\t\t\t"}),
                 [](const QString& p) {
                     return Bericht(p, 7, 1, QStringLiteral("[Proben]"), QStringLiteral("21\t50000\t\tThema\t\t\t\t\t\t\t"));
                 },
                 Danach::Neu});
    // The key's ID part "1000x" is not a number.
    f.push_back({"SchluesselOhneZahl", MitKopf({"[Beurteilungen]", "#Schueler_ID _ Halbjahr#", "#1000x_1#", "Text"}),
                 [](const QString& p) { return Bericht(p, 4, 1, QStringLiteral("[Beurteilungen]"), QStringLiteral("#1000x_1#")); },
                 Danach::Neu});
    f.push_back({"SchluesselSlot13", MitKopf({"[Sch\xFCler]", KopfSchueler, "10000" + QByteArray(17, '\t'), "[Beurteilungen]",
                                              "#Schueler_ID _ Halbjahr#", "#10000_13#", "Text"}),
                 [](const QString& p) { return Bericht(p, 8, 2, QStringLiteral("[Beurteilungen]"), QStringLiteral("Text")); },
                 Danach::Neu});
    // The ninth field reads "viel" where ParameterZeile has a number. The student row read before
    // [Parameter] is expected to stay.
    f.push_back({"ParameterKeineZahl", MitKopf({"[Sch\xFCler]", KopfSchueler, "10007" + QByteArray(17, '\t'), "[Parameter]",
                                                KopfParameter, "2006/07\t24.02.\t12.09.\tWahr\t0,5\tFalsch\t0,3\t2\tviel\t0,5"}),
                 [](const QString& p) {
                     return Bericht(p, 7, 1, QStringLiteral("[Parameter]"),
                                    QStringLiteral("2006/07\t24.02.\t12.09.\tWahr\t0,5\tFalsch\t0,3\t2\tviel\t0,5"));
                 },
                 Danach::BisZumFehler});
    // 30.02. is not a calendar date, so the half-year change field fails. After the read that
    // field holds the default 24.02., not the file's value.
    f.push_back({"WechseldatumKeinDatum", MitKopf({"[Sch\xFCler]", KopfSchueler, "10007" + QByteArray(17, '\t'), "[Parameter]",
                                                   KopfParameter, "2006/07\t30.02.\t12.09.\tWahr\t0,5\tFalsch\t0,3\t2\t1\t0,5"}),
                 [](const QString& p) {
                     return Bericht(p, 7, 1, QStringLiteral("[Parameter]"),
                                    QStringLiteral("2006/07\t30.02.\t12.09.\tWahr\t0,5\tFalsch\t0,3\t2\t1\t0,5"));
                 },
                 Danach::BisZumFehler});
    return f;
}

// Loads a database with students 10000..10041 and a subject 50000 first, so that what
// stays after the failure can be seen.
void Vorladen()
{
    // One subject, 50000, and students 10000..10041. This gives the Unveraendert cases something
    // to keep and fixes the next IDs at 10042 and 50001.
    QByteArray b = "[Leistungskontor 3.0]\r\n[F\xE4" "cher]\r\n" + KopfFaecher + "\r\n50000\tM\t5a\t2006/07\t6\t6\t6\r\n[Sch\xFCler]\r\n" +
                   KopfSchueler + "\r\n";
    // Each row is an ID plus 17 tabs, which is 18 fields, the count the student warnings below
    // expect.
    for (int id = 10000; id <= 10041; ++id)
        b += QByteArray::number(id) + QByteArray(17, '\t') + "\r\n";
    b += "[Parameter]\r\n" + KopfParameter + "\r\n2005/06\t1.3.\t1.8.\tFalsch\t1\tWahr\t0,5\t3\t2\t2\r\n";
    const QString pfad = TestDatei(QStringLiteral("vorher.txt"));
    BytesSchreiben(pfad, b);
    ASSERT_TRUE(DatenbankLesen(pfad));
    // The IDs 10000..10041 make 10041 - 10000 + 1 = 42 students.
    ASSERT_EQ(AnzahlSchueler, 42);
}

TEST_F(Lesefehler, JederFehlerMeldetGenauSeinenTextUndHinterlaesstDenSpezifiziertenStand)
{
    for (const Fall& fall : Faelle()) {
        SCOPED_TRACE(fall.name);
        // Resets before preloading, so every case starts from the same tables regardless of what
        // the previous case left behind.
        DefinitionenZuruecksetzen();
        Vorladen();
        const QString pfad = TestDatei(QString::fromLatin1(fall.name) + QStringLiteral(".txt"));
        if (!fall.inhalt.isEmpty())
            BytesSchreiben(pfad, fall.inhalt);
        // The selection log is cleared so that the check at 153 proves the failing read itself
        // selected a year. DatenGeaendert is set so that 152 proves the read clears it.
        fenster.gewaehlt.clear();
        DatenGeaendert = true;

        MeldungsSkript meldungen;
        // Registers the single message this case must produce, answered with OK. PruefeAlleGezeigt
        // afterwards fails the case if it never appeared.
        meldungen.Erwarte(fall.meldung(pfad), Antwort::OK, QStringLiteral("Leistungskontor"));
        EXPECT_FALSE(DatenbankLesen(pfad));
        meldungen.PruefeAlleGezeigt();

        EXPECT_FALSE(DatenGeaendert);
        EXPECT_FALSE(fenster.gewaehlt.isEmpty());
        // Whatever state follows, the last selected year is the current AktJahr.
        EXPECT_EQ(fenster.gewaehlt.last(), Parameter.AktJahr);
        switch (fall.danach) {
        // Nothing from the failed file is taken in. The preloaded 42 students and one subject
        // remain, but the file name and the parameters are reset.
        case Danach::Unveraendert:
            EXPECT_EQ(AnzahlSchueler, 42);
            EXPECT_EQ(AnzahlFaecher, 1);
            EXPECT_EQ(AutoDatei(), QStringLiteral("Unbenannt"));
            EXPECT_EQ(Parameter.NotenberechnenMethode, QStringLiteral("1"));
            // The kept IDs are never handed out again.
            EXPECT_EQ(NeueSchuelerID(), 10042);
            // The next subject ID continues after the kept 50000.
            EXPECT_EQ(NeueFachID(), 50001);
            break;
        // Everything is emptied, and the student counter restarts at 10000.
        case Danach::Neu:
            EXPECT_EQ(AnzahlSchueler, 0);
            EXPECT_EQ(AnzahlFaecher, 0);
            EXPECT_EQ(AnzahlKlassen, 0);
            EXPECT_EQ(AutoDatei(), QStringLiteral("Unbenannt"));
            EXPECT_EQ(Parameter.NaechsteSchuelerID, 10000);
            EXPECT_EQ(Parameter.NotenberechnenMethode, QStringLiteral("1"));
            EXPECT_EQ(fenster.titel.last(), QStringLiteral("Leistungskontor 3.1 - Unbenannt"));
            break;
        // Only student 10007, read before [Parameter], survives. The next ID, 10008, is derived
        // from it, the failed file stays the current file, and Halbjahreswechsel holds the
        // default.
        case Danach::BisZumFehler:
            EXPECT_EQ(AnzahlSchueler, 1);
            EXPECT_EQ(Schueler[0].ID, 10007);
            EXPECT_EQ(Parameter.NaechsteSchuelerID, 10008);
            EXPECT_EQ(AutoDatei(), pfad);
            EXPECT_EQ(Parameter.NotenberechnenMethode, QStringLiteral("1"));
            EXPECT_EQ(Parameter.Halbjahreswechsel, QStringLiteral("24.02."));
            // The title shows only the file name, without its directory.
            EXPECT_EQ(fenster.titel.last(), QStringLiteral("Leistungskontor 3.1 - ") + QString::fromLatin1(fall.name) +
                                                QStringLiteral(".txt"));
            break;
        }
    }
}

TEST_F(Lesefehler, FalscheFeldanzahlWarntUndNimmtDieZeileTrotzdem)
{
    const QString pfad = TestDatei(QStringLiteral("warnungen.txt"));
    // The student header has 17 columns: ID, Name, Klasse, Jahr, then A..M. The data row is
    // "10000" plus 69 tabs plus "siebzig", which is 70 fields. chopped(1) drops the last character
    // of the third grade row, leaving 54 of its 55 fields.
    BytesSchreiben(pfad, MitKopf({"[Sch\xFCler]", "ID\tName\tKlasse\tJahr\tA\tB\tC\tD\tE\tF\tG\tH\tI\tJ\tK\tL\tM",
                                  "10000" + QByteArray(69, '\t') + "siebzig", "[Noten]", KopfNoten(),
                                  NotenZeile("50000", "10000", "ja", "", ""), NotenZeile("50001", "10000", "ja", "", ""),
                                  NotenZeile("50002", "10000", "ja", "1", "", {{30, "6"}}).chopped(1), "[Parameter]",
                                  KopfParameter, ParameterZeile}));
    MeldungsSkript meldungen;
    // Record 0 is the section's header line. The first count is what the line holds, the second
    // what the section expects.
    meldungen.Erwarte(Warnung(0, QStringLiteral("[Schüler]"), 17, 18), Antwort::OK, QStringLiteral("Warnung:"));
    meldungen.Erwarte(Warnung(1, QStringLiteral("[Schüler]"), 70, 18), Antwort::OK, QStringLiteral("Warnung:"));
    meldungen.Erwarte(Warnung(3, QStringLiteral("[Noten]"), 54, 55), Antwort::OK, QStringLiteral("Warnung:"));
    EXPECT_TRUE(DatenbankLesen(pfad));
    // All three grade rows are kept despite the warning.
    ASSERT_EQ(AnzahlNoten, 3);
    EXPECT_EQ(Noten[2].Gesamt1, QStringLiteral("1"));
    EXPECT_EQ(Noten[2].N[30], QStringLiteral("6"));
    EXPECT_TRUE(Noten[2].P[20].isEmpty()); // the missing 55th field, nothing from another line
    // A header of 17 columns has no 14th title: it gets its default, the others stay.
    EXPECT_EQ(Parameter.SchuelerdatenTitel[1], QStringLiteral("A"));
    // SchuelerdatenTitel[k] comes from header column k+4. Title 1 is column 5, "A", and title 13
    // is column 17, "M". Column 18 does not exist, so title 14 falls back to "Daten7".
    EXPECT_EQ(Parameter.SchuelerdatenTitel[13], QStringLiteral("M"));
    EXPECT_EQ(Parameter.SchuelerdatenTitel[14], QStringLiteral("Daten7"));
}

// A damaged file may have a wrong field count on every line: ten warnings, then one
// that counts the rest, and the reading goes on (once in each of the two readers).
TEST_F(Lesefehler, FalscheFeldanzahlWarntZehnmalUndZaehltDenRest)
{
    const QString pfad = TestDatei(QStringLiteral("viele.txt"));
    std::vector<QByteArray> zeilen{"[Sch\xFCler]", KopfSchueler};
    // Each row has 4 fields (ID, name, class, year) where 18 are expected, so all 25 rows are
    // faulty.
    for (int i = 0; i < 25; ++i)
        zeilen.push_back(QByteArray::number(10000 + i) + "\tName" + QByteArray::number(i) + "\t5a\t2006/07");
    zeilen.insert(zeilen.end(), {"[Parameter]", KopfParameter, ParameterZeile});
    // MitKopf({}) yields only the version line. The prepared lines are appended after it, each
    // with CRLF.
    QByteArray bytes = MitKopf({});
    for (const QByteArray& z : zeilen)
        bytes += z + "\r\n";
    BytesSchreiben(pfad, bytes);

    // The same file goes through both readers. Each pass uses a fresh script, so each reader must
    // count its own ten warnings anew.
    for (const bool alteSchueler : {false, true}) {
        SCOPED_TRACE(alteSchueler);
        MeldungsSkript meldungen;
        for (int zeile = 1; zeile <= 10; ++zeile)
            meldungen.Erwarte(Warnung(zeile, QStringLiteral("[Schüler]"), 4, 18), Antwort::OK, QStringLiteral("Warnung:"));
        // The summary counts the rows past the tenth: 25 - 10 = 15.
        meldungen.Erwarte(QStringLiteral("… und 15 weitere fehlerhafte Zeilen."), Antwort::OK, QStringLiteral("Warnung:"));
        if (alteSchueler) {
            // The earlier-years reader fills AlteSchueler and its count, not the main student
            // table.
            EXPECT_TRUE(AlteSchuelerLesen(pfad));
            EXPECT_EQ(AnzahlAlteSchueler, 25);
        } else {
            EXPECT_TRUE(DatenbankLesen(pfad));
            EXPECT_EQ(AnzahlSchueler, 25);
            EXPECT_EQ(Schueler[24].Name, QStringLiteral("Name24"));
        }
        meldungen.PruefeAlleGezeigt();
    }
}

// Skipped lines: [Proben] of a subject not read, text of a student not read, text
// before the first key line, a slot of 13 without text, and sections the reader
// does not know.
TEST_F(Lesefehler, UnbekannteBezuegeWerdenOhneMeldungUebergangen)
{
    const QString pfad = TestDatei(QStringLiteral("bezuege.txt"));
    // Covers each kind of skip. [Proben] comes before [Fächer], so subject 50000 is not known yet
    // when its sample is read. [Unbekannt] is an unknown section. Text comes before the first key.
    // #10099_1# refers to a student not in the file. #10000_13# has no text after it.
    BytesSchreiben(pfad, MitKopf({"[Proben]", KopfProben, "1\t50000\t\tvorher\t\t\t\t\t\t\t", "[F\xE4" "cher]", KopfFaecher,
                                  "50000\tM\t5a\t2006/07\t6\t6\t6", "[Unbekannt]", "Kopf", "irgendwas\tmit\tFeldern",
                                  "[Sch\xFCler]", KopfSchueler, "10000" + QByteArray(17, '\t'), "[Beurteilungen]",
                                  "#Schueler_ID _ Halbjahr#", "vor dem ersten Schluessel", "#10099_1#", "fremd",
                                  "#10000_13#", "[Parameter]", KopfParameter, ParameterZeile}));
    // The script expects no message at all, so any warning or error during the read fails the
    // test.
    MeldungsSkript meldungen;
    EXPECT_TRUE(DatenbankLesen(pfad));
    // The early sample row was dropped, not attached to subject 50000 once that subject was read.
    EXPECT_TRUE(Faecher[0].Probe[1].Name.isEmpty());
    for (const QString& b : Schueler[0].Beurteilung)
        EXPECT_TRUE(b.isEmpty());
}

TEST_F(Lesefehler, AlteSchuelerLesenNimmtNurSchuelerUndBehaeltSieNachEinemFehler)
{
    // Starts from an empty database, so the later checks show that the earlier-years reader leaves
    // the main tables and the file name untouched.
    DatenbankNeu();
    const QString pfad = TestDatei(QStringLiteral("alt.txt"));
    const QByteArray noten71 = "50000" + QByteArray(70, '\t');
    BytesSchreiben(pfad, MitKopf({"[Sch\xFCler]", KopfSchueler, "10000\tAlt Anna\t4a\t2005/06" + QByteArray(14, '\t'),
                                  "10001\tAlt Bert\t4a\t2005/06", "[Beurteilungen]", "#Schueler_ID _ Halbjahr#",
                                  "#10000_1#", "viele" + QByteArray(80, '\t') + "TABs", "[Noten]", KopfNoten(), noten71}));
    MeldungsSkript meldungen;
    meldungen.Erwarte(Warnung(2, QStringLiteral("[Schüler]"), 4, 18), Antwort::OK, QStringLiteral("Warnung:"));
    meldungen.Erwarte(QStringLiteral("Fehler beim Einlesen der Schüler aus einer Notendatenbank!\r") +
                          Bericht(pfad, 12, 1, QStringLiteral("[Noten]"), QString::fromLatin1(noten71),
                                  QStringLiteral("\r"), false),
                      Antwort::OK, QStringLiteral("Leistungskontor"));
    EXPECT_FALSE(AlteSchuelerLesen(pfad));
    meldungen.PruefeAlleGezeigt();
    // Both students read before the failure stay in AlteSchueler.
    ASSERT_EQ(AnzahlAlteSchueler, 2);
    EXPECT_EQ(AlteSchueler[1].Name, QStringLiteral("Alt Bert"));
    EXPECT_EQ(AnzahlSchueler, 0);
    EXPECT_EQ(AutoDatei(), QStringLiteral("Unbenannt"));

    MeldungsSkript fehlt;
    // A missing file gets its own text under the same prefix, unlike the main reader's "could not
    // be found" message.
    fehlt.Erwarte(QStringLiteral("Fehler beim Einlesen der Schüler aus einer Notendatenbank!\rDie Datei ") +
                      TestDatei(QStringLiteral("fehlt.txt")) + QStringLiteral(" ist nicht vorhanden!\r"),
                  Antwort::OK, QStringLiteral("Leistungskontor"));
    EXPECT_FALSE(AlteSchuelerLesen(TestDatei(QStringLiteral("fehlt.txt"))));
    EXPECT_EQ(AnzahlAlteSchueler, 2);

    // An older version header is refused with the version message, and the two kept students stay.
    BytesSchreiben(pfad, "[Leistungskontor 2.5]\r\n");
    MeldungsSkript version;
    version.Erwarte(QStringLiteral("Die Datei ist nicht ladbar.\rUm sie zu laden, benötigen Sie die Version 2.5 der "
                                   "Leistungskontor!"));
    EXPECT_FALSE(AlteSchuelerLesen(pfad));
    EXPECT_EQ(AnzahlAlteSchueler, 2);
}

// A huge faulty line (a whole file on one line, say) is quoted by its beginning and its
// length, in the message and in the log: the message box and the log would take minutes
// and tens of megabytes for the whole of it. So is a huge section name.
TEST_F(Lesefehler, RiesigeFehlerhafteZeileWirdNurAngerissen)
{
    const qsizetype lang = 30'000'000;
    // 30,000,000 x's plus 70 tabs make 30000070 characters, the count quoted in the message. The
    // 71 fields trigger the failure.
    const QByteArray riesig = QByteArray(lang, 'x') + QByteArray(70, '\t'); // 71 fields
    // Only the first ZitatZeichen characters of the row are quoted, followed by the total length.
    const QString angerissen = QString(ZitatZeichen, u'x') + QStringLiteral(" … (30000070 Zeichen)");
    // The name is 1,000,000 's' plus two brackets, giving 1000002. The quote keeps "[" plus
    // ZitatZeichen-1 s's, so it is also ZitatZeichen characters long.
    const QByteArray sektion = "[" + QByteArray(1'000'000, 's') + "]";
    const struct {
        const char* name;
        QByteArray inhalt;
        int dateiZeile;
        QString sektion;
        QString zeile;
    } faelle[] = {
        {"Zeile", MitKopf({"[Noten]", KopfNoten(), riesig}), 4, QStringLiteral("[Noten]"), angerissen},
        {"Sektionsname", MitKopf({sektion, "Kopf", Felder71()}), 4,
         QStringLiteral("[") + QString(ZitatZeichen - 1, u's') + QStringLiteral(" … (1000002 Zeichen)"),
         QStringLiteral("10003") + QString(70, u'\t')},
    };
    const QString log = ProgrammDatei(QStringLiteral("Fehlermeldungen.txt"));
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const QString pfad = TestDatei(QStringLiteral("riesig.txt"));
        BytesSchreiben(pfad, fall.inhalt);
        // The log's size before the read, so the check at 332 measures only what this failure
        // appended.
        const qint64 vorher = QFileInfo(log).size();
        {
            MeldungsSkript meldungen;
            meldungen.Erwarte(Bericht(pfad, fall.dateiZeile, 1, fall.sektion, fall.zeile));
            EXPECT_FALSE(DatenbankLesen(pfad));
            meldungen.PruefeAlleGezeigt();
            // Exactly one message, and it is short despite the huge row.
            ASSERT_EQ(meldungen.Gezeigt().size(), 1u);
            EXPECT_LT(meldungen.Gezeigt().front().text.size(), 1000);
        }
        EXPECT_LT(QFileInfo(log).size() - vorher, 2000);

        // The earlier-years dialog's reader quotes it the same way, in its own message.
        MeldungsSkript alte;
        alte.Erwarte(QStringLiteral("Fehler beim Einlesen der Schüler aus einer Notendatenbank!\r")
                     + Bericht(pfad, fall.dateiZeile, 1, fall.sektion, fall.zeile, QStringLiteral("\r"), false));
        EXPECT_FALSE(AlteSchuelerLesen(pfad));
        alte.PruefeAlleGezeigt();
    }
}

// A read that failed in [Parameter] keeps the records and the file, with default parameters:
// the school year, dates and weights the teacher set are then only in the file. The first
// save over it keeps the file whole beside it, by the rule of every kept copy.
TEST_F(Lesefehler, TeilweiseGeleseneDateiBleibtVorDemSpeichernDanebenErhalten)
{
    const QByteArray zeile = "2006/07\t01.03.\t15.09.\tFalsch\t1,5\tWahr\t0,25\t2\t2x\t3";
    const QByteArray original = MitKopf({"[Klassen]", "Jahr\tName", "2006/07\t7b", "[Sch\xFCler]", KopfSchueler,
                                         "10007\tBerg Lena\t7b\t2006/07" + QByteArray(14, '\t'), "[Parameter]",
                                         KopfParameter, zeile});
    // Datei reads the file directly. Verweis reads it through a symbolic link. AeltereKopie has
    // N_err.txt already taken. AlleBelegt has N_err.txt and N_err2..9.txt all taken.
    enum class Weg { Datei, Verweis, AeltereKopie, AlleBelegt };
    const struct {
        const char* name;
        Weg weg;
    } faelle[] = {{"die Datei selbst", Weg::Datei},
                  {"gelesen ueber einen Verweis", Weg::Verweis},
                  {"aeltere Fehlerkopie", Weg::AeltereKopie},
                  {"alle Namen belegt", Weg::AlleBelegt}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        DefinitionenZuruecksetzen();
        // The folder is rebuilt for each case, so no copy or log from a previous case can satisfy
        // the checks.
        ASSERT_TRUE(QDir(TestOrdner()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(TestDatei(QStringLiteral("programm"))));
        const QString pfad = TestDatei(QStringLiteral("N.txt"));
        // The expected copy name is N_err.txt, or N_err2.txt when the first name is occupied.
        const QString kopie = TestDatei(fall.weg == Weg::AeltereKopie ? QStringLiteral("N_err2.txt")
                                                                      : QStringLiteral("N_err.txt"));
        BytesSchreiben(pfad, original);
        if (fall.weg == Weg::AeltereKopie)
            BytesSchreiben(TestDatei(QStringLiteral("N_err.txt")), "eine ältere Kopie");
        if (fall.weg == Weg::AlleBelegt) {
            // Directories occupy every candidate name, from N_err.txt through N_err9.txt.
            ASSERT_TRUE(QDir().mkpath(TestDatei(QStringLiteral("N_err.txt"))));
            for (int n = 2; n <= 9; ++n)
                ASSERT_TRUE(QDir().mkpath(TestDatei(QStringLiteral("N_err%1.txt").arg(n))));
        }
        QString gelesen = pfad;
        if (fall.weg == Weg::Verweis) {
            gelesen = TestDatei(QStringLiteral("Verweis.txt"));
            // The read goes through the link, but the save below targets pfad, and the copy is
            // expected beside pfad.
            ASSERT_TRUE(QFile::link(pfad, gelesen));
        }

        MeldungsSkript lesen;
        lesen.Erwarte(Bericht(gelesen, 10, 1, QStringLiteral("[Parameter]"), QString::fromLatin1(zeile)));
        ASSERT_FALSE(DatenbankLesen(gelesen));
        lesen.PruefeAlleGezeigt();
        ASSERT_EQ(AnzahlSchueler, 1);
        Schueler[0].Daten[1] = QStringLiteral("Hauptstraße 1"); // an edit since the read
        DatenGeaendert = true;

        MeldungsSkript speichern;
        // With no free name, the save is refused: the file keeps its original bytes and the
        // unsaved change stays flagged.
        if (fall.weg == Weg::AlleBelegt) {
            speichern.Erwarte(NichtAufbewahrtMeldung(QStringLiteral("Die Notendatenbank wurde nicht gespeichert!"), pfad,
                                                     TestDatei(QStringLiteral("N_err.txt")), Aufbewahrung::AlleBelegt,
                                                     QStringLiteral("Bitte speichern Sie die Notendatenbank unter "
                                                                    "einem anderen Namen.")),
                              Antwort::OK, QStringLiteral("Warnung:"));
            EXPECT_FALSE(DatenbankSchreiben(pfad));
            speichern.PruefeAlleGezeigt();
            EXPECT_EQ(BytesLesen(pfad), original);
            EXPECT_TRUE(DatenGeaendert);
            continue;
        }
        const QString meldung = QStringLiteral("Die Notendatenbank ") + pfad +
                                QStringLiteral(" war nicht vollständig eingelesen worden!\r\nIhr bisheriger Inhalt "
                                               "wurde vor dem Speichern unverändert in ") +
                                kopie + QStringLiteral(" aufbewahrt.");
        speichern.Erwarte(meldung, Antwort::OK, QStringLiteral("Leistungskontor"));
        EXPECT_TRUE(DatenbankSchreiben(pfad));
        speichern.PruefeAlleGezeigt();
        // The copy holds the file exactly as it was before the save, and the file now holds the
        // edit. The ß is matched as the single byte \xDF.
        EXPECT_EQ(BytesLesen(kopie), original);
        EXPECT_TRUE(BytesLesen(pfad).contains("Hauptstra\xDF" "e 1"));
        EXPECT_FALSE(DatenGeaendert);
        // The same notice is also appended to the program's log.
        EXPECT_TRUE(BytesLesen(ProgrammDatei(QStringLiteral("Fehlermeldungen.txt")))
                        .contains("war nicht vollst\xE4ndig eingelesen worden!"));
        if (fall.weg == Weg::AeltereKopie) {
            // An existing older copy is never overwritten. The new copy takes the next name
            // instead.
            EXPECT_EQ(BytesLesen(TestDatei(QStringLiteral("N_err.txt"))), "eine ältere Kopie");
        }

        // The file holds the tables now: a second save keeps nothing more.
        const QByteArray gespeichert = BytesLesen(pfad);
        EXPECT_TRUE(DatenbankSchreiben(pfad));
        EXPECT_EQ(BytesLesen(kopie), original);
        // The mark ends with the first save, so no further name is used.
        EXPECT_FALSE(QFile::exists(TestDatei(fall.weg == Weg::AeltereKopie ? QStringLiteral("N_err3.txt")
                                                                          : QStringLiteral("N_err2.txt"))));
    }
}

// The backup copy of a file read only in part is the damaged file: it does not replace an
// older copy with other bytes, which may be the only readable one.
TEST_F(Lesefehler, SicherheitskopieEinerTeilweiseGelesenenDateiErsetztKeineAndere)
{
    // 30.02. makes this [Parameter] row fail, so a read of kaputt is only partial.
    const QByteArray zeile = "2006/07\t30.02.\t12.09.\tWahr\t0,5\tFalsch\t0,3\t2\t1\t0,5";
    const QByteArray kaputt = MitKopf({"[Parameter]", KopfParameter, zeile});
    const QString pfad = TestDatei(QStringLiteral("N.txt"));
    const QString sicherung = TestDatei(QStringLiteral("N.bak"));
    BytesSchreiben(pfad, kaputt);
    enum class Bak { Keine, Gleich, Andere };
    const struct {
        const char* name;
        bool unvollstaendig;
        Bak bak;
        // A refusal is expected only when the file is marked incomplete and a backup with
        // different bytes already exists. An identical backup, a missing one, or a whole read lets
        // the copy be made.
        Sicherheitskopie ergebnis;
    } faelle[] = {
        {"teilweise, keine Kopie", true, Bak::Keine, Sicherheitskopie::Erstellt},
        {"teilweise, gleiche Kopie", true, Bak::Gleich, Sicherheitskopie::Erstellt},
        {"teilweise, andere Kopie", true, Bak::Andere, Sicherheitskopie::Verweigert},
        {"ganz gelesen, andere Kopie", false, Bak::Andere, Sicherheitskopie::Erstellt},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        // Each case starts without a backup, so a leftover from the previous case cannot decide
        // the result.
        QFile::remove(sicherung);
        if (fall.bak != Bak::Keine)
            BytesSchreiben(sicherung, fall.bak == Bak::Gleich ? kaputt : QByteArray("gute alte Kopie"));
        // The mark is set or cleared directly, without a read, to isolate the backup rule.
        if (fall.unvollstaendig)
            UnvollstaendigeDateiMerken(pfad);
        else
            UnvollstaendigeDateiVergessen(pfad);
        EXPECT_EQ(SicherheitskopieErstellen(pfad), fall.ergebnis);
        // After a refusal, the old backup keeps its bytes. Otherwise the backup equals the damaged
        // file.
        EXPECT_EQ(BytesLesen(sicherung), fall.ergebnis == Sicherheitskopie::Verweigert ? "gute alte Kopie" : kaputt);
    }
    // A link at the backup's place is replaced by the copy; the file it led to stays.
    const QString fremd = TestDatei(QStringLiteral("fremd.txt"));
    BytesSchreiben(fremd, "fremd");
    QFile::remove(sicherung);
    // The backup's place is a symbolic link to fremd.txt.
    ASSERT_TRUE(QFile::link(fremd, sicherung));
    UnvollstaendigeDateiVergessen(pfad);
    EXPECT_EQ(SicherheitskopieErstellen(pfad), Sicherheitskopie::Erstellt);
    EXPECT_EQ(BytesLesen(fremd), "fremd");
    EXPECT_FALSE(QFileInfo(sicherung).isSymLink());
    EXPECT_EQ(BytesLesen(sicherung), kaputt);
    // The mark comes from the reader and goes with a whole read.
    MeldungsSkript meldungen;
    meldungen.Erwarte(Bericht(pfad, 4, 1, QStringLiteral("[Parameter]"), QString::fromLatin1(zeile)));
    EXPECT_FALSE(DatenbankLesen(pfad));
    EXPECT_TRUE(UnvollstaendigeDatei(pfad));
    // The same path, now with a valid row, is read whole and loses the mark.
    BytesSchreiben(pfad, MitKopf({"[Parameter]", KopfParameter, ParameterZeile}));
    EXPECT_TRUE(DatenbankLesen(pfad));
    EXPECT_FALSE(UnvollstaendigeDatei(pfad));
}

} // namespace
