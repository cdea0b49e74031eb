// The frame of the main window's layout: tab strip and page size from the window's
// outer size and the bars, against hand-computed values.
#include <gtest/gtest.h>

#include "mainwindow/LayoutEingabefeld.h"
#include "mainwindow/LayoutFenster.h"
#include "mainwindow/LayoutRahmen.h"

namespace {
struct RahmenFall {
    const char* was;
    double breitePx, hoehePx;  // outer size
    bool leiste, status;
    double leisteTwips, statusTwips;
    QRect tab;                  // expected tabAnsicht
    double W, H;                // expected page size
};

class RahmenTabelle : public ::testing::TestWithParam<RahmenFall> {};

TEST_P(RahmenTabelle, TabstreifenUndSeite)
{
    const RahmenFall& f = GetParam();
    RahmenEingaben e;
    e.AussenBreite = f.breitePx * 15;
    e.AussenHoehe = f.hoehePx * 15;
    e.Symbolleiste = f.leiste;
    e.Statusleiste = f.status;
    e.SymbolleistenHoehe = f.leisteTwips;
    e.StatusleistenHoehe = f.statusTwips;
    const Fensteranordnung a = FensterAnordnen(e, 0, 6, false);
    EXPECT_EQ(a.Rahmen_.tabAnsicht, f.tab) << f.was;
    EXPECT_DOUBLE_EQ(a.Seite.W, f.W) << f.was;
    EXPECT_DOUBLE_EQ(a.Seite.H, f.H) << f.was;
    EXPECT_EQ(a.Seitenrechteck, QRect(10, 30, int(f.W), int(f.H))) << f.was;
}

// Design bars: toolbar 420 twips (28 px), status bar 270 twips (18 px).
INSTANTIATE_TEST_SUITE_P(
    Layout, RahmenTabelle,
    ::testing::Values(
        RahmenFall{"Minimum", 640, 400, true, true, 420, 270, QRect(8, 33, 624, 299), 604, 259},
        RahmenFall{"kleiner als das Minimum", 500, 300, true, true, 420, 270, QRect(8, 33, 624, 299), 604, 259},
        RahmenFall{"ohne Symbolleiste", 640, 400, false, true, 420, 270, QRect(8, 5, 624, 327), 604, 287},
        RahmenFall{"ohne Statusleiste", 640, 400, true, false, 420, 270, QRect(8, 33, 624, 317), 604, 277},
        RahmenFall{"ohne beide", 640, 400, false, false, 420, 270, QRect(8, 5, 624, 345), 604, 305},
        RahmenFall{"typisch", 1024, 768, true, true, 420, 270, QRect(8, 33, 1008, 667), 988, 627},
        RahmenFall{"gross", 1920, 1200, true, true, 420, 270, QRect(8, 33, 1904, 1099), 1884, 1059},
        // Qt's bars are higher than the design's: 34 px and 23 px.
        RahmenFall{"Qt-Leisten", 800, 600, true, true, 510, 345, QRect(8, 39, 784, 488), 764, 448},
        // 400.5 px rounds half to even: 400; 401.5 px gives 402.
        RahmenFall{"halbe Pixel gerade", 640, 400.5, false, false, 420, 270, QRect(8, 5, 624, 345), 604, 305},
        RahmenFall{"halbe Pixel ungerade", 640, 401.5, false, false, 420, 270, QRect(8, 5, 624, 347), 604, 307}));

TEST(Layout, TabstreifenBleibtInDerArbeitsflaeche)
{
    RahmenEingaben e;
    e.AussenBreite = 800 * 15;
    e.AussenHoehe = 600 * 15;
    // The computed strip (8, 33, 784, 499) ends at 532 px; a work area ending at 508 px
    // (higher title bar and menu than designed) takes the rest off its height only.
    e.Arbeitsflaeche = QRect(0, 28, 800, 480);
    EXPECT_EQ(RahmenBerechnen(e).tabAnsicht, QRect(8, 33, 784, 475));
    e.Arbeitsflaeche = QRect(0, 28, 700, 1000);
    EXPECT_EQ(RahmenBerechnen(e).tabAnsicht, QRect(8, 33, 692, 499));
    // The smallest page's strip (624 x 299) is kept even in a smaller room.
    e.AussenBreite = 640 * 15;
    e.AussenHoehe = 400 * 15;
    e.Arbeitsflaeche = QRect(0, 28, 500, 250);
    EXPECT_EQ(RahmenBerechnen(e).tabAnsicht, QRect(8, 33, 624, 299));
}

TEST(Layout, MindestgroesseHaeltDieKleinsteSeite)
{
    const Seitengroesse kleinste = MindestSeite(Masse{});
    EXPECT_DOUBLE_EQ(kleinste.W, 604);
    EXPECT_DOUBLE_EQ(kleinste.H, 259);
    const struct {
        const char* was;
        double leisteTwips, statusTwips;
        Fensterteile teile;
        QSize mindestens;
    } faelle[] = {
        // Design bars, no window frame: exactly 640 x 400.
        {"Entwurf", 420, 270, {QSize(0, 0), 19, 28, 18}, QSize(640, 400)},
        // Qt's bars are 11 and 4 px higher; the frame adds 4 px: 415 px outer height.
        {"Qt-Leisten", 585, 330, {QSize(4, 4), 19, 39, 22}, QSize(636, 411)},
        // A high title bar: the work area, not the formula, needs 390 px.
        {"hohe Titelleiste", 585, 330, {QSize(0, 37), 25, 39, 22}, QSize(640, 390)},
    };
    for (const auto& f : faelle) {
        RahmenEingaben e;
        e.SymbolleistenHoehe = f.leisteTwips;
        e.StatusleistenHoehe = f.statusTwips;
        EXPECT_EQ(MindestFenstergroesse(e, f.teile), f.mindestens) << f.was;
    }
}

TEST(Layout, SeitengroesseAusDemZurueckgelesenenTabstreifen)
{
    // W keeps fractions, H is rounded.
    const Seitengroesse s = SeitengroesseBerechnen(624.5 * 15, 299.4 * 15, Masse{});
    EXPECT_DOUBLE_EQ(s.W, 604.5);
    EXPECT_DOUBLE_EQ(s.H, 259);
}

TEST(Layout, FotofensterFolgtAbseitsDerProbeDerOption)
{
    RahmenEingaben e;
    e.AussenBreite = 1920 * 15;
    e.AussenHoehe = 1200 * 15;
    for (int T : {0, 2, 3, 4}) {
        EXPECT_TRUE(FensterAnordnen(e, T, 6, true).Steuerelemente.Sichtbarkeit.value("frmFoto")) << T;
        EXPECT_FALSE(FensterAnordnen(e, T, 6, false).Steuerelemente.Sichtbarkeit.value("frmFoto", true)) << T;
    }
}

TEST(Layout, EingabefeldUeberDerZelle)
{
    const QRect tabelle(120, 8, 161, 249);
    const QRect zelle(30, 40, 50, 20);
    EXPECT_EQ(EingabefeldUeberZelle(tabelle, zelle, true, Masse{}), QRect(150, 46, 50, 20));
    EXPECT_EQ(EingabefeldUeberZelle(tabelle, zelle, false, Masse{}), QRect(150, 48, 50, 20));
}
}
