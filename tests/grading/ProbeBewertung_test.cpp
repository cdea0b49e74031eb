/*
 * Checks ProbeBewerten, which turns a test's total, grade boundaries and each student's point text
 * into grades, cell colours, a grade histogram, a half-point histogram and an average. Every test
 * starts from the fixture's 30-point test with boundaries 27, 23, 18, 12 and 6, six grades and
 * plus/minus marks within 0,5 points of a boundary. The global definitions are reset before and
 * after each test so that no setting carries over between tests.
 */
#include <gtest/gtest.h>

#include "gradebook/Definitionen.h"
#include "grading/probenauswertung/ProbeBewertung.h"

namespace {
class ProbeBewertungTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears the global definitions first, because ProbeBewerten may read them as well as the
        // inputs set below.
        DefinitionenZuruecksetzen();
        e.gesamtpunktzahl = QStringLiteral("30");
        e.grenzen = {QStringLiteral("27"), QStringLiteral("23"), QStringLiteral("18"), QStringLiteral("12"), QStringLiteral("6")};
        e.maxNote = 6;
        e.grenznotenBerechnen = true;
        e.grenznotenAbstand = 0.5f;
    }
    void TearDown() override { DefinitionenZuruecksetzen(); }

    // Builds one row per point text; every row gets the old grade "alt", so a row the evaluation
    // leaves alone is easy to spot.
    static std::vector<Bewertungszeile> Zeilen(std::initializer_list<const char*> punkte)
    {
        std::vector<Bewertungszeile> z;
        for (const char* p : punkte)
            z.push_back({QString::fromUtf8(p), QStringLiteral("alt")});
        return z;
    }
    Bewertungseingaben e;
};
}

TEST_F(ProbeBewertungTest, BeispielMitGrenznoten)
{
    // With ±0,5 marks: 27 sits on the grade-1 boundary and gets "1-", 26,5 lies within 0,5 below
    // it and gets "2+", 17,5 lies within 0,5 below 18 and gets "4+", and the empty text becomes
    // "ne".
    const auto b = ProbeBewerten(e, Zeilen({"30", "27", "26,5", "23", "17,5", "5,5", "0", ""}));
    EXPECT_TRUE(b.plausibel);
    const std::vector<QString> erwartet = {"1", "1-", "2+", "2-", "4+", "6+", "6", "ne"};
    EXPECT_EQ(b.noten, erwartet);
    EXPECT_EQ(b.farben.back(), Notenfarbe::NichtErschienen);
    EXPECT_EQ(b.farben.front(), Notenfarbe::Berechnet);
    // Index 0 is unused; grade 1 appears twice (30, 27), grade 2 twice, grade 4 once and grade 6
    // twice. The "ne" row is not counted.
    EXPECT_EQ((std::array<int, 7>{0, 2, 2, 0, 1, 0, 2}), b.notenHaeufigkeit);
    // The point histogram is indexed by twice the points: 30 goes to 60, 26,5 to 53 and 5,5 to 11.
    EXPECT_EQ(b.punkteHaeufigkeit[60], 1);
    EXPECT_EQ(b.punkteHaeufigkeit[53], 1);
    EXPECT_EQ(b.punkteHaeufigkeit[11], 1);
    // The seven graded rows enter the average; "ne" is left out.
    EXPECT_DOUBLE_EQ(b.schnitt, (2 * 1 + 2 * 2 + 4 + 2 * 6) / 7.0);

    // Without marks the grades are bare numbers.
    e.grenznotenBerechnen = false;
    const auto ohne = ProbeBewerten(e, Zeilen({"27", "26,5", "5,5"}));
    EXPECT_EQ(ohne.noten, (std::vector<QString>{"1", "2", "6"}));
}

TEST_F(ProbeBewertungTest, UnplausibleWerteLassenPunktezeilenStehen)
{
    struct Fall {
        const char* name;
        QString gesamt;
        std::array<QString, 5> grenzen;
    };
    const std::array<QString, 5> gut = {"27", "23", "18", "12", "6"};
    // Each case breaks exactly one rule: strictly falling boundaries, no zero or empty boundary,
    // no boundary above the total, and a total that is a number from 1 to 200.
    const std::vector<Fall> faelle = {
        {"gleiche Grenzen", "30", {"27", "23", "23", "12", "6"}},
        {"Grenze 0", "30", {"27", "23", "18", "12", "0"}},
        {"Grenze leer", "30", {"27", "", "18", "12", "6"}},
        {"über der Gesamtpunktzahl", "30", {"31", "23", "18", "12", "6"}},
        {"Gesamt 0", "0", gut},
        {"Gesamt 201", "201", gut},
        {"Gesamt keine Zahl", "abc", gut},
    };
    for (const Fall& f : faelle) {
        e.gesamtpunktzahl = f.gesamt;
        e.grenzen = f.grenzen;
        // A negative point value marks a grade typed by hand; it keeps its grade and gets the
        // VonHand colour. An empty point text becomes "ne", and plain points keep their old grade.
        std::vector<Bewertungszeile> z = {{"20", "3"}, {"", "1"}, {"-4", "2-"}, {"-0,1", "kr"}};
        const auto b = ProbeBewerten(e, z);
        EXPECT_FALSE(b.plausibel) << f.name;
        EXPECT_EQ(b.noten, (std::vector<QString>{"3", "ne", "2-", "kr"})) << f.name;
        EXPECT_EQ(b.farben[0], Notenfarbe::Unveraendert) << f.name;
        EXPECT_EQ(b.farben[2], Notenfarbe::VonHand) << f.name;
        EXPECT_EQ(b.farben[3], Notenfarbe::VonHand) << f.name;
        // The hand-typed 2- counts, "kr" has no value.
        EXPECT_EQ(b.notenHaeufigkeit[2], 1) << f.name;
        // An average of exactly 2.0 means that only the hand-typed "2-" enters it; the kept "3"
        // does not.
        EXPECT_DOUBLE_EQ(b.schnitt, 2.0) << f.name;
    }
}

TEST_F(ProbeBewertungTest, RandfaelleDerPunkte)
{
    // MaxNote 5: four boundaries are read, the fifth box has no meaning.
    e.maxNote = 5;
    e.grenzen[4] = QStringLiteral("Unsinn");
    auto b = ProbeBewerten(e, Zeilen({"11,5", "0"}));
    EXPECT_TRUE(b.plausibel);
    EXPECT_EQ(b.noten, (std::vector<QString>{"5+", "5"})); // the worst grade has -1 as its floor
    EXPECT_EQ(b.notenHaeufigkeit[5], 2);
    EXPECT_EQ(b.notenHaeufigkeit[6], 0);

    // 200 points; half points rounded to even; points above 200 are left alone.
    e.maxNote = 6;
    e.gesamtpunktzahl = QStringLiteral("200");
    e.grenzen = {"199,8", "150", "100", "50", "25"};
    // At 200 points a half-point bucket index rounds half to even: 12,25 gives 24,5 and lands in
    // 24, while 12,75 gives 25,5 and lands in 26. The value 200 lies within 0,5 above 199,8, so it
    // gets "1-".
    b = ProbeBewerten(e, Zeilen({"200", "12,25", "12,75", "250", "nan", "1e5"}));
    EXPECT_EQ(b.noten[0], QStringLiteral("1-"));
    EXPECT_EQ(b.punkteHaeufigkeit[400], 1);
    EXPECT_EQ(b.punkteHaeufigkeit[24], 1);
    EXPECT_EQ(b.punkteHaeufigkeit[26], 1);
    // 250 lies above the total, so the row keeps its old grade and colour.
    EXPECT_EQ(b.noten[3], QStringLiteral("alt"));
    EXPECT_EQ(b.farben[3], Notenfarbe::Unveraendert);
    // Texts that are no number count as 0 points.
    EXPECT_EQ(b.noten[4], QStringLiteral("6"));
    EXPECT_EQ(b.noten[5], QStringLiteral("6"));
    // "nan" and "1e5" both count as 0 points, so they share bucket 0 and both get grade 6.
    EXPECT_EQ(b.punkteHaeufigkeit[0], 2);
}

TEST_F(ProbeBewertungTest, OhnePunkteWerdenAlleNotenLeer)
{
    // Blank and whitespace-only texts count as no points; with no points in any row, every grade
    // is emptied and nothing is counted.
    const auto b = ProbeBewerten(e, Zeilen({"", "  ", ""}));
    EXPECT_FALSE(b.punkteDa);
    EXPECT_EQ(b.noten, (std::vector<QString>{"", "", ""}));
    EXPECT_EQ(b.farben[0], Notenfarbe::Unveraendert);
    EXPECT_DOUBLE_EQ(b.schnitt, 0);
    EXPECT_EQ(b.notenHaeufigkeit, (std::array<int, 7>{}));
}
