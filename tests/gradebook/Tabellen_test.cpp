// Lookups by ID, capacity-checked appends and the ID counters.
#include <functional>

#include <gtest/gtest.h>

#include "common/Skript.h"
#include "gradebook/Definitionen.h"
#include "gradebook/FktSpeziell.h"

namespace {

// Resets the shared definitions before and after every test, so a test that writes table slots,
// counts or Parameter values directly starts and ends from the same reset state.
class Tabellen : public ::testing::Test {
protected:
    void SetUp() override { DefinitionenZuruecksetzen(); }
    void TearDown() override { DefinitionenZuruecksetzen(); }
};

// Builds a student record with only ID and name set; every other field keeps the default of a
// fresh SchuelerSatz.
SchuelerSatz Schuelerin(int32_t id, const QString& name)
{
    SchuelerSatz s;
    s.ID = id;
    s.Name = name;
    return s;
}

FachSatz Fach(int32_t id, const QString& name)
{
    FachSatz f;
    f.ID = id;
    f.Name = name;
    return f;
}

// Builds a grade row for the (student ID, subject ID) pair that NotenIndex matches on; only the
// participation text is set besides the pair.
NotenSatz Teilnahme(int32_t schuelerId, int32_t fachId, const QString& teilnahme)
{
    NotenSatz n;
    n.Schueler_ID = schuelerId;
    n.Fach_ID = fachId;
    n.Teilnahme = teilnahme;
    return n;
}

TEST_F(Tabellen, LeereTabellenFindenNichts)
{
    // Every lookup on empty tables gives -1, the not-found index, whether the ID is passed as a
    // number or as text.
    EXPECT_EQ(FachIndex(50000), -1);
    EXPECT_EQ(SchuelerIndex(10000), -1);
    EXPECT_EQ(NotenIndex(10000, 50000), -1);
    EXPECT_EQ(FachIndex(QStringLiteral("50000")), -1);
    EXPECT_EQ(SchuelerIndex(0), -1); // a row without student
}

TEST_F(Tabellen, SucheFindetDenErstenPassendenEintragUnterDenBenutzten)
{
    // After these appends the counts are 2 students, 2 subjects and 4 grade rows, and the pair
    // (10000, 50000) sits at both Noten[2] and Noten[3].
    SchuelerAnhaengen(Schuelerin(10000, QStringLiteral("Meier Anna")));
    SchuelerAnhaengen(Schuelerin(10001, QStringLiteral("Huber Max")));
    FachAnhaengen(Fach(50000, QStringLiteral("Mathematik")));
    FachAnhaengen(Fach(50001, QStringLiteral("Deutsch")));
    NotenAnhaengen(Teilnahme(10001, 50000, QStringLiteral("ja")));
    NotenAnhaengen(Teilnahme(10000, 50001, QStringLiteral("ja")));
    NotenAnhaengen(Teilnahme(10000, 50000, QStringLiteral("ja")));
    NotenAnhaengen(Teilnahme(10000, 50000, QStringLiteral("nein"))); // duplicate pair
    // Stale entries behind the count are not searched.
    Schueler[2] = Schuelerin(10002, QStringLiteral("Alt"));
    // The writes below go to index 2, 2 and 4, which equal the counts, so they sit just outside
    // the range a lookup searches.
    Faecher[2] = Fach(50002, QStringLiteral("Alt"));
    Noten[4] = Teilnahme(10001, 50001, QStringLiteral("ja"));

    // Student 10001 and subject 50001 were each appended second, so both are found at index 1.
    EXPECT_EQ(SchuelerIndex(10001), 1);
    EXPECT_EQ(FachIndex(50001), 1);
    // The pair is at 2 and at 3; getting 2 shows that the search stops at the first match.
    EXPECT_EQ(NotenIndex(10000, 50000), 2);
    EXPECT_EQ(NotenIndex(10000, 50001), 1);
    EXPECT_EQ(NotenIndex(50000, 10000), -1); // arguments swapped
    EXPECT_EQ(SchuelerIndex(10002), -1);
    EXPECT_EQ(FachIndex(50002), -1);
    // Noten[4] holds this exact pair, but AnzahlNoten is 4, so the slot is never reached.
    EXPECT_EQ(NotenIndex(10001, 50001), -1);
    // The wrong kind of ID finds nothing.
    EXPECT_EQ(SchuelerIndex(50000), -1);
    EXPECT_EQ(FachIndex(10000), -1);
    // An ID given as text (a caption, row data) counts as the number.
    EXPECT_EQ(FachIndex(QStringLiteral("50001")), 1);
    // Blanks around the digits are accepted. A decimal part, a subject name or an empty text is no
    // ID, and the lookup fails.
    EXPECT_EQ(SchuelerIndex(QStringLiteral(" 10001 ")), 1);
    EXPECT_EQ(FachIndex(QStringLiteral("50001,5")), -1);
    EXPECT_EQ(FachIndex(QStringLiteral("Deutsch")), -1);
    EXPECT_EQ(SchuelerIndex(QString()), -1);
}

TEST_F(Tabellen, ValidateZaehlerZuruecksetzenSetztAlleZwoelfAuf0)
{
    // Slots 3, 6, 9 and 12 get -1 and the others their own number, so a reset that skipped a slot
    // or a negative value would show.
    for (int slot = 1; slot <= 12; ++slot)
        ValidateZaehler[slot] = static_cast<int16_t>(slot % 3 == 0 ? -1 : slot);
    ValidateZaehlerZuruecksetzen();
    for (int slot = 1; slot <= 12; ++slot)
        EXPECT_EQ(ValidateZaehler[slot], 0) << slot;
}

// For each table: an append at the last free index works, the next is refused and
// leaves the count and the last entry alone.
TEST_F(Tabellen, AnhaengenAmEndeDerKapazitaetWirdAbgewiesen)
{
    // One table's data for the shared capacity check, so the loop below needs no code for any
    // single table.
    struct Fall {
        const char* tabelle;
        int16_t* anzahl;
        int kapazitaet;
        int ersterIndex; // index of the first entry (Lernbereiche count from 1)
        std::function<int(int)> anhaengen;        // appends an entry marked with the number
        std::function<int(int)> markeAnIndex;     // the number of the entry at an index
    };
    // With ersterIndex 1, Lernbereiche' last usable index is 1 + 99 - 1 = 99, while the other
    // tables end at capacity - 1.
    const Fall faelle[] = {
        {"Schueler", &AnzahlSchueler, 5001, 0,
         [](int m) { return SchuelerAnhaengen(Schuelerin(m, {})); }, [](int i) { return int(Schueler[i].ID); }},
        {"AlteSchueler", &AnzahlAlteSchueler, 5001, 0,
         [](int m) { return AlteSchuelerAnhaengen(Schuelerin(m, {})); }, [](int i) { return int(AlteSchueler[i].ID); }},
        {"Klassen", &AnzahlKlassen, 101, 0,
         [](int m) { return KlasseAnhaengen(KlasseSatz{{}, QString::number(m)}); },
         [](int i) { return Klassen[i].Name.toInt(); }},
        {"Faecher", &AnzahlFaecher, 501, 0,
         [](int m) { return FachAnhaengen(Fach(m, {})); }, [](int i) { return int(Faecher[i].ID); }},
        {"Noten", &AnzahlNoten, 10001, 0,
         [](int m) { return NotenAnhaengen(Teilnahme(m, 50000, {})); }, [](int i) { return int(Noten[i].Schueler_ID); }},
        // The last temporary student is 999: 1000 would already be a student ID.
        {"ZSchueler", &AnzahlZSchueler, 1000, 0,
         [](int m) { return ZSchuelerAnhaengen(ZSchuelerSatz{1, m, {}, {}, {}}); },
         [](int i) { return int(ZSchueler[i].Fach_ID); }},
        // Entry 100 stays the placeholder of a new learning area: 99 can be used.
        {"Lernbereiche", &AnzahlLernbereiche, 99, 1,
         [](int m) { return LernbereichAnhaengen(LernbereichSatz{0, QString::number(m), {}}); },
         [](int i) { return Lernbereiche[i].Name.toInt(); }},
    };
    for (const Fall& fall : faelle) {
        *fall.anzahl = static_cast<int16_t>(fall.kapazitaet - 1);
        const int letzter = fall.ersterIndex + fall.kapazitaet - 1;
        EXPECT_EQ(fall.anhaengen(7), letzter) << fall.tabelle;
        EXPECT_EQ(*fall.anzahl, fall.kapazitaet) << fall.tabelle;
        EXPECT_EQ(fall.markeAnIndex(letzter), 7) << fall.tabelle;
        // With the count at capacity, the append must return -1 and leave both the count and the
        // entry marked 7 unchanged.
        EXPECT_EQ(fall.anhaengen(8), -1) << fall.tabelle;
        EXPECT_EQ(*fall.anzahl, fall.kapazitaet) << fall.tabelle;
        EXPECT_EQ(fall.markeAnIndex(letzter), 7) << fall.tabelle;
    }
}

TEST_F(Tabellen, AngehaengterEintragErbtNichtsVomVorigenInhaberDesPlatzes)
{
    // Slot 0 gets a stale student with an assessment and a data field while AnzahlSchueler is
    // still 0. The append must replace the whole record, not only ID and name.
    Schueler[0] = Schuelerin(10005, QStringLiteral("Gelöscht Gustav"));
    Schueler[0].Beurteilung[3] = QStringLiteral("alte Beurteilung");
    Schueler[0].Daten[5] = QStringLiteral("m");
    ASSERT_EQ(SchuelerAnhaengen(Schuelerin(10006, QStringLiteral("Neu Nora"))), 0);
    EXPECT_EQ(Schueler[0].Name, QStringLiteral("Neu Nora"));
    EXPECT_TRUE(Schueler[0].Beurteilung[3].isEmpty());
    EXPECT_TRUE(Schueler[0].Daten[5].isEmpty());
}

TEST_F(Tabellen, FloskelnHoechstens200JeLernbereich)
{
    EXPECT_EQ(FloskelAnhaengen(1, QStringLiteral("+ gut")), -1); // no learning area yet
    Lernbereiche[2].Anzahl = 5; // left over from an area deleted earlier
    // The first learning area is returned as 1 because Lernbereiche count from 1.
    ASSERT_EQ(LernbereichAnhaengen(LernbereichSatz{0, QStringLiteral("Sozialverhalten"), {}}), 1);
    EXPECT_EQ(Lernbereiche[2].Anzahl, 0); // the placeholder behind the new area is empty
    // Phrases are numbered from 1 within their area, so the first is returned as 1 and stored at
    // Floskel[1].
    EXPECT_EQ(FloskelAnhaengen(1, QStringLiteral("+ ***** hilft gern.")), 1);
    EXPECT_EQ(Lernbereiche[1].Floskel[1], QStringLiteral("+ ***** hilft gern."));
    // With 199 phrases counted, the next gets number 200, the limit. One more is refused and
    // leaves the count and Floskel[200] as they were.
    Lernbereiche[1].Anzahl = 199;
    EXPECT_EQ(FloskelAnhaengen(1, QStringLiteral("o letzte")), 200);
    EXPECT_EQ(FloskelAnhaengen(1, QStringLiteral("- zu viel")), -1);
    EXPECT_EQ(Lernbereiche[1].Anzahl, 200);
    EXPECT_EQ(Lernbereiche[1].Floskel[200], QStringLiteral("o letzte"));
    // Area 0 and area 2 (beyond AnzahlLernbereiche = 1) are both refused.
    EXPECT_EQ(FloskelAnhaengen(0, QStringLiteral("+ x")), -1);
    EXPECT_EQ(FloskelAnhaengen(2, QStringLiteral("+ x")), -1);
}

TEST_F(Tabellen, MeldungenBeiVollerTabelleNennenDieKapazitaetOhneTausenderpunkt)
{
    // Each table's full text must contain its capacity as plain digits between blanks, e.g. " 5001
    // ", so a grouped form such as "5.001" fails the check.
    const struct {
        Tabelle tabelle;
        const char* zahl;
    } faelle[] = {
        {Tabelle::Schueler, "5001"}, {Tabelle::AlteSchueler, "5001"}, {Tabelle::Klassen, "101"},
        {Tabelle::Faecher, "501"}, {Tabelle::Noten, "10001"}, {Tabelle::ZSchueler, "1000"},
        {Tabelle::Lernbereiche, "99"}, {Tabelle::Floskeln, "200"},
    };
    for (const auto& fall : faelle)
        EXPECT_TRUE(TabelleVollText(fall.tabelle).contains(QStringLiteral(" %1 ").arg(QLatin1String(fall.zahl))))
            << TabelleVollText(fall.tabelle).toStdString();

    // The script holds the exact message expected when the student table is full, answered with
    // OK, before TabelleVollMelden runs.
    MeldungsSkript meldungen;
    meldungen.Erwarte(QStringLiteral("Es können höchstens 5001 Schüler gespeichert werden. "
                                     "Der Schüler wurde nicht angelegt."),
                      Antwort::OK, QStringLiteral("Hinweis:"));
    TabelleVollMelden(Tabelle::Schueler);
}

TEST_F(Tabellen, NeueIDsBleibenInIhremBereich)
{
    // Each call returns the counter's current value and then advances it by one.
    Parameter.NaechsteSchuelerID = 10000;
    EXPECT_EQ(NeueSchuelerID(), 10000);
    EXPECT_EQ(NeueSchuelerID(), 10001);
    EXPECT_EQ(Parameter.NaechsteSchuelerID, 10002);

    Parameter.NaechsteSchuelerID = 49999;
    // 49999 is the last student ID. The next call returns 0 instead of an ID, and the counter ends
    // at 50000.
    EXPECT_EQ(NeueSchuelerID(), 49999);
    EXPECT_EQ(NeueSchuelerID(), 0);
    EXPECT_EQ(Parameter.NaechsteSchuelerID, 50000);

    // Subject IDs end at 89999 in the same way.
    Parameter.NaechsteFachID = 89999;
    EXPECT_EQ(NeueFachID(), 89999);
    EXPECT_EQ(NeueFachID(), 0);
    EXPECT_EQ(Parameter.NaechsteFachID, 90000);

    // A counter below its range (no database read yet) starts at the range's first ID.
    Parameter.NaechsteSchuelerID = 0;
    Parameter.NaechsteFachID = 0;
    EXPECT_EQ(NeueSchuelerID(), 10000);
    EXPECT_EQ(NeueFachID(), 50000);

    MeldungsSkript meldungen;
    meldungen.Erwarte(QStringLiteral("Alle Schülernummern von 10000 bis 49999 sind vergeben. "
                                     "Der Schüler wurde nicht angelegt."),
                      Antwort::OK, QStringLiteral("Hinweis:"));
    IDsErschoepftMelden(Tabelle::Schueler);
}

} // namespace
