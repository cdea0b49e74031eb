// The picture manager's arithmetic: fitting a photo into its box, the 3:4 cut-out and
// its frame, the centre under the mouse, the size steps of the cursor keys.
#include <gtest/gtest.h>

#include "mainwindow/passbilder/Ausschnitt.h"

namespace {
TEST(Ausschnitt, BreitesUndHohesFotoEinpassen)
{
    // Box 6000 x 4800. A wide photo (3000 x 1000) fills the width, centred vertically.
    Einpassung e = Einpassen(6000, 4800, 3000, 1000);
    ASSERT_TRUE(e.gueltig);
    EXPECT_TRUE(e.fuelltBreite);
    EXPECT_DOUBLE_EQ(e.foto.breite, 6000);
    EXPECT_DOUBLE_EQ(e.foto.hoehe, 2000);
    EXPECT_DOUBLE_EQ(e.foto.x, 0);
    EXPECT_DOUBLE_EQ(e.foto.y, 1400);
    EXPECT_DOUBLE_EQ(e.massstab, 2);

    // A tall photo (1000 x 2000) fills the height, centred horizontally.
    e = Einpassen(6000, 4800, 1000, 2000);
    EXPECT_FALSE(e.fuelltBreite);
    EXPECT_DOUBLE_EQ(e.foto.hoehe, 4800);
    EXPECT_DOUBLE_EQ(e.foto.breite, 2400);
    EXPECT_DOUBLE_EQ(e.foto.x, 1800);
    EXPECT_DOUBLE_EQ(e.foto.y, 0);

    // The same shape as the box fills it exactly.
    e = Einpassen(600, 450, 1200, 900);
    EXPECT_TRUE(e.fuelltBreite);
    EXPECT_DOUBLE_EQ(e.foto.hoehe, 450);

    // An empty picture or a collapsed box fits nothing and divides by nothing.
    for (const auto& [bb, bh, fb, fh] : {std::array<double, 4>{0, 100, 10, 10}, {100, 0, 10, 10},
                                         {100, 100, 0, 10}, {100, 100, 10, 0}, {-5, 100, 10, 10}}) {
        const Einpassung leer = Einpassen(bb, bh, fb, fh);
        EXPECT_FALSE(leer.gueltig);
        double mx = 0.3, my = 0.7;
        EXPECT_FALSE(MitteAusPunkt(leer, 10, 10, mx, my));
        EXPECT_DOUBLE_EQ(mx, 0.3);
        EXPECT_DOUBLE_EQ(my, 0.7);
    }
}

TEST(Ausschnitt, RahmenUndMitte)
{
    // A new photo: frame centred, 300 thousandths of the width wide, 4/3 of that high.
    const Einpassung e = Einpassen(6000, 4800, 3000, 1500); // fills the width, k = 2, top margin 900
    const Rechteck a = AusschnittImFoto(AusschnittVorgabe, 0.5, 0.5, 3000, 1500);
    EXPECT_DOUBLE_EQ(a.breite, 900);
    EXPECT_DOUBLE_EQ(a.hoehe, 1200);
    EXPECT_DOUBLE_EQ(a.x, 1050);
    EXPECT_DOUBLE_EQ(a.y, 150);
    const Rechteck r = RahmenInBox(a, e);
    EXPECT_DOUBLE_EQ(r.x, 2100);
    EXPECT_DOUBLE_EQ(r.y, 1200);
    EXPECT_DOUBLE_EQ(r.breite, 1800);
    EXPECT_DOUBLE_EQ(r.hoehe, 2400);

    // A click on the top left corner of the fitted photo centres the frame there:
    // three quarters of it lie outside the photo.
    double mx = 0, my = 0;
    ASSERT_TRUE(MitteAusPunkt(e, 0, 900, mx, my));
    EXPECT_DOUBLE_EQ(mx, 0);
    EXPECT_DOUBLE_EQ(my, 0);
    const Rechteck ecke = AusschnittImFoto(AusschnittVorgabe, mx, my, 3000, 1500);
    EXPECT_DOUBLE_EQ(ecke.x, -450);
    EXPECT_DOUBLE_EQ(ecke.y, -600);

    // Beside a tall photo the point counts from the left margin; outside gives values
    // beyond 0..1, not limited.
    const Einpassung hoch = Einpassen(6000, 4800, 1000, 2000); // left margin 1800, 2400 x 4800
    ASSERT_TRUE(MitteAusPunkt(hoch, 1800 + 1200, 4800, mx, my));
    EXPECT_DOUBLE_EQ(mx, 0.5);
    EXPECT_DOUBLE_EQ(my, 1);
    ASSERT_TRUE(MitteAusPunkt(hoch, 0, -480, mx, my));
    EXPECT_DOUBLE_EQ(mx, -0.75);
    EXPECT_DOUBLE_EQ(my, -0.1);
}

TEST(Ausschnitt, GroesseMitCursortasten)
{
    struct Fall {
        int von;
        int runter;
        int hoch;
    };
    const Fall faelle[] = {
        {950, 855, 1000},  // 1045 is too much
        {11, 10, 12},      // 9.9 is too little; 12.1 rounds to 12
        {12, 11, 13},      // 10.8 rounds to 11
        {10, 10, 11},
        {1000, 900, 1000},
        {300, 270, 330},
        {25, 22, 28},      // 22.5 to even 22, 27.5 to even 28
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(AusschnittKleiner(f.von), f.runter) << f.von;
        EXPECT_EQ(AusschnittGroesser(f.von), f.hoch) << f.von;
    }
}
}
