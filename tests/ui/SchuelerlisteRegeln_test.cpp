// The commit rules of the student table, without a window.
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "common/Skript.h"
#include "common/Testumgebung.h"
#include "gradebook/Definitionen.h"
#include "gradebook/FktSpeziell.h"
#include "mainwindow/schuelerliste/SchuelerlisteRegeln.h"
#include "platform/Einstellungen.h"

namespace {

// Each test starts from reset tables holding two subjects and one student: subject 50000 is taught
// to "3bc", subject 50001 "Kunst*" to 3b alone, and student 10000 "Berg Anna" is in 3b, with 10001
// as the next free student ID.
class SchuelerlisteRegeln : public ::testing::Test {
protected:
    void SetUp() override
    {
        DefinitionenZuruecksetzen();
        Parameter.AktJahr = QStringLiteral("2006/07");
        Parameter.NaechsteSchuelerID = 10001;
        // One FachSatz is reused for both subjects, so the second inherits Jahr and only
        // overwrites ID, Name and Klasse.
        FachSatz fach;
        fach.ID = 50000;
        fach.Name = QStringLiteral("Sport");
        fach.Klasse = QStringLiteral("3bc");
        fach.Jahr = Parameter.AktJahr;
        FachAnhaengen(fach);
        fach.ID = 50001;
        fach.Name = QStringLiteral("Kunst*");
        fach.Klasse = QStringLiteral("3b");
        FachAnhaengen(fach);
        SchuelerSatz s;
        s.ID = 10000;
        s.Name = QStringLiteral("Berg Anna");
        s.Klasse = QStringLiteral("3b");
        s.Jahr = Parameter.AktJahr;
        SchuelerAnhaengen(s);
    }
    // Resets again so the filled global tables and the DatenGeaendert flag do not reach the next
    // test.
    void TearDown() override { DefinitionenZuruecksetzen(); }
};

// Only the exact text "nein" toggles to "ja"; anything else, including "Nein" and the empty
// string, toggles to "nein".
TEST(SchuelerlisteText, TeilnahmeUndBlanks)
{
    EXPECT_EQ(TeilnahmeUmschalten(QStringLiteral("nein")), QStringLiteral("ja"));
    for (const char* sonst : {"ja", "", "Nein", "x"})
        EXPECT_EQ(TeilnahmeUmschalten(QString::fromUtf8(sonst)), QStringLiteral("nein")) << sonst;
    EXPECT_EQ(BlanksAbschneiden(QStringLiteral("  Berg  Anna ")), QStringLiteral("Berg  Anna"));
    EXPECT_EQ(BlanksAbschneiden(QStringLiteral("\tja\t")), QStringLiteral("\tja\t")); // blanks only
    EXPECT_EQ(BlanksAbschneiden(QStringLiteral("   ")), QString());
}

TEST(SchuelerlisteText, Spaltenbreite)
{
    struct Fall {
        QList<int> breiten;
        int erwartet;
    };
    // The result is the widest measurement, capped at 2000, plus 150: no entries give 0 + 150,
    // {400, 900, 100} gives 900 + 150 = 1050, and 2001 or 5000 are capped to give 2150.
    for (const Fall& f : {Fall{{}, 150}, Fall{{400, 900, 100}, 1050}, Fall{{2000}, 2150}, Fall{{2001}, 2150},
                          Fall{{100, 5000, 300}, 2150}})
        EXPECT_EQ(SpaltenbreiteAusMessungen(f.breiten), f.erwartet) << f.breiten.size();
}

TEST_F(SchuelerlisteRegeln, FachDerParallelklassen)
{
    Klassenteile[0] = QStringLiteral("frei");
    // "3bc" covers the classes 3b and 3c, case-sensitively, so "3B" and the whole string "3bc" do
    // not match.
    EXPECT_TRUE(FachGehoertZuKlasse(Faecher[0], QStringLiteral("3b")));
    EXPECT_TRUE(FachGehoertZuKlasse(Faecher[0], QStringLiteral("3c")));
    EXPECT_FALSE(FachGehoertZuKlasse(Faecher[0], QStringLiteral("3B")));
    EXPECT_FALSE(FachGehoertZuKlasse(Faecher[0], QStringLiteral("3bc")));
    // A subject of parallel classes shows "*" after its name; a one-class subject shows its stored
    // name, even one that already ends in "*".
    EXPECT_EQ(FachKopfText(Faecher[0]), QStringLiteral("Sport*"));
    EXPECT_EQ(FachKopfText(Faecher[1]), QStringLiteral("Kunst*")); // its own "*", one class
    EXPECT_EQ(Klassenteile[0], QStringLiteral("frei"));

    // The "*" of the heading is dropped for parallel classes only.
    EXPECT_FALSE(FachnameUebernehmen(50000, QStringLiteral("Sport*")));
    // "Sport*" loses its "*" for this parallel-class subject, equals the stored "Sport", and so
    // changes nothing and leaves DatenGeaendert false.
    EXPECT_FALSE(DatenGeaendert);
    EXPECT_TRUE(FachnameUebernehmen(50000, QStringLiteral("Schwimmen*")));
    EXPECT_EQ(Faecher[0].Name, QStringLiteral("Schwimmen"));
    EXPECT_TRUE(DatenGeaendert);
    // For the one-class subject the "*" belongs to the name, so "Kunst*" is unchanged while
    // "Kunst" is a new name.
    EXPECT_FALSE(FachnameUebernehmen(50001, QStringLiteral("Kunst*")));
    EXPECT_TRUE(FachnameUebernehmen(50001, QStringLiteral("Kunst")));
    EXPECT_EQ(Faecher[1].Name, QStringLiteral("Kunst"));
}

TEST_F(SchuelerlisteRegeln, NurEinUnterschiedWirdGespeichert)
{
    // Each commit returns true only when the value differs from the stored one; the test expects
    // the field and the title to start empty after the reset.
    EXPECT_FALSE(SchuelernameUebernehmen(10000, QStringLiteral("Berg Anna")));
    EXPECT_FALSE(DatenfeldUebernehmen(10000, 5, QString()));
    EXPECT_FALSE(DatentitelUebernehmen(3, QString()));
    EXPECT_FALSE(DatenGeaendert);

    EXPECT_TRUE(DatenfeldUebernehmen(10000, 5, QStringLiteral("w")));
    EXPECT_EQ(Schueler[0].Daten[5], QStringLiteral("w"));
    EXPECT_TRUE(DatentitelUebernehmen(14, QStringLiteral("Notiz")));
    EXPECT_EQ(Parameter.SchuelerdatenTitel[14], QStringLiteral("Notiz"));
    // An empty name is stored rather than refused, while an ID with no student returns false.
    EXPECT_TRUE(SchuelernameUebernehmen(10000, QString()));
    EXPECT_EQ(Schueler[0].Name, QString());
    EXPECT_FALSE(SchuelernameUebernehmen(99999, QStringLiteral("Niemand")));
}

TEST_F(SchuelerlisteRegeln, UmbenennenNimmtDasPassbildMit)
{
    // The test expects the photo in Passbilder/<year with "-" for "/">/<class> beside the file
    // named by the AutoDatei setting, and the rename moves it to the new name.
    const QString datei = TestDatei(QStringLiteral("noten.txt"));
    SaveSetting(QStringLiteral("AutoDatei"), datei);
    const QString ordner = TestDatei(QStringLiteral("Passbilder/2006-07/3b"));
    ASSERT_TRUE(QDir().mkpath(ordner));
    QFile bild(ordner + QStringLiteral("/Berg Anna.bmp"));
    ASSERT_TRUE(bild.open(QIODevice::WriteOnly));
    bild.close();

    ASSERT_TRUE(SchuelernameUebernehmen(10000, QStringLiteral("Berg Annika")));
    EXPECT_FALSE(QFile::exists(ordner + QStringLiteral("/Berg Anna.bmp")));
    EXPECT_TRUE(QFile::exists(ordner + QStringLiteral("/Berg Annika.bmp")));
}

TEST_F(SchuelerlisteRegeln, TeilnahmeOhneDatensatz)
{
    EXPECT_EQ(TeilnahmeText(10000, 50000), QString());
    // Entering and leaving the empty cell creates nothing.
    EXPECT_FALSE(TeilnahmeUebernehmen(10000, 50000, QString()));
    EXPECT_EQ(AnzahlNoten, 0);
    // Toggled: the record is made.
    EXPECT_TRUE(TeilnahmeUebernehmen(10000, 50000, QStringLiteral("nein")));
    ASSERT_EQ(AnzahlNoten, 1);
    EXPECT_EQ(Noten[0].Fach_ID, 50000);
    EXPECT_EQ(Noten[0].Schueler_ID, 10000);
    EXPECT_EQ(TeilnahmeText(10000, 50000), QStringLiteral("nein"));
    // A later change updates the same record, so the count stays at 1.
    EXPECT_TRUE(TeilnahmeUebernehmen(10000, 50000, QStringLiteral("ja")));
    EXPECT_EQ(AnzahlNoten, 1);
    EXPECT_EQ(Noten[0].Teilnahme, QStringLiteral("ja"));

    // No room for the record: refused with the message.
    AnzahlNoten = KapazitaetNoten;
    // Setting the count to the capacity makes the table full; the script answers the "table full"
    // message with OK, and DatenGeaendert is cleared first so that the refusal can be seen leaving
    // it false.
    MeldungsSkript meldungen;
    meldungen.Erwarte(TabelleVollText(Tabelle::Noten), Antwort::OK);
    DatenGeaendert = false;
    EXPECT_FALSE(TeilnahmeUebernehmen(10000, 50001, QStringLiteral("ja")));
    EXPECT_EQ(AnzahlNoten, KapazitaetNoten);
    EXPECT_FALSE(DatenGeaendert);
}

TEST_F(SchuelerlisteRegeln, NeuerSchuelerNurGanzOderGarNicht)
{
    // The new student takes the next ID and gets one "ja" record per subject, in the order given;
    // the current student stays 0.
    const int32_t id = SchuelerMitTeilnahmenAnlegen(QStringLiteral("Kern Udo"), QStringLiteral("3b"), {50001, 50000});
    EXPECT_EQ(id, 10001);
    ASSERT_EQ(AnzahlSchueler, 2);
    EXPECT_EQ(Schueler[1].Klasse, QStringLiteral("3b"));
    ASSERT_EQ(AnzahlNoten, 2);
    EXPECT_EQ(Noten[0].Fach_ID, 50001);
    EXPECT_EQ(Noten[1].Fach_ID, 50000);
    EXPECT_EQ(Noten[1].Teilnahme, QStringLiteral("ja"));
    EXPECT_EQ(AktSchuelerID, 0);

    struct Fall {
        const char* was;
        int16_t schueler;
        int16_t noten;
        int32_t naechsteId;
        QString meldung;
    };
    // Each case blocks one part of the work: the student table is full, only one grade slot is
    // left for two subjects, or the ID limit is reached.
    const Fall faelle[] = {
        {"Schüler voll", KapazitaetSchueler, 2, 10002, TabelleVollText(Tabelle::Schueler)},
        {"nur ein Datensatz frei", 2, KapazitaetNoten - 1, 10002, TabelleVollText(Tabelle::Noten)},
        {"keine Nummer frei", 2, 2, GrenzeSchuelerID, IDsErschoepftText(Tabelle::Schueler)},
    };
    for (const Fall& f : faelle) {
        AnzahlSchueler = f.schueler;
        AnzahlNoten = f.noten;
        Parameter.NaechsteSchuelerID = f.naechsteId;
        DatenGeaendert = false;
        MeldungsSkript meldungen;
        meldungen.Erwarte(f.meldung, Antwort::OK);
        // Every failure returns 0 and leaves both counts, the next ID and DatenGeaendert as they
        // were, so nothing is half made.
        EXPECT_EQ(SchuelerMitTeilnahmenAnlegen(QStringLiteral("Lang Ida"), QStringLiteral("3b"), {50001, 50000}), 0) << f.was;
        EXPECT_EQ(AnzahlSchueler, f.schueler) << f.was;
        EXPECT_EQ(AnzahlNoten, f.noten) << f.was;
        EXPECT_EQ(Parameter.NaechsteSchuelerID, f.naechsteId) << f.was;
        EXPECT_FALSE(DatenGeaendert) << f.was;
    }
}

TEST_F(SchuelerlisteRegeln, AutomatischeTeilnahme)
{
    // Four students with records in subject 50000, one without.
    QList<AutoTeilnahmeZeile> zeilen;
    // Only the exact field "rk" matches: "RK" differs in case and "rk " has a trailing space. The
    // fifth student gets no record and yields a null string.
    const char* felder[] = {"rk", "RK", "rk ", "", "rk"};
    for (int i = 0; i < 5; ++i) {
        if (i < 4) {
            NotenSatz n;
            n.Fach_ID = 50000;
            n.Schueler_ID = 20000 + i;
            n.Teilnahme = QStringLiteral("ja");
            NotenAnhaengen(n);
        }
        zeilen.append({20000 + i, QString::fromUtf8(felder[i])});
    }
    EXPECT_EQ(AutoTeilnahmeAnwenden(50000, zeilen, QStringLiteral("rk")),
              QStringList({"ja", "nein", "nein", "nein", QString()}));
    // The applied rule is written to the records: student 20001 ("RK") now reads "nein", and no
    // record is created for 20004.
    EXPECT_EQ(Noten[1].Teilnahme, QStringLiteral("nein"));
    EXPECT_EQ(AnzahlNoten, 4);
    // With an empty rule, only the student with an empty field becomes "ja".
    EXPECT_EQ(AutoTeilnahmeAnwenden(50000, zeilen, QString()),
              QStringList({"nein", "nein", "nein", "ja", QString()}));
    // isNull tells "no record" apart from an empty but non-null text.
    EXPECT_TRUE(AutoTeilnahmeAnwenden(50000, zeilen, QString())[4].isNull());
}

} // namespace
