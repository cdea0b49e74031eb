// Cascading deletes of students, subjects and classes.
#include <QStringList>

#include <gtest/gtest.h>

#include "common/Skript.h"
#include "gradebook/Definitionen.h"
#include "gradebook/FktSpeziell.h"
#include "gradebook/Loeschen.h"

namespace {

// SetUp makes Jahr the current year. Records of Vorjahr show what a class deletion must leave
// alone.
const QString Jahr = QStringLiteral("2006/07");
const QString Vorjahr = QStringLiteral("2005/06");

// Every used entry of the five tables, field by field, for comparisons before and after.
QStringList Abbild()
{
    // One line per record, prefixed K, F, S, N or Z, so filter("Z|") picks out a single table and
    // equal lists mean unchanged tables.
    QStringList zeilen;
    // Only indexes below each count are visited, so entries left behind a count after a deletion
    // do not show.
    for (int i = 0; i < AnzahlKlassen; ++i)
        zeilen << QStringLiteral("K|%1|%2").arg(Klassen[i].Jahr, Klassen[i].Name);
    for (int i = 0; i < AnzahlFaecher; ++i) {
        const FachSatz& f = Faecher[i];
        QString z = QStringLiteral("F|%1|%2|%3|%4|%5|%6|%7").arg(f.ID).arg(f.Name, f.Klasse, f.Jahr, f.GrenzeP, f.GrenzeE, f.GrenzeM);
        // Test slots 1 to 20 are compared; slot 0 is not part of the picture.
        for (int j = 1; j <= 20; ++j)
            z += QLatin1Char('|') + f.Probe[j].Name + QLatin1Char('|') + f.Probe[j].Gesamtpunktzahl;
        zeilen << z;
    }
    for (int i = 0; i < AnzahlSchueler; ++i) {
        const SchuelerSatz& s = Schueler[i];
        // Daten[5] is the only student data field compared.
        zeilen << QStringLiteral("S|%1|%2|%3|%4|%5").arg(s.ID).arg(s.Name, s.Klasse, s.Jahr, s.Daten[5]);
    }
    for (int i = 0; i < AnzahlNoten; ++i) {
        const NotenSatz& n = Noten[i];
        QString z = QStringLiteral("N|%1|%2|%3|%4|%5").arg(n.Schueler_ID).arg(n.Fach_ID).arg(n.Teilnahme, n.Gesamt1, n.Gesamt2);
        // Grade slots 1 to 30 and point slots 1 to 20, without index 0.
        for (int j = 1; j <= 30; ++j)
            z += QLatin1Char('|') + n.N[j];
        for (int j = 1; j <= 20; ++j)
            z += QLatin1Char('|') + n.P[j];
        zeilen << z;
    }
    for (int i = 0; i < AnzahlZSchueler; ++i) {
        const ZSchuelerSatz& z = ZSchueler[i];
        zeilen << QStringLiteral("Z|%1|%2|%3|%4|%5").arg(z.Probe_ID).arg(z.Fach_ID).arg(z.Name, z.Punkte, z.Note);
    }
    return zeilen;
}

class Loeschen : public ::testing::Test {
protected:
    void SetUp() override
    {
        DefinitionenZuruecksetzen();
        // KlasseLoeschen acts only on entries of this year, so setting it decides which classes
        // count as current.
        Parameter.AktJahr = Jahr;
    }
    // The tables are reset again after the test, so later test suites start without these records.
    void TearDown() override { DefinitionenZuruecksetzen(); }

    // An ASSERT inside a helper ends only the helper; the test itself carries on.
    static void Klasse(const QString& name, const QString& jahr = Jahr) { ASSERT_GE(KlasseAnhaengen(KlasseSatz{jahr, name}), 0); }

    static void Fach(int32_t id, const QString& name, const QString& klasse, const QString& jahr = Jahr)
    {
        FachSatz f;
        f.ID = id;
        f.Name = name;
        f.Klasse = klasse;
        f.Jahr = jahr;
        // Probe[1] is named after the subject, so a test can check that tests move together with
        // their subject.
        f.GrenzeP = f.GrenzeE = f.GrenzeM = QStringLiteral("6");
        f.Probe[1].Name = name + QStringLiteral(" Probe 1");
        ASSERT_GE(FachAnhaengen(f), 0);
    }

    static void Schuelerin(int32_t id, const QString& name, const QString& klasse, const QString& jahr = Jahr)
    {
        SchuelerSatz s;
        s.ID = id;
        s.Name = name;
        s.Klasse = klasse;
        s.Jahr = jahr;
        ASSERT_GE(SchuelerAnhaengen(s), 0);
    }

    // A grade record; noten and punkte fill slots 1, 2, ... in order.
    static NotenSatz& Noten_(int32_t schuelerId, int32_t fachId, const QString& teilnahme,
                             const QStringList& noten = {}, const QStringList& punkte = {})
    {
        NotenSatz n;
        n.Schueler_ID = schuelerId;
        n.Fach_ID = fachId;
        n.Teilnahme = teilnahme;
        // The list's index 0 fills slot 1: {"2", "ne"} gives N[1] = "2" and N[2] = "ne".
        for (int j = 0; j < noten.size(); ++j)
            n.N[j + 1] = noten[j];
        for (int j = 0; j < punkte.size(); ++j)
            n.P[j + 1] = punkte[j];
        const int index = NotenAnhaengen(n);
        EXPECT_GE(index, 0);
        // Returns the record stored in the table, not the local copy, so later edits such as
        // deutsch.N[20] reach the table.
        return Noten[index];
    }

    static void ZSchuelerin(int probe, int32_t fachId, const QString& name)
    {
        // Every entry gets points "5" and grade "3", which is why the expected lines end in
        // "|5|3".
        ASSERT_GE(ZSchuelerAnhaengen(ZSchuelerSatz{probe, fachId, name, QStringLiteral("5"), QStringLiteral("3")}), 0);
    }

    // Fills ZSchueler up to `anzahl` with entries of the subject.
    static void ZSchuelerAuffuellen(int anzahl, int32_t fachId)
    {
        // Each name is built from the count before the append, which keeps names distinct. Every
        // entry uses probe 2, and nothing is added when the table already holds anzahl or more.
        while (AnzahlZSchueler < anzahl)
            ZSchuelerin(2, fachId, QStringLiteral("Gast %1").arg(AnzahlZSchueler));
    }
};

TEST_F(Loeschen, SchuelerMitBewertetenProbenBleibtAlsZSchuelerErhalten)
{
    Fach(50000, QStringLiteral("Mathematik"), QStringLiteral("5a"));
    Fach(50001, QStringLiteral("Deutsch"), QStringLiteral("5a"));
    Fach(50002, QStringLiteral("Englisch"), QStringLiteral("5a"));
    Schuelerin(10000, QStringLiteral("Meier Anna"), QStringLiteral("5a"));
    Schuelerin(10001, QStringLiteral("von Stein Max"), QStringLiteral("5a"));
    Schuelerin(10002, QStringLiteral("Huber Eva"), QStringLiteral("5a"));
    ZSchuelerin(3, 50001, QStringLiteral("Gast Gabi"));
    Noten_(10000, 50000, QStringLiteral("ja"), {QStringLiteral("1")}, {QStringLiteral("20")});
    // What survives as temporary students: slot 1 ("2", 14 points) and slot 5 ("4-", -17) do.
    // Slots 2 and 3 ("ne", "kr") do not, and neither does slot 4, which has points but no grade.
    NotenSatz& deutsch = Noten_(10001, 50001, QStringLiteral("ja"),
                                {QStringLiteral("2"), QStringLiteral("ne"), QStringLiteral("kr"), QString(), QStringLiteral("4-")},
                                {QStringLiteral("14"), QStringLiteral("3"), QStringLiteral("9"), QStringLiteral("7"), QStringLiteral("-17")});
    deutsch.N[20] = QStringLiteral("5");
    deutsch.N[21] = QStringLiteral("3"); // oral grades are no tests
    deutsch.Gesamt1 = QStringLiteral("2");
    // Teilnahme "nein": this record gives no temporary students, though it holds a grade and
    // points.
    Noten_(10001, 50002, QStringLiteral("nein"), {QStringLiteral("1")}, {QStringLiteral("19")});
    Noten_(10002, 50001, QStringLiteral("ja"), {QStringLiteral("3")}, {QStringLiteral("10")});
    // A grade with no points yields an entry with empty points, as "Z|1|50000|von Stein Max||6"
    // shows.
    Noten_(10001, 50000, QStringLiteral("ja"), {QStringLiteral("6")});

    ASSERT_TRUE(SchuelerLoeschen(10001));

    EXPECT_TRUE(DatenGeaendert);
    ASSERT_EQ(AnzahlSchueler, 2);
    EXPECT_EQ(Schueler[0].ID, 10000);
    EXPECT_EQ(Schueler[1].ID, 10002);
    ASSERT_EQ(AnzahlNoten, 2);
    EXPECT_EQ(Noten[0].Schueler_ID, 10000);
    EXPECT_EQ(Noten[1].Schueler_ID, 10002);
    // Records behind the deleted one move up with their contents intact.
    EXPECT_EQ(Noten[1].N[1], QStringLiteral("3"));
    EXPECT_EQ(NotenIndex(10001, 50002), -1);
    // Entries are appended behind the existing one in the order of the student's grade records,
    // 50001 before 50000, and within a record by slot number.
    EXPECT_EQ(Abbild().filter(QStringLiteral("Z|")),
              (QStringList{
                  QStringLiteral("Z|3|50001|Gast Gabi|5|3"),
                  QStringLiteral("Z|1|50001|von Stein Max|14|2"),
                  QStringLiteral("Z|5|50001|von Stein Max|-17|4-"),
                  QStringLiteral("Z|20|50001|von Stein Max||5"),
                  QStringLiteral("Z|1|50000|von Stein Max||6"),
              }));
    EXPECT_EQ(AnzahlFaecher, 3);
}

TEST_F(Loeschen, FachNimmtTeilnahmenUndZSchuelerAllerProbenMit)
{
    Fach(50000, QStringLiteral("Mathematik"), QStringLiteral("5a"));
    Fach(50001, QStringLiteral("Deutsch"), QStringLiteral("5a"));
    Fach(50002, QStringLiteral("Englisch"), QStringLiteral("5a"));
    Schuelerin(10000, QStringLiteral("Meier Anna"), QStringLiteral("5a"));
    Schuelerin(10001, QStringLiteral("Huber Max"), QStringLiteral("5a"));
    Noten_(10000, 50001, QStringLiteral("ja"), {QStringLiteral("2")});
    Noten_(10000, 50000, QStringLiteral("ja"));
    Noten_(10001, 50001, QStringLiteral("nein"));
    Noten_(10001, 50002, QStringLiteral("ja"));
    ZSchuelerin(1, 50001, QStringLiteral("Gast A"));
    ZSchuelerin(1, 50000, QStringLiteral("Gast B"));
    ZSchuelerin(20, 50001, QStringLiteral("Gast C"));

    // Removes every grade record of 50001 whatever its Teilnahme, and every temporary student of
    // 50001 in any probe, here probes 1 and 20.
    ASSERT_TRUE(FachLoeschen(50001));

    EXPECT_TRUE(DatenGeaendert);
    EXPECT_EQ(Abbild().filter(QStringLiteral("F|")).size(), 2);
    EXPECT_EQ(Faecher[0].ID, 50000);
    EXPECT_EQ(Faecher[1].ID, 50002);
    // The subject moved from index 2 to index 1 and carried its Probe array along.
    EXPECT_EQ(Faecher[1].Probe[1].Name, QStringLiteral("Englisch Probe 1")); // tests move with their subject
    ASSERT_EQ(AnzahlNoten, 2);
    EXPECT_EQ(Noten[0].Fach_ID, 50000);
    EXPECT_EQ(Noten[1].Fach_ID, 50002);
    ASSERT_EQ(AnzahlZSchueler, 1);
    EXPECT_EQ(ZSchueler[0].Name, QStringLiteral("Gast B"));
    // Deleting a subject removes no student, not even one left with no grade record.
    EXPECT_EQ(AnzahlSchueler, 2);
}

TEST_F(Loeschen, UnbekannteIDAendertNichts)
{
    Fach(50000, QStringLiteral("Mathematik"), QStringLiteral("5a"));
    Schuelerin(10000, QStringLiteral("Meier Anna"), QStringLiteral("5a"));
    Noten_(10000, 50000, QStringLiteral("ja"), {QStringLiteral("2")});
    // Records that name a student or subject missing from the tables stay too.
    Noten_(10009, 50000, QStringLiteral("ja"), {QStringLiteral("2")});
    Noten_(10000, 50009, QStringLiteral("ja"), {QStringLiteral("2")});
    const QStringList vorher = Abbild();

    EXPECT_FALSE(SchuelerLoeschen(10009));
    // An ID is looked up only in its own table; the subject and student IDs below fail the same
    // way.
    EXPECT_FALSE(SchuelerLoeschen(50000)); // a subject ID is no student
    EXPECT_FALSE(FachLoeschen(50009));
    EXPECT_FALSE(FachLoeschen(10000));

    EXPECT_EQ(Abbild(), vorher);
    // A call that finds nothing leaves the change flag as it was.
    EXPECT_FALSE(DatenGeaendert);
}

TEST_F(Loeschen, KlasseNimmtIhreFaecherSchuelerUndDenKlasseneintragDesAktuellenJahres)
{
    Klasse(QStringLiteral("5a"), Vorjahr);
    Klasse(QStringLiteral("5a"));
    Klasse(QStringLiteral("5b"));
    Fach(50000, QStringLiteral("Mathematik"), QStringLiteral("5a"));
    Fach(50001, QStringLiteral("Deutsch"), QStringLiteral("5ab"));
    Fach(50002, QStringLiteral("Englisch"), QStringLiteral("5b"));
    Fach(50003, QStringLiteral("Mathematik"), QStringLiteral("5a"), Vorjahr);
    Fach(50004, QStringLiteral("Religion"), QStringLiteral("5c"));
    Fach(50005, QStringLiteral("Sport"), QStringLiteral("15a")); // "5a" is no class part of it
    Schuelerin(10000, QStringLiteral("Meier Anna"), QStringLiteral("5a"), Vorjahr);
    Schuelerin(10001, QStringLiteral("Huber Max"), QStringLiteral("5a"));
    Schuelerin(10002, QStringLiteral("Berg Eva"), QStringLiteral("5b"));
    Schuelerin(10003, QStringLiteral("Adler Tom"), QStringLiteral("5a"));
    Schuelerin(10004, QStringLiteral("Klein Ida"), QStringLiteral("5A")); // case counts
    Noten_(10000, 50003, QStringLiteral("ja"), {QStringLiteral("3")});
    Noten_(10003, 50004, QStringLiteral("ja"), {QStringLiteral("1")}, {QStringLiteral("30")});
    Noten_(10001, 50000, QStringLiteral("ja"), {QStringLiteral("2")});
    Noten_(10001, 50001, QStringLiteral("ja"), {QStringLiteral("2")});
    Noten_(10002, 50001, QStringLiteral("ja"), {QStringLiteral("4")});
    Noten_(10002, 50002, QStringLiteral("ja"), {QStringLiteral("4")});
    Noten_(10001, 50004, QStringLiteral("ja"), {QString(), QStringLiteral("5")}, {QString(), QStringLiteral("3")});
    ZSchuelerin(1, 50000, QStringLiteral("Gast A"));
    ZSchuelerin(1, 50002, QStringLiteral("Gast B"));
    // The array is filled with a marker beforehand; after the deletion index 0 still holds it.
    Klassenteile.fill(QStringLiteral("vorher"));
    Klassenteile[1].clear();

    ASSERT_TRUE(KlasseLoeschen(QStringLiteral("5a")));

    EXPECT_TRUE(DatenGeaendert);
    // Only this year's 5a entry goes; the Vorjahr 5a stays.
    EXPECT_EQ(Abbild().filter(QStringLiteral("K|")), (QStringList{QStringLiteral("K|2005/06|5a"), QStringLiteral("K|2006/07|5b")}));
    QList<int32_t> faecher;
    for (int i = 0; i < AnzahlFaecher; ++i)
        faecher << Faecher[i].ID;
    // 50000 (5a) and 50001 (5ab, which has 5a as a class part) go. 50003 of Vorjahr, 50004 of 5c
    // and 50005 of 15a stay.
    EXPECT_EQ(faecher, (QList<int32_t>{50002, 50003, 50004, 50005}));
    QList<int32_t> schueler;
    for (int i = 0; i < AnzahlSchueler; ++i)
        schueler << Schueler[i].ID;
    // 10001 and 10003 are this year's 5a students. 10000 is of Vorjahr, and 10004 is in "5A", so
    // they stay.
    EXPECT_EQ(schueler, (QList<int32_t>{10000, 10002, 10004}));
    QStringList paare;
    for (int i = 0; i < AnzahlNoten; ++i)
        paare << QStringLiteral("%1/%2").arg(Noten[i].Schueler_ID).arg(Noten[i].Fach_ID);
    // Every record that names a removed student or a removed subject goes, 10002/50001 included.
    EXPECT_EQ(paare, (QStringList{QStringLiteral("10000/50003"), QStringLiteral("10002/50002")}));
    // Only results in subjects that stay become temporary students, student by student.
    EXPECT_EQ(Abbild().filter(QStringLiteral("Z|")),
              (QStringList{
                  QStringLiteral("Z|1|50002|Gast B|5|3"),
                  QStringLiteral("Z|2|50004|Huber Max|3|5"),
                  QStringLiteral("Z|1|50004|Adler Tom|30|1"),
              }));
    EXPECT_EQ(Klassenteile[0], QStringLiteral("vorher"));
}

TEST_F(Loeschen, KlasseOhneEintraegeSetztNurDatenGeaendert)
{
    Klasse(QStringLiteral("5a"), Vorjahr);
    Klasse(QStringLiteral("6b"));
    Fach(50000, QStringLiteral("Mathematik"), QStringLiteral("5a"), Vorjahr);
    Schuelerin(10000, QStringLiteral("Meier Anna"), QStringLiteral("5a"), Vorjahr);
    Noten_(10000, 50000, QStringLiteral("ja"), {QStringLiteral("2")});
    const QStringList vorher = Abbild();

    // No entry of 5a exists this year, yet the call succeeds, changes no record and still sets the
    // flag.
    EXPECT_TRUE(KlasseLoeschen(QStringLiteral("5a")));
    EXPECT_EQ(Abbild(), vorher);
    EXPECT_TRUE(DatenGeaendert);

    // Reset so the second call has to set the flag again on its own.
    DatenGeaendert = false;
    EXPECT_TRUE(KlasseLoeschen(QStringLiteral("6b"))); // only the class entry
    QStringList ohne6b = vorher;
    ohne6b.removeAt(1);
    EXPECT_EQ(Abbild(), ohne6b);
    EXPECT_TRUE(DatenGeaendert);
}

TEST_F(Loeschen, ZuVieleZSchuelerVerhindernDasLoeschenVorJederAenderung)
{
    Klasse(QStringLiteral("5a"));
    Fach(50000, QStringLiteral("Mathematik"), QStringLiteral("5a"));
    Fach(50001, QStringLiteral("Religion"), QStringLiteral("5c"));
    Schuelerin(10000, QStringLiteral("Meier Anna"), QStringLiteral("5a"));
    Schuelerin(10001, QStringLiteral("Huber Max"), QStringLiteral("5a"));
    Noten_(10000, 50001, QStringLiteral("ja"), {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    Noten_(10001, 50001, QStringLiteral("ja"), {QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")});
    Noten_(10000, 50000, QStringLiteral("ja"), {QStringLiteral("2")});
    ZSchuelerAuffuellen(5, 50000);  // freed when the class's subject goes
    ZSchuelerAuffuellen(998, 50001);
    const QStringList vorher = Abbild();
    const QString klasseText = QStringLiteral(
        "Die Klasse kann nicht gelöscht werden: Die bewerteten Proben ihrer Schüler würden als Schüler nur für "
        "eine Probe erhalten bleiben, es können aber höchstens 1000 solche Schüler gespeichert werden.");
    const QString schuelerText = QStringLiteral(
        "Der Schüler kann nicht gelöscht werden: Seine bewerteten Proben würden als Schüler nur für eine Probe "
        "erhalten bleiben, es können aber höchstens 1000 solche Schüler gespeichert werden.");

    {
        // The class would fit (998 - 5 + 6), the first student alone (4 more) would not.
        MeldungsSkript meldungen;
        // A refusal shows this text with the title "Hinweis:" and nothing else.
        meldungen.Erwarte(schuelerText, Antwort::OK, QStringLiteral("Hinweis:"));
        // 998 + 4 = 1002: all four graded slots count, the one in 50000 as well, because deleting
        // a student removes no subject. The check runs before any change.
        EXPECT_FALSE(SchuelerLoeschen(10000));
        EXPECT_EQ(Abbild(), vorher);
        EXPECT_FALSE(DatenGeaendert);
    }

    ZSchuelerAuffuellen(1000, 50001); // now 1000 - 5 + 6 = 1001
    const QStringList voll = Abbild();
    {
        MeldungsSkript meldungen;
        meldungen.Erwarte(klasseText, Antwort::OK, QStringLiteral("Hinweis:"));
        EXPECT_FALSE(KlasseLoeschen(QStringLiteral("5a")));
        // The five entries of 50000, which the class deletion would have freed, are still there.
        EXPECT_EQ(Abbild(), voll);
        EXPECT_FALSE(DatenGeaendert);
    }

    // One free place more and the class goes, filling the table exactly.
    AnzahlZSchueler = 999;
    ASSERT_TRUE(KlasseLoeschen(QStringLiteral("5a")));
    EXPECT_EQ(AnzahlZSchueler, 1000);
    // The last entry is the last graded slot of the last removed student: Huber Max's slot 3 in
    // 50001, grade "6".
    EXPECT_EQ(ZSchueler[999].Note, QStringLiteral("6"));
    EXPECT_EQ(ZSchueler[999].Name, QStringLiteral("Huber Max"));
    EXPECT_EQ(AnzahlSchueler, 0);
    EXPECT_EQ(AnzahlNoten, 0);
}

TEST_F(Loeschen, SchuelerFuelltZSchuelerGenauBisZurKapazitaet)
{
    Fach(50000, QStringLiteral("Mathematik"), QStringLiteral("5a"));
    Schuelerin(10000, QStringLiteral("Meier Anna"), QStringLiteral("5a"));
    Noten_(10000, 50000, QStringLiteral("ja"), {QStringLiteral("1"), QStringLiteral("2")});
    ZSchuelerAuffuellen(998, 50000);

    // 998 + 2 = 1000 is exactly the limit and is allowed.
    ASSERT_TRUE(SchuelerLoeschen(10000));
    EXPECT_EQ(AnzahlZSchueler, 1000);
    // The last entry comes from the student's slot 2.
    EXPECT_EQ(ZSchueler[999].Probe_ID, 2);
}

} // namespace
