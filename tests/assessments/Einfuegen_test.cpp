// Inserting a phrase at the caret, the row under a dragged pointer and the click timing.
#include <vector>

#include <gtest/gtest.h>

#include "assessments/Zielzeile.h"
#include "assessments/beurteilungen/FloskelEinfuegen.h"
#include "assessments/floskeln/Klickzeit.h"

namespace {
// The cases show how the phrase and one blank are placed. At the end of a non-empty text the blank
// goes before the phrase; everywhere else, including an empty text and just before a CR LF, it
// goes after. A caret past the end acts as the end. The new caret stands behind the inserted part:
// "fleißig" (7) plus " Er liest." (10) gives 17.
TEST(FloskelEinfuegen, AnDerEinfuegemarke)
{
    struct Fall {
        const char* name;
        QString text;
        int caret;
        QString ergebnis;
        int neuerCaret;
    };
    const std::vector<Fall> faelle{
        {"amEnde", "fleißig", 7, "fleißig Er liest.", 17},
        {"amAnfang", "fleißig", 0, "Er liest. fleißig", 10},
        {"leer", "", 0, "Er liest. ", 10},
        {"jenseitsDesEndes", "fleißig", 99, "fleißig Er liest.", 17},
        {"mitten", "ab", 1, "aEr liest. b", 11},
        {"nachCrLf", "gut\r\nab", 5, "gut\r\nEr liest. ab", 15},
        {"vorCrLf", "gut\r\n", 3, "gutEr liest. \r\n", 13},
    };
    for (const Fall& f : faelle) {
        const Einfuegung e = FloskelEinfuegen(f.text, f.caret, QStringLiteral("Er liest."));
        EXPECT_EQ(e.Text, f.ergebnis) << f.name;
        EXPECT_EQ(e.Caret, f.neuerCaret) << f.name;
    }
}

// Heights are summed from row oben downward. With oben 0, rows start at 0, 100, 300 and 600, so y
// 299 is row 1 and y 300 is row 2. The last row is the entry row and is never returned: y 1000 and
// above stay on row 3. A negative y gives row oben.
TEST(ZielzeileBeiY, SummiertVonDerOberstenZeile)
{
    // Rows 0..4 of heights 100, 200, 300, 400, 500; row 4 is the entry row.
    const std::vector<int> h{100, 200, 300, 400, 500};
    const auto hoehe = [&](int r) { return h[r]; };
    struct Fall {
        int oben;
        double y;
        int zeile;
    };
    const std::vector<Fall> faelle{{0, 0, 0}, {0, 99, 0}, {0, 100, 1}, {0, 299, 1}, {0, 300, 2}, {0, 999, 3},
                                   {0, 1000, 3}, {0, 5000, 3}, {2, 0, 2}, {2, 300, 3}, {2, 2000, 3}, {0, -50, 0}};
    for (const Fall& f : faelle)
        EXPECT_EQ(ZielzeileBeiY(5, f.oben, f.y, hoehe), f.zeile) << f.oben << " " << f.y;
    // One phrase and the entry row: every drop lands on row 0.
    EXPECT_EQ(ZielzeileBeiY(2, 0, 5000, hoehe), 0);
}

// The editor opens only when both row arguments match and the second click comes late enough: 865
// ms is enough and 800 ms is not. A row of -1 never opens it.
TEST(KlickOeffnetEditor, NurEinLangsamerZweiterKlickAufDieselbeZeile)
{
    const QDateTime erster(QDate(2026, 12, 14), QTime(10, 0, 0));
    EXPECT_TRUE(KlickOeffnetEditor(2, 2, erster, erster.addMSecs(1000)));
    EXPECT_TRUE(KlickOeffnetEditor(2, 2, erster, erster.addMSecs(865)));
    EXPECT_FALSE(KlickOeffnetEditor(2, 2, erster, erster.addMSecs(800)));
    EXPECT_FALSE(KlickOeffnetEditor(2, 2, erster, erster.addMSecs(500)));
    EXPECT_FALSE(KlickOeffnetEditor(3, 2, erster, erster.addMSecs(2000)));
    EXPECT_FALSE(KlickOeffnetEditor(2, -1, erster, erster.addMSecs(2000)));
    const QDateTime spaet(QDate(2026, 12, 14), QTime(23, 59, 59, 900));
    // Two clicks 2000 ms apart, with the second one after midnight, do not open the editor.
    EXPECT_FALSE(KlickOeffnetEditor(1, 1, spaet, spaet.addMSecs(2000))); // past midnight
}
}
