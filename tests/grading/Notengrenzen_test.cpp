#include <gtest/gtest.h>

#include "grading/probenauswertung/Notengrenzen.h"

TEST(Notengrenzen, EigeneVerteilungAufHalbePunkte)
{
    EXPECT_DOUBLE_EQ(EigeneGrenze(30, 85), 25.5);
    EXPECT_DOUBLE_EQ(EigeneGrenze(30, 87), 26);   // 26.1
    EXPECT_DOUBLE_EQ(EigeneGrenze(10, 42.5f), 4.5); // 4.25 goes up
    EXPECT_DOUBLE_EQ(EigeneGrenze(40, 50), 20);
}

TEST(Notengrenzen, GaussVerteilung)
{
    std::array<int16_t, 401> h{};
    const float anteile[5] = {10, 30, 60, 85, 95};
    // Points above the total, negative (typed grades), 0 and blanks are left out.
    const int n = GaussHaeufigkeit({"20", "18", "18", "15,5", "12", "3", "", "-3", "0", "25", "abc"}, 20, h);
    EXPECT_EQ(n, 6);
    EXPECT_EQ(h[36], 2);
    EXPECT_EQ(h[31], 1);
    const std::vector<float> g = GaussGrenzen(20, h, n, anteile, 6);
    // 10 % of 6 = 0.6: reached at 20; 30 % = 1.8 at 18; 60 % = 3.6 at 15,5; 85 % = 5.1 at 3;
    // 95 % = 5.7 already at 3, but each half point sets one boundary at most.
    EXPECT_EQ(g, (std::vector<float>{20, 18, 15.5, 3, 2.5}));

    // No points: every share is reached at once, one boundary per half point from the top.
    std::array<int16_t, 401> leer{};
    EXPECT_EQ(GaussGrenzen(30, leer, 0, anteile, 6), (std::vector<float>{30, 29.5, 29, 28.5, 28}));
    EXPECT_EQ(GaussGrenzen(30, leer, 0, anteile, 5).size(), 4u);
    // The half points run out before the boundaries.
    EXPECT_EQ(GaussGrenzen(1, leer, 0, anteile, 6), (std::vector<float>{1, 0.5}));
}

TEST(Notengrenzen, BesserUndSchlechter)
{
    const auto s = GrenzenPruefen("40", {"36", "32", "26", "20", "12"}, 6);
    ASSERT_TRUE(s);
    auto v = BesserVerschieben(*s, 6);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->index, 4);
    EXPECT_FLOAT_EQ(v->wert, 11.5f);
    v = SchlechterVerschieben(*s, 6);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->index, 4);
    EXPECT_FLOAT_EQ(v->wert, 12.5f);

    // Ties: "Besser" takes the first widest band, "Schlechter" the last.
    const auto t = GrenzenPruefen("30", {"26", "20", "14", "8", "2"}, 6);
    ASSERT_TRUE(t);
    EXPECT_EQ(BesserVerschieben(*t, 6)->index, 0);
    EXPECT_EQ(SchlechterVerschieben(*t, 6)->index, 4);

    // Bands of half a point change nothing.
    const auto eng = GrenzenPruefen("2,5", {"2,5", "2", "1,5", "1", "0,5"}, 6);
    ASSERT_TRUE(eng);
    EXPECT_FALSE(BesserVerschieben(*eng, 6));
    EXPECT_FALSE(SchlechterVerschieben(*eng, 6));

    EXPECT_FALSE(GrenzenPruefen("40", {"36", "", "26", "20", "12"}, 6));
    EXPECT_FALSE(GrenzenPruefen("0", {"36", "32", "26", "20", "12"}, 6));
    EXPECT_TRUE(GrenzenPruefen("40", {"36", "32", "26", "20", ""}, 5)); // box 4 unused
}
