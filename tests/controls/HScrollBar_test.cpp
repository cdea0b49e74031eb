#include <cstdlib>

#include <gtest/gtest.h>

#include "Eingaben.h"
#include "platform/steuerelemente/HScrollBar.h"
#include "platform/steuerelemente/Tasten.h"

TEST(HScrollBar, ChangeAuchFuerCodeUndBereich)
{
    HScrollBar s(QStringLiteral("ScrollbarB"));
    EXPECT_EQ(s.objectName(), QStringLiteral("ScrollbarB"));
    int aenderungen = 0;
    s.Change = [&] { ++aenderungen; };
    s.SetMax(60);
    s.SetMin(47);
    s.SetValue(53);
    EXPECT_EQ(s.Value(), 53);
    const int vorher = aenderungen;
    s.SetValue(53); // unchanged: no event
    EXPECT_EQ(aenderungen, vorher);
    s.SetMax(50); // the value follows the range, with its event
    EXPECT_EQ(s.Value(), 50);
    EXPECT_EQ(aenderungen, vorher + 1);
    s.SetValue(99);
    EXPECT_EQ(s.Value(), 50);

    // Maximum first, then minimum: a new range anywhere, also one below the old.
    s.SetMax(10);
    s.SetMin(0);
    EXPECT_EQ(s.Min(), 0);
    EXPECT_EQ(s.Max(), 10);
    // A minimum above the maximum leaves it as the only value.
    s.SetMax(5);
    s.SetMin(8);
    EXPECT_EQ(s.Min(), 8);
    EXPECT_EQ(s.Max(), 8);
    EXPECT_EQ(s.Value(), 8);
    // 16-bit range.
    s.SetMax(100000);
    s.SetMin(-100000);
    EXPECT_EQ(s.Max(), 32767);
    EXPECT_EQ(s.Min(), -32768);
}

TEST(HScrollBar, TastenKoennenVerschlucktWerden)
{
    HScrollBar s(QStringLiteral("ScrollbarG"));
    s.SetMax(100);
    s.SetMin(0);
    s.SetValue(50);
    int letzteTaste = 0, letzterShift = -1;
    bool schlucken = true;
    s.KeyDown = [&](int& KeyCode, int Shift) {
        letzteTaste = KeyCode;
        letzterShift = Shift;
        if (schlucken)
            KeyCode = 0;
    };
    TasteDruecken(&s, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(letzteTaste, Taste::Rechts);
    EXPECT_EQ(letzterShift, Umschaltung::Shift);
    EXPECT_EQ(s.Value(), 50);
    schlucken = false;
    TasteDruecken(&s, Qt::Key_Right);
    EXPECT_EQ(std::abs(s.Value() - 50), 1); // the bar's own step of 1
    EXPECT_EQ(s.singleStep(), 1);
    EXPECT_EQ(s.pageStep(), 1);
}
