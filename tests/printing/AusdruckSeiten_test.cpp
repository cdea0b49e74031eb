// Paging and layout arithmetic of the printouts, without a window or a drawing target.
#include <gtest/gtest.h>

#include "gradebook/Definitionen.h"
#include "platform/Einstellungen.h"
#include "printing/ausdrucke/AusdruckElemente.h"
#include "printing/ausdrucke/BeurteilungenDrucken.h"
#include "printing/ausdrucke/Gitteransicht.h"
#include "printing/ausdrucke/NotenuebersichtDrucken.h"
#include "printing/ausdrucke/ProbenauswertungDrucken.h"
#include "printing/ausdrucke/SchuelerlisteDrucken.h"

namespace {

// The functions under test read global definitions and settings, so they are reset both before and
// after each test.
class AusdruckSeiten : public ::testing::Test {
protected:
    void SetUp() override { DefinitionenZuruecksetzen(); }
    void TearDown() override { DefinitionenZuruecksetzen(); }
};

// Copies only the first Anzahl entries; slots past the count are ignored.
std::vector<int> Positionen(const LayoutZeileSatz& zeile)
{
    return std::vector<int>(zeile.Position.begin(), zeile.Position.begin() + zeile.Anzahl);
}
std::vector<int> Spalten(const LayoutZeileSatz& zeile)
{
    return std::vector<int>(zeile.Spalte.begin(), zeile.Spalte.begin() + zeile.Anzahl);
}

// ---- Student list ----

TEST_F(AusdruckSeiten, SchuelerlisteFormenWaehlenSpaltenUndPositionen)
{
    // With f subject columns, the grid has the name at column 0, subjects at 1 to f and the 14
    // data fields from f + 1. Form 1 prints f + 4 and f + 5 beside the name, and f + 1 to f + 3 on
    // its second line.
    const int f = 4;
    const SchuelerlisteLayoutSatz l1 = SchuelerlisteLayoutFuer(1, f);
    EXPECT_EQ(l1.Seitenspalten, 1);
    EXPECT_EQ(l1.Zeilen, 2);
    EXPECT_EQ(Spalten(l1.Zeile[0]), (std::vector<int>{0, f + 4, f + 5}));
    EXPECT_EQ(Positionen(l1.Zeile[0]), (std::vector<int>{0, 60, 80}));
    EXPECT_EQ(Spalten(l1.Zeile[1]), (std::vector<int>{f + 1, f + 2, f + 3}));
    EXPECT_EQ(Positionen(l1.Zeile[1]), (std::vector<int>{0, 35, 65}));

    const SchuelerlisteLayoutSatz l2 = SchuelerlisteLayoutFuer(2, f);
    EXPECT_EQ(l2.Seitenspalten, 2);
    // Form 2 keeps form 1's lines but splits the page into two columns.
    EXPECT_EQ(Spalten(l2.Zeile[1]), Spalten(l1.Zeile[1]));

    // Participation: the name takes 30 %, the subjects share the rest, halves to even.
    const SchuelerlisteLayoutSatz l3 = SchuelerlisteLayoutFuer(3, f);
    EXPECT_EQ(l3.Zeilen, 1);
    EXPECT_EQ(Spalten(l3.Zeile[0]), (std::vector<int>{0, 1, 2, 3, 4}));
    // Four subjects share 70 %, 17.5 each: 30 + 17.5 = 47.5 rounds to 48, and 30 + 52.5 = 82.5
    // rounds to 82, both to the even neighbour.
    EXPECT_EQ(Positionen(l3.Zeile[0]), (std::vector<int>{0, 30, 48, 65, 82}));
    EXPECT_EQ(Spalten(SchuelerlisteLayoutFuer(3, 0).Zeile[0]), (std::vector<int>{0}));

    const SchuelerlisteLayoutSatz l4 = SchuelerlisteLayoutFuer(4, f);
    EXPECT_EQ(l4.Zeilen, 3);
    EXPECT_EQ(Positionen(l4.Zeile[0]), Positionen(l3.Zeile[0]));
    // Seven fields share the full width at 100 / 7 = 14.29 each, so the starts round to 14, 29,
    // 43, 57, 71 and 86.
    EXPECT_EQ(Positionen(l4.Zeile[1]), (std::vector<int>{0, 14, 29, 43, 57, 71, 86}));
    EXPECT_EQ(Spalten(l4.Zeile[1]), (std::vector<int>{5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(Spalten(l4.Zeile[2]), (std::vector<int>{12, 13, 14, 15, 16, 17, 18}));
}

TEST_F(AusdruckSeiten, SchuelerlisteZeigtHoechstens20FaecherUndFaelltAufForm1Zurueck)
{
    // 25 subject columns: the first 20 are shown, spread as if there were 20.
    const SchuelerlisteLayoutSatz l = SchuelerlisteLayoutFuer(4, 25);
    EXPECT_EQ(l.Zeile[0].Anzahl, 21);
    // Column 20 is the twentieth subject; subjects 21 to 25 get no cell.
    EXPECT_EQ(l.Zeile[0].Spalte[20], 20);
    EXPECT_EQ(l.Zeile[0].Position[20], 96); // 19 * 70 / 20 + 30 = 96.5, to even
    EXPECT_EQ(l.Zeile[1].Spalte[0], 26);    // the data fields still follow all 25

    // Forms outside 1 to 4 get form 1's layout; with 2 subjects, its first line is {0, 2 + 4, 2 +
    // 5}.
    for (const int form : {0, 5, -1, 99}) {
        const SchuelerlisteLayoutSatz l = SchuelerlisteLayoutFuer(form, 2);
        EXPECT_EQ(l.Seitenspalten, 1) << form;
        EXPECT_EQ(l.Zeilen, 2) << form;
        EXPECT_EQ(Spalten(l.Zeile[0]), (std::vector<int>{0, 6, 7})) << form;
    }
}

TEST_F(AusdruckSeiten, SchuelerlisteBoxenJeSeite)
{
    EXPECT_EQ(SchuelerlisteBoxenJeSpalte(1), 47);
    EXPECT_EQ(SchuelerlisteBoxenJeSpalte(2), 24);
    EXPECT_EQ(SchuelerlisteBoxenJeSpalte(3), 16);
    // One page column spans 17 cm; with two, each is 8 cm and the second starts at 10.5 cm.
    EXPECT_FLOAT_EQ(SchuelerlisteSeitenspaltenbreite(1), 17);
    EXPECT_FLOAT_EQ(SchuelerlisteSeitenspaltenbreite(2), 8);

    // rows counts 2 header rows, the students and one trailing row. The titles box appears only on
    // page 1, so form 4 with 35 rows (32 students) gives 1 + 15, then 16, then 1.
    const struct {
        int form;
        int rows;
        std::vector<int> boxen;
    } faelle[] = {
        {1, 3, {1}},              // no students: the titles box alone
        {1, 2, {}},               // fewer than three rows: nothing
        {1, 0, {}},
        {1, 26, {24}},            // titles and 23 students
        {1, 27, {24, 1}},
        {1, 2 + 23 + 48 + 1, {24, 24, 24}},
        {2, 2 + 47 + 1, {48}},
        {2, 2 + 48 + 1, {48, 1}},
        {3, 2 + 46 + 1, {47}},
        {4, 35, {16, 16, 1}},
    };
    for (const auto& fall : faelle) {
        const auto seiten = SchuelerlisteSeiten(fall.rows, SchuelerlisteLayoutFuer(fall.form, 3));
        std::vector<int> boxen;
        for (const auto& seite : seiten)
            boxen.push_back(static_cast<int>(seite.size()));
        EXPECT_EQ(boxen, fall.boxen) << "form " << fall.form << ", rows " << fall.rows;
    }
}

TEST_F(AusdruckSeiten, SchuelerlisteFuelltErstLinkeDannRechteSeitenspalte)
{
    // With 62 rows, row 61 is taken as the trailing row, so the boxes cover row 1 (titles) to row
    // 60. Page 1 takes rows 1 to 48, 24 per page column.
    const auto seiten = SchuelerlisteSeiten(2 + 60, SchuelerlisteLayoutFuer(2, 0));
    ASSERT_EQ(seiten.size(), 2u);
    const auto& s1 = seiten[0];
    EXPECT_EQ(s1[0].zeile, 1);
    EXPECT_FLOAT_EQ(s1[0].x, 2);
    // Boxes are 1 cm high, so box k of a column starts at 2.5 + k cm; s1[23] starts at 25.5.
    EXPECT_FLOAT_EQ(s1[0].y, 2.5f);
    EXPECT_FLOAT_EQ(s1[1].y, 3.5f);
    EXPECT_FLOAT_EQ(s1[23].y, 2.5f + 23);
    // Box 24 is grid row 25, the 24th student, at the top of the right column.
    EXPECT_EQ(s1[24].zeile, 25);
    EXPECT_FLOAT_EQ(s1[24].x, 10.5f);
    EXPECT_FLOAT_EQ(s1[24].y, 2.5f);
    // The next page begins with the next student at the top of the left column.
    EXPECT_EQ(seiten[1][0].zeile, 49);
    EXPECT_FLOAT_EQ(seiten[1][0].x, 2);
    EXPECT_FLOAT_EQ(seiten[1][0].y, 2.5f);
    EXPECT_EQ(seiten[1].back().zeile, 60);
}

// ---- Grade overviews ----

TEST_F(AusdruckSeiten, HalbjahrMarkenUndBeschriftungen)
{
    const struct {
        float block;
        int grenze;
        float marke;
        const char* text;
        float x;
    } faelle[] = {
        {6, 6, 8.75f, "2. Hj", 8.95f},    {11.5f, 6, 14.25f, "2. Hj", 14.45f},
        {17, 6, 19.75f, "2. Hj", 19.95f}, {6, 10, 10.95f, "2.Hj", 10.97f},
        {6, 11, 11.5f, "2.Hj", 11.52f},   {6, 1, 6, "2. Hj", 6.2f},
        {17, 10, 21.95f, "2.Hj", 21.97f}, {6, 9, 10.4f, "2. Hj", 10.6f},
    };
    // Every case follows mark = block + 0.55 × (boundary − 1), for example 6 + 0.55 × 5 = 8.75.
    // The label "2. Hj" stands 0.2 cm right of the mark; from boundary 10 on, it is the short
    // "2.Hj" only 0.02 cm right (10.95 → 10.97).
    for (const auto& f : faelle) {
        EXPECT_NEAR(HalbjahrMarkeX(f.block, f.grenze), f.marke, 1e-4) << f.block << " " << f.grenze;
        const HalbjahrBeschriftung b = HalbjahrBeschriftungFuer(f.block, f.grenze);
        EXPECT_EQ(b.text, QString::fromUtf8(f.text)) << f.block << " " << f.grenze;
        EXPECT_NEAR(b.x, f.x, 1e-4) << f.block << " " << f.grenze;
    }
}

TEST_F(AusdruckSeiten, BlockueberschriftenNachJahrgangsstufe)
{
    // Each level from 1 to 13 gets distinct names, so the table can tell which index was used.
    for (int g = 1; g <= 13; ++g) {
        Parameter.Probenbezeichnung[g] = QStringLiteral("Probe%1").arg(g);
        Parameter.ExtemporalenBezeichnung[g] = QStringLiteral("Ex%1").arg(g);
    }
    // The number in the class text picks the level ("10b Mathe" → 10, "Q13" → 13). Text without a
    // number, or empty text, gives level 1, and 14 or 99 give empty headings.
    const struct {
        const char* klasse;
        const char* proben;
        const char* ex;
    } faelle[] = {
        {"10b Mathe", "Probe10", "Ex10"}, {"6a", "Probe6", "Ex6"}, {"11", "Probe11", "Ex11"},
        {"Chor", "Probe1", "Ex1"},        {"", "Probe1", "Ex1"},   {"Q13", "Probe13", "Ex13"},
        {"14a", "", ""},                  {"99", "", ""},
    };
    for (const auto& f : faelle) {
        QString proben;
        QString ex;
        Blockueberschriften(QString::fromUtf8(f.klasse), proben, ex);
        EXPECT_EQ(proben, QString::fromUtf8(f.proben)) << f.klasse;
        EXPECT_EQ(ex, QString::fromUtf8(f.ex)) << f.klasse;
    }
}

TEST_F(AusdruckSeiten, HalbjahrGrenzenDesFachsAlsZahlen)
{
    FachSatz fach;
    fach.ID = 50007;
    fach.GrenzeP = QStringLiteral("10");
    fach.GrenzeE = QStringLiteral("4");
    fach.GrenzeM = QStringLiteral("11");
    Faecher[0] = fach;
    AnzahlFaecher = 1;
    int p = 0;
    int e = 0;
    int m = 0;
    HalbjahrGrenzen(50007, p, e, m);
    EXPECT_EQ(std::vector<int>({p, e, m}), std::vector<int>({10, 4, 11}));
    // An ID missing from the table, and ID 0, give 6 for all three boundaries.
    HalbjahrGrenzen(50008, p, e, m);
    EXPECT_EQ(std::vector<int>({p, e, m}), std::vector<int>({6, 6, 6}));
    HalbjahrGrenzen(0, p, e, m);
    EXPECT_EQ(std::vector<int>({p, e, m}), std::vector<int>({6, 6, 6}));
}

TEST_F(AusdruckSeiten, NotenuebersichtTitelUndFormen)
{
    ZellenAnsicht leer;
    leer.zellen = {{}, {}, {}};
    // The class-and-subject text splits at the space into class and subject; form 3 replaces both
    // with underscore blanks.
    EXPECT_EQ(NotenuebersichtKlasseEingaben(QStringLiteral("10b Mathematik"), 0, false, leer, 1).titel,
              QStringLiteral("Notenübersicht der Klasse 10b im Fach Mathematik"));
    EXPECT_EQ(NotenuebersichtKlasseEingaben(QStringLiteral("10b Mathematik"), 0, false, leer, 3).titel,
              QStringLiteral("Notenübersicht der Klasse ________ im Fach ______________________"));
    // Empty input gives an empty class and subject, leaving only the template's spaces.
    EXPECT_EQ(NotenuebersichtKlasseEingaben(QString(), 0, false, leer, 1).titel,
              QStringLiteral("Notenübersicht der Klasse  im Fach "));
    EXPECT_EQ(NotenuebersichtSchuelerEingaben(QStringLiteral("Zorn Max"), QStringLiteral("7c"), leer, 2).titel,
              QStringLiteral("Notenübersicht des Schülers Zorn Max der Klasse 7c"));
    const NotenuebersichtEingaben e3 =
        NotenuebersichtSchuelerEingaben(QStringLiteral("Zorn Max"), QStringLiteral("7c"), leer, 3);
    EXPECT_EQ(e3.titel, QStringLiteral("Notenübersicht des Schülers _______________ der Klasse ______"));
    EXPECT_EQ(e3.klassentext, QStringLiteral("7c")); // the grade level still counts in form 3
    EXPECT_FLOAT_EQ(e3.markenLaenge, 1.2f);

    const struct {
        const char* gespeichert;
        int form;
    } faelle[] = {{nullptr, 1}, {"1", 1}, {"2", 2}, {"3", 3}, {"0", 1}, {"4", 1}, {"x", 1}, {"2,4", 2}};
    for (const auto& f : faelle) {
        if (f.gespeichert)
            SaveSetting(QStringLiteral("AusdruckNoten1"), QString::fromUtf8(f.gespeichert));
        EXPECT_EQ(NotenuebersichtForm(QStringLiteral("AusdruckNoten1")), f.form) << (f.gespeichert ? f.gespeichert : "-");
    }
}

// ---- Test printout ----

TEST_F(AusdruckSeiten, ProbenauswertungTitelUndKursiv)
{
    // The subject starts the title and the class ends it; empty input puts "Fach" in the subject's
    // place and leaves the class empty.
    EXPECT_EQ(ProbenauswertungTitel(QStringLiteral("7c Deutsch"), QStringLiteral("1. Schulaufgabe")),
              QStringLiteral("Deutsch:  1. Schulaufgabe in Klasse 7c"));
    EXPECT_EQ(ProbenauswertungTitel(QString(), QStringLiteral("2. Ex")),
              QStringLiteral("Fach:  2. Ex in Klasse "));

    // IDs below 1000 and an empty ID count as temporary; 1000 and above, up to 49999, do not.
    const struct {
        const char* kennung;
        bool zeitweilig;
    } kennungen[] = {{"0", true}, {"999", true}, {"1000", false}, {"10000", false},
                     {"32768", false}, {"49999", false}, {"", true}};
    for (const auto& k : kennungen)
        EXPECT_EQ(ZeitweiligerSchueler(QString::fromUtf8(k.kennung)), k.zeitweilig) << k.kennung;

    // Only negative points mark a grade typed by hand; zero, empty and non-numeric text do not.
    const struct {
        const char* punkte;
        bool vonHand;
    } punkte[] = {{"-0,1", true}, {"-12", true}, {"0", false}, {"17,5", false}, {"", false}, {"x", false}};
    for (const auto& p : punkte)
        EXPECT_EQ(NoteVonHand(QString::fromUtf8(p.punkte)), p.vonHand) << p.punkte;
}

TEST_F(AusdruckSeiten, PunkteverteilungslisteBisZurGesamtpunktzahl)
{
    PunkteHaeufigkeit[0] = 2;
    PunkteHaeufigkeit[35] = 3;  // 17.5 points
    PunkteHaeufigkeit[60] = 1;  // 30 points
    PunkteHaeufigkeit[61] = 4;  // 30.5: above a total of 30
    PunkteHaeufigkeit[400] = 5; // 200 points
    using Liste = std::vector<std::pair<QString, int>>;
    const Liste bis30{{"0", 2}, {"17,5", 3}, {"30", 1}};
    // Only nonzero counts up to twice the total (in half points) are listed, with points written
    // with a decimal comma: index 35 → "17,5", while index 61 (30.5) is dropped.
    EXPECT_EQ(Punkteverteilungsliste(QStringLiteral("30")), bis30);
    EXPECT_EQ(Punkteverteilungsliste(QStringLiteral("30,2")), bis30); // 60.4 half points: 60
    EXPECT_EQ(Punkteverteilungsliste(QStringLiteral("200")).back(), (std::pair<QString, int>{"200", 5}));
    EXPECT_EQ(Punkteverteilungsliste(QStringLiteral("200")).size(), 5u);
    // A non-numeric total acts as 0, so only the count at 0 points is listed.
    EXPECT_EQ(Punkteverteilungsliste(QStringLiteral("abc")), (Liste{{"0", 2}}));
    // More than 400 half points (200,5 → 401), as well as a negative total, give an empty list.
    EXPECT_TRUE(Punkteverteilungsliste(QStringLiteral("200,5")).empty());
    EXPECT_TRUE(Punkteverteilungsliste(QStringLiteral("20000")).empty());
    EXPECT_TRUE(Punkteverteilungsliste(QStringLiteral("-3")).empty());
}

// ---- Assessment sheets ----

BeurteilungenEinstellungen MinMax(float min, float max)
{
    // Min-max height mode; every other field keeps the struct's default.
    BeurteilungenEinstellungen e;
    e.hoeheMinMax = true;
    e.hoeheMin = min;
    e.hoeheMax = max;
    return e;
}

BeurteilungenEinstellungen Genau(float h)
{
    BeurteilungenEinstellungen e;
    e.hoeheMinMax = false;
    e.hoeheGenau = h;
    return e;
}

TEST_F(AusdruckSeiten, BeurteilungenSeitenplan)
{
    // In min-max mode every expectation has hoehe = 24 / zeilen: 13 students fill 2 pages of 8
    // rows at 24 / 8 = 3, and 30 students fill 3 pages of 10 at 24 / 10 = 2.4. Exact heights give
    // floor(24 / h) rows, so 24 / 5 = 4.8 → 4 rows, and 10 students need 3 pages.
    const struct {
        BeurteilungenEinstellungen e;
        int n;
        int zeilen;
        float hoehe;
        int seiten;
    } faelle[] = {
        {MinMax(2, 3), 13, 8, 3, 2},   {MinMax(2, 3), 30, 10, 2.4f, 3}, {MinMax(2, 3), 5, 8, 3, 1},
        {MinMax(2, 3), 12, 12, 2, 1},  {MinMax(2.41f, 2.6f), 10, 10, 2.4f, 2},
        {MinMax(2, 3), 0, 8, 3, 1},    // no students: one page without rows
        {MinMax(0.5f, 20), 1, 2, 12, 1},
        {Genau(2), 0, 12, 2, 1},       {Genau(2), 12, 12, 2, 1},       {Genau(2), 13, 12, 2, 2},
        {Genau(5), 10, 4, 5, 3},       {Genau(20), 3, 1, 20, 3},       {Genau(0.5f), 100, 48, 0.5f, 3},
        {Genau(2.5f), 9, 9, 2.5f, 1},
    };
    // With 2.41 to 2.6, no whole row count fits (24 / 9 = 2.67, 24 / 10 = 2.4), and the case
    // expects 10 rows of 2.4. With no students, one page is still planned.
    for (const auto& f : faelle) {
        const BeurteilungenSeitenplan p = BeurteilungenPlanen(f.n, f.e);
        EXPECT_EQ(p.zeilen, f.zeilen) << f.n;
        EXPECT_FLOAT_EQ(p.hoehe, f.hoehe) << f.n;
        EXPECT_EQ(p.seiten, f.seiten) << f.n;
        // The rows planned over all pages must hold every student.
        EXPECT_GE(p.zeilen * p.seiten, f.n);
    }
}

TEST_F(AusdruckSeiten, BeurteilungenEinstellungenMitVorgaben)
{
    // Nothing stored: what the print choice preselects.
    BeurteilungenEinstellungen e = BeurteilungenEinstellungenLesen();
    EXPECT_FALSE(e.breiteAutomatisch);
    EXPECT_TRUE(e.hoeheMinMax);
    EXPECT_TRUE(e.leertabelle);
    EXPECT_FLOAT_EQ(e.schriftgroesse, 10);
    EXPECT_FLOAT_EQ(e.breiteGenau, 6);
    EXPECT_FLOAT_EQ(e.hoeheGenau, 2);
    EXPECT_FLOAT_EQ(e.hoeheMin, 2);
    EXPECT_FLOAT_EQ(e.hoeheMax, 3);

    // Width choice "2" means automatic width and height choice "1" means exact heights; the
    // decimal comma in "12,5" reads as 12.5.
    SaveSetting(QStringLiteral("AusdruckBeurteilungBreite"), QStringLiteral("2"));
    SaveSetting(QStringLiteral("AusdruckBeurteilungHoehe"), QStringLiteral("1"));
    SaveSetting(QStringLiteral("AusdruckBeurteilungLeertabelle"), QStringLiteral("0"));
    SaveSetting(QStringLiteral("AusdruckBeurteilungSchriftgroesse"), QStringLiteral("12,5"));
    SaveSetting(QStringLiteral("AusdruckBeurteilungBreiteGenau"), QStringLiteral("4"));
    SaveSetting(QStringLiteral("AusdruckBeurteilungHoeheGenau"), QStringLiteral("1,5"));
    SaveSetting(QStringLiteral("AusdruckBeurteilungHoeheMin"), QStringLiteral("2,5"));
    SaveSetting(QStringLiteral("AusdruckBeurteilungHoeheMax"), QStringLiteral("4"));
    e = BeurteilungenEinstellungenLesen();
    EXPECT_TRUE(e.breiteAutomatisch);
    EXPECT_FALSE(e.hoeheMinMax);
    EXPECT_FALSE(e.leertabelle);
    EXPECT_FLOAT_EQ(e.schriftgroesse, 12.5f);
    EXPECT_FLOAT_EQ(e.breiteGenau, 4);
    EXPECT_FLOAT_EQ(e.hoeheGenau, 1.5f);
    EXPECT_FLOAT_EQ(e.hoeheMin, 2.5f);
    EXPECT_FLOAT_EQ(e.hoeheMax, 4);

    // Garbage, 0 and negative numbers take each key's default.
    SaveSetting(QStringLiteral("AusdruckBeurteilungSchriftgroesse"), QStringLiteral("abc"));
    SaveSetting(QStringLiteral("AusdruckBeurteilungBreiteGenau"), QStringLiteral("0"));
    SaveSetting(QStringLiteral("AusdruckBeurteilungHoeheGenau"), QStringLiteral("-2"));
    SaveSetting(QStringLiteral("AusdruckBeurteilungHoeheMin"), QString());
    SaveSetting(QStringLiteral("AusdruckBeurteilungHoeheMax"), QStringLiteral("-0,5"));
    SaveSetting(QStringLiteral("AusdruckBeurteilungHoehe"), QStringLiteral("7"));
    e = BeurteilungenEinstellungenLesen();
    EXPECT_FLOAT_EQ(e.schriftgroesse, 10);
    EXPECT_FLOAT_EQ(e.breiteGenau, 6);
    EXPECT_FLOAT_EQ(e.hoeheGenau, 2);
    EXPECT_FLOAT_EQ(e.hoeheMin, 2);
    EXPECT_FLOAT_EQ(e.hoeheMax, 3);
    EXPECT_FALSE(e.hoeheMinMax); // any value but 2: exact rows
}

} // namespace
