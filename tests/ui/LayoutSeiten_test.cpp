// The page steps of the layout against hand-computed rectangles at the minimum page
// (604 x 259 px), a typical (988 x 627) and a large one (1884 x 1059).
#include <gtest/gtest.h>

#include <vector>

#include "mainwindow/LayoutFenster.h"

namespace {
// Builds the inputs for page T from the page size in pixels, the photo option and the highest
// grade, and lays the page out against that page's design. Only W, H, Passbild and MaxNote are
// set, so every other input, e.M included, keeps its default.
Seitenanordnung seite(int T, double W, double H, bool passbild = false, int maxNote = 6)
{
    Seiteneingaben e;
    e.W = W;
    e.H = H;
    e.Passbild = passbild;
    e.MaxNote = maxNote;
    return SeiteAnordnen(T, SeiteEntwurf(T, e.M), e);
}

// Adds a non-fatal failure when the page has no place of that name, then still returns the place's
// rectangle, so the test continues and also reports the rectangle comparison.
QRect r(const Seitenanordnung& a, const char* name)
{
    EXPECT_TRUE(a.Plaetze.contains(name)) << name;
    return a.Plaetze.value(name).Rechteck;
}

// One width case for page 0's button row: the page width, the expected left edge of each of the
// seven buttons, and their shared width.
struct Knopfreihe {
    double W;
    std::vector<int> links;
    int breite;
};

// The seven buttons form three groups: the class pair, the subject pair, and the student pair with
// the old-classes button. At W = 604 the width is 64, buttons in a group step by 64 px and groups
// by 74 px: 126, 190 | 264, 328 | 402, 466, 530.
TEST(LayoutSeite0, KnopfreiheInDreiGruppen)
{
    const char* namen[] = {"btSNeueKlasse",    "btSKlasseLoeschen",   "btSNeuesFach",  "btSFachLoeschen",
                           "btSNeuerSchueler", "btSSchuelerLoeschen", "btSAlteKlassen"};
    // BW = (W - 155) / 7: 64.14 (read back 64), 119, 247.
    const Knopfreihe faelle[] = {
        {604, {126, 190, 264, 328, 402, 466, 530}, 64},
        {988, {126, 245, 374, 493, 622, 741, 860}, 119},
        {1884, {126, 373, 630, 877, 1134, 1381, 1628}, 247},
    };
    // The height 300 is arbitrary here, since only the row at the top of the page is checked.
    for (const auto& f : faelle) {
        const Seitenanordnung a = seite(0, f.W, 300);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(r(a, namen[i]), QRect(f.links[i], 8, f.breite, 32)) << f.W << " " << namen[i];
        // Where BW is whole the row ends 9 px before the page's right edge.
        if (f.breite * 7 == f.W - 155) {
            EXPECT_EQ(RechterRand(r(a, "btSAlteKlassen")), f.W - 9);
        }
    }
    // The student table fills the page below the row: width W − 15 and height H − 49, so 589 × 210
    // at the minimum and 1869 × 1010 at the large page.
    EXPECT_EQ(r(seite(0, 604, 259), "tblSSchueler"), QRect(8, 44, 589, 210));
    EXPECT_EQ(r(seite(0, 1884, 1059), "tblSSchueler"), QRect(8, 44, 1869, 1010));
}

TEST(LayoutSeite1, MinimumNebeneinander)
{
    // Photo option on and six grades. At H = 259 the photo is not shown on the page, so its
    // computed place below may lie over the buttons.
    const Seitenanordnung a = seite(1, 604, 259, true, 6);
    EXPECT_EQ(r(a, "cbPKlasseFach"), QRect(8, 24, 102, 21));
    EXPECT_EQ(r(a, "btPNeuesFach"), QRect(8, 153, 102, 21));
    EXPECT_EQ(r(a, "btPFachLoeschen"), QRect(8, 179, 102, 21));
    EXPECT_EQ(r(a, "btPTempSchueler"), QRect(8, 209, 102, 21));
    EXPECT_EQ(r(a, "btPTempSchuelerLoeschen"), QRect(8, 234, 102, 21));
    EXPECT_EQ(r(a, "picPFoto"), QRect(8, 168, 102, 136));
    EXPECT_EQ(r(a, "tblPPunkte"), QRect(120, 8, 161, 249));
    EXPECT_EQ(r(a, "txtPThema"), QRect(152, 5, 69, 19));
    EXPECT_EQ(r(a, "zzzL6").x(), 225);
    EXPECT_EQ(r(a, "txtPDateiname"), QRect(281, 5, 31, 19));
    EXPECT_EQ(r(a, "pic1Container21").width(), 128);
    EXPECT_EQ(r(a, "txtNGrenze(4)"), QRect(48, 69, 33, 19));
    EXPECT_EQ(r(a, "zzzL8(2)").x(), 85);
    EXPECT_EQ(r(a, "txtGesamtpunktzahl").x(), 90);
    EXPECT_EQ(r(a, "pic1Container23"), QRect(141, 16, 96, 121));
    // DW = Int(17.85) = 17; the five buttons lie edge to edge under btPBLLV.
    EXPECT_EQ(r(a, "btPBLLV"), QRect(2, 19, 85, 17));
    // The left edges step by DW = 17, starting at 2 px: 2 + 17 i.
    const int links[] = {2, 19, 36, 53, 70};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(r(a, qPrintable(QStringLiteral("btGaußverteilung(%1)").arg(i))), QRect(links[i], 56, 17, 17));
        EXPECT_EQ(r(a, qPrintable(QStringLiteral("btEigeneVerteilung(%1)").arg(i))), QRect(links[i], 96, 17, 17));
    }
    // At the minimum the two diagrams sit side by side at y = 197 with height H − 200 = 59:
    // picPunkte from 281 px, picNoten 13 px after its right edge (281 + 154 + 13 = 448).
    EXPECT_EQ(r(a, "btPSchlechter"), QRect(246, 100, 65, 37));
    EXPECT_EQ(r(a, "pic1Container1"), QRect(281, 8, 320, 33));
    EXPECT_EQ(r(a, "pic1Container2"), QRect(281, 48, 320, 145));
    EXPECT_EQ(r(a, "picPunkte"), QRect(281, 197, 154, 59));
    EXPECT_EQ(r(a, "picNoten"), QRect(448, 197, 154, 59));
}

TEST(LayoutSeite1, TypischUntereinander)
{
    // At 988 × 627 the diagrams are stacked: picPunkte spans 197 to 407 px and picNoten starts at
    // 414 px.
    const Seitenanordnung a = seite(1, 988, 627, true, 6);
    EXPECT_EQ(r(a, "btPNeuesFach"), QRect(8, 499, 149, 21));
    EXPECT_EQ(r(a, "picPFoto"), QRect(8, 168, 149, 199));
    // 0.5 H + 100 = 413.5 and 0.5 H - 103 = 210.5 round half to even.
    EXPECT_EQ(r(a, "picPunkte"), QRect(416, 197, 551, 210));
    EXPECT_EQ(r(a, "picNoten"), QRect(416, 414, 551, 210));
    // DW is 26 here, and the five distribution buttons still span btPBLLV's width exactly.
    EXPECT_EQ(r(a, "btPBLLV").width(), 5 * 26);
}

TEST(LayoutSeite1, DiagrammeWechselnBeiSeitenverhaeltnisZwei)
{
    // 604 / 302 is exactly 2: side by side, picNoten at y = 197 with height 302 − 200 = 102. At
    // 303 the ratio falls below 2 and picNoten moves under picPunkte at 0.5 × 303 + 100.
    const Seitenanordnung breit = seite(1, 604, 302);
    EXPECT_EQ(r(breit, "picNoten").y(), 197);
    EXPECT_EQ(r(breit, "picNoten").height(), 102);
    const Seitenanordnung hoch = seite(1, 604, 303);
    EXPECT_EQ(r(hoch, "picNoten").y(), 252); // 251.5 to even
    EXPECT_EQ(r(hoch, "picNoten").x(), r(hoch, "picPunkte").x());
}

TEST(LayoutSeite1, PassbildAufDerSeiteOderImFotofenster)
{
    // At W = 604 the photo is 102 x 136 and ends at 304 px; 304 px + 100 twips must lie
    // above btPNeuesFach, which is at 310 px for H = 426 and at 311 px for H = 427.
    const struct {
        // H is the page height; aufSeite and fenster are the expected visibility of the photo on
        // the page and of the separate photo window.
        double H;
        bool passbild;
        bool aufSeite;
        bool fenster;
    } faelle[] = {
        {259, true, false, true}, {426, true, false, true},   {427, true, true, false},
        {427, false, false, false}, {259, false, false, false},
    };
    for (const auto& f : faelle) {
        const Seitenanordnung a = seite(1, 604, f.H, f.passbild);
        EXPECT_EQ(a.Sichtbarkeit.value("picPFoto"), f.aufSeite) << f.H << f.passbild;
        EXPECT_EQ(a.Sichtbarkeit.value("frmFoto"), f.fenster) << f.H << f.passbild;
    }
}

TEST(LayoutSeite1, FuenfteGrenzzeileNurBeiSechsNoten)
{
    // The large page is used so the rows have room to be moved away from their design Left.
    for (int maxNote : {5, 6}) {
        const Seitenanordnung a = seite(1, 1884, 1059, false, maxNote);
        for (const char* n : {"zzzL7(4)", "txtNGrenze(4)", "zzzL8(4)"})
            EXPECT_EQ(a.Sichtbarkeit.value(n), maxNote == 6) << n;
        // Rows up to MaxNote - 2 are moved; with five grades row 4 keeps its design Left.
        EXPECT_EQ(r(a, "txtNGrenze(3)").x(), 202);
        // At MaxNote 6 rows 0 to 4 are moved to 202 px. At 5, row 4 is hidden and stays at its
        // design Left of 48 px, the same value it has at the minimum page.
        EXPECT_EQ(r(a, "txtNGrenze(4)").x(), maxNote == 6 ? 202 : 48);
    }
}

TEST(LayoutSeite1, BeschriftungenDerGrenzzeilenBleibenImContainer)
{
    // 0.1 W - 62 px is negative below W = 620.
    EXPECT_EQ(r(seite(1, 604, 259), "zzzL7(0)").x(), 0);
    // zzzL11 is held at 0 in the same way at W = 604.
    EXPECT_EQ(r(seite(1, 604, 259), "zzzL11").x(), 0);
    // At W = 640, 0.1 × 640 − 62 = 2 px, so the label takes its computed place.
    EXPECT_EQ(r(seite(1, 640, 259), "zzzL7(0)").x(), 2);
}

TEST(LayoutSeite2, KnoepfeUndHalbjahresgrenzenRechtsbuendig)
{
    // Four buttons in two pairs: at W = 604 they are 60 px wide with steps of 60, 70 and 60 px
    // (224, 284 | 354, 414). At 1884 they are 380 px wide with steps of 380, 390 and 380 px.
    const struct {
        double W;
        int links[4];
        int breite;
    } faelle[] = {
        {604, {224, 284, 354, 414}, 60},
        {1884, {224, 604, 994, 1374}, 380},
    };
    for (const auto& f : faelle) {
        const Seitenanordnung a = seite(2, f.W, 259);
        const char* namen[] = {"btN1NeuesFach", "btN1FachLoeschen", "btN1NeuerSchueler", "btN1SchuelerLoeschen"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(r(a, namen[i]), QRect(f.links[i], 5, f.breite, 32)) << f.W << namen[i];
        // The boundaries button keeps its width of 113 and ends 7 px before the page's right edge:
        // at W = 604 its left edge is 484 and it ends at 597.
        EXPECT_EQ(r(a, "btN1HJGrenzenFestlegen"), QRect(int(f.W) - 7 - 113, 5, 113, 32));
    }
    // The grade table is W − 15 wide and H − 45 high.
    EXPECT_EQ(r(seite(2, 604, 259), "tblN1Noten"), QRect(8, 41, 589, 214));
}

TEST(LayoutSeite3, SechsKnoepfeInPaaren)
{
    // Six 44 px buttons in three pairs, with a 10 px gap between pairs (356 + 44 + 10 = 410); the
    // last one ends at 596 px.
    const Seitenanordnung a = seite(3, 604, 259);
    const char* namen[] = {"btN2NeueKlasse",   "btN2KlasseLoeschen", "btN2NeuesFach",
                           "btN2FachLoeschen", "btN2NeuerSchueler",  "btN2SchuelerLoeschen"};
    const int links[] = {312, 356, 410, 454, 508, 552};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(r(a, namen[i]), QRect(links[i], 5, 44, 32)) << namen[i];
    // This grade table is one pixel lower than page 2's: H − 46 = 213.
    EXPECT_EQ(r(a, "tblN2Noten"), QRect(8, 41, 589, 213));
}

TEST(LayoutSeite4, HalbjahrslisteUndDatumsknopfNachSeitenbreite)
{
    // The thresholds lie between 632 and 633 and between 730 and 731. At 633 the half-year list
    // grows from 139 to 147 px and the date button moves from 250 to 260 px. At 731 the button
    // gets the longer caption and grows from 41 to 87 px.
    const struct {
        double W;
        int listenBreite, knopfLinks, knopfBreite;
        const char* beschriftung;
    } faelle[] = {
        {604, 139, 250, 41, "Datum"},
        {632, 139, 250, 41, "Datum"},
        {633, 147, 260, 41, "Datum"},
        {730, 147, 260, 41, "Datum"},
        {731, 147, 260, 87, "Datum einfügen"},
    };
    for (const auto& f : faelle) {
        const Seitenanordnung a = seite(4, f.W, 259);
        EXPECT_EQ(r(a, "cbBHalbjahr").width(), f.listenBreite) << f.W;
        EXPECT_EQ(r(a, "btBDatum"), QRect(f.knopfLinks, 13, f.knopfBreite, 21)) << f.W;
        EXPECT_EQ(a.Beschriftungen.value("btBDatum"), QString::fromUtf8(f.beschriftung)) << f.W;
    }
}

TEST(LayoutSeite4, TabellenRahmenUndSpaltenbreiten)
{
    const struct {
        double W, H;
        QRect tabelle, rahmen, leiste, baum, floskeln;
        int spalte0, spalte1, floskelSpalte, panel, bewertungLinks;
    } faelle[] = {
        {604, 259, QRect(0, 43, 292, 213), QRect(307, 6, 292, 249), QRect(8, 37, 277, 17),
         QRect(8, 56, 138, 189), QRect(148, 56, 139, 191), 1537, 2498, 1740, 138, 235},
        {1884, 1059, QRect(0, 43, 868, 1013), QRect(883, 6, 996, 1049), QRect(8, 37, 981, 17),
         QRect(8, 56, 355, 989), QRect(365, 56, 626, 991), 3841, 8834, 9045, 355, 241},
    };
    // The rating pictures sit at 241 px on the large page and are pulled in to 235 px on the
    // narrow one.
    for (const auto& f : faelle) {
        const Seitenanordnung a = seite(4, f.W, f.H);
        EXPECT_EQ(r(a, "tblBeurteilungen"), f.tabelle);
        EXPECT_EQ(r(a, "fmFloskel"), f.rahmen);
        EXPECT_EQ(r(a, "sbBFloskel"), f.leiste);
        EXPECT_EQ(r(a, "tvBFloskel"), f.baum);
        EXPECT_EQ(r(a, "tblBFloskel"), f.floskeln);
        // At 604: 1537 + 2498 + 345 = 4380 = 292 × 15; at 1884: 3841 + 8834 + 345 = 13020 = 868 ×
        // 15.
        EXPECT_EQ(a.Spaltenbreiten.value("tblBeurteilungen:0"), f.spalte0);
        EXPECT_EQ(a.Spaltenbreiten.value("tblBeurteilungen:1"), f.spalte1);
        // The assessment column fills the table but for 345 twips.
        EXPECT_EQ(f.spalte0 + f.spalte1 + 345, f.tabelle.width() * 15);
        EXPECT_EQ(a.Spaltenbreiten.value("tblBFloskel:0"), f.floskelSpalte);
        EXPECT_EQ(a.Panelmindestbreite, f.panel);
        // The rating images keep their design Left unless the frame is too narrow for them.
        EXPECT_EQ(r(a, "picSmileyContainer").x(), f.bewertungLinks);
    }
}

// Gesetzt holds bit flags for the parts of a place that the layout step wrote.
TEST(LayoutSeiten, NurGesetzteTeileSindMarkiert)
{
    const Seitenanordnung a = seite(2, 604, 259);
    EXPECT_EQ(a.Plaetze.value("zzzL31").Gesetzt, unsigned(KeinTeil));
    // Only the width is set, which is why btN1NeuesFach's left edge is 224 px at both page widths
    // above.
    EXPECT_EQ(a.Plaetze.value("btN1NeuesFach").Gesetzt, unsigned(TeilBreite));
    EXPECT_EQ(a.Plaetze.value("btN1FachLoeschen").Gesetzt, unsigned(TeilLinks | TeilBreite));
    EXPECT_EQ(a.Plaetze.value("tblN1Noten").Gesetzt, unsigned(TeilBreite | TeilHoehe));
}
}
