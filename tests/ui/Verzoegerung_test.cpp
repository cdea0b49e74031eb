// The deferred commit: countdowns armed by the edit boxes and the tick that runs the
// commits. The tick function is driven directly; nothing waits for the timer.
#include <vector>

#include <gtest/gtest.h>

#include "gradebook/Definitionen.h"
#include "gradebook/FktSpeziell.h"
#include "mainwindow/Start.h"
#include "mainwindow/Verzoegerung.h"
#include "mainwindow/frmMain.h"
#include "platform/Einstellungen.h"
#include "platform/steuerelemente/TextBox.h"

namespace {
// Runs n ticks and returns the slots whose commit ran, in order.
std::vector<int> ticken(int n)
{
    std::vector<int> gelaufen;
    for (int i = 0; i < n; ++i)
        ZaehlerTick([&](int slot) { gelaufen.push_back(slot); });
    return gelaufen;
}

class Verzoegerung : public ::testing::Test {
protected:
    void SetUp() override
    {
        DefinitionenZuruecksetzen();
        ValidateZaehler.fill(-1);
    }
};

TEST_F(Verzoegerung, GespannterZaehlerUebernimmtNachSeinenTicksGenauEinmal)
{
    struct Fall {
        int slot;
        int ticks;
    };
    for (const Fall& fall : {Fall{1, 4}, Fall{6, 4}, Fall{7, 4}, Fall{8, 6}, Fall{11, 6}, Fall{12, 2}}) {
        SCOPED_TRACE(fall.slot);
        ZaehlerSpannen(fall.slot);
        EXPECT_TRUE(ticken(fall.ticks - 1).empty());
        EXPECT_EQ(ticken(1), std::vector<int>{fall.slot});
        EXPECT_TRUE(ticken(3).empty());
        EXPECT_EQ(ValidateZaehler[fall.slot], -1);
    }
}

TEST_F(Verzoegerung, ErneuteAenderungStartetDenZaehlerNeu)
{
    ZaehlerSpannen(10);
    EXPECT_TRUE(ticken(2).empty());
    ZaehlerSpannen(10);
    EXPECT_TRUE(ticken(5).empty());
    EXPECT_EQ(ticken(1), std::vector<int>{10});
}

TEST_F(Verzoegerung, ZaehlerAufNullUebernimmtNie)
{
    ZaehlerSpannen(8);
    ticken(2);
    ValidateZaehler[8] = 0;
    EXPECT_TRUE(ticken(10).empty());
}

TEST_F(Verzoegerung, GleichzeitigAblaufendeZaehlerInAufsteigenderFolge)
{
    ZaehlerSpannen(11);
    ticken(2);
    ZaehlerSpannen(2);
    ZaehlerSpannen(7);
    EXPECT_EQ(ticken(4), (std::vector<int>{2, 7, 11}));
}

TEST_F(Verzoegerung, NachDemNeufuellenUebernimmtDerTimerNichts)
{
    SaveSetting(QStringLiteral("ErstesMal"), QStringLiteral("nein"));
    Main();
    frmMain& f = *Hauptfenster;
    f.txtEingabe->SetText(QStringLiteral("12"));
    f.txtNGrenze[3]->SetText(QStringLiteral("7\t5"));
    f.txtBVorname->SetText(QStringLiteral("Anna"));
    f.txtSEingabe->SetText(QStringLiteral("Berg"));
    EXPECT_EQ(ValidateZaehler[8], 6);
    EXPECT_EQ(ValidateZaehler[5], 4);
    EXPECT_EQ(ValidateZaehler[12], 2);
    EXPECT_LE(ValidateZaehler[9], 0); // the student table never arms (a table fill leaves it at 0)
    EXPECT_EQ(f.txtNGrenze[3]->Text(), QStringLiteral("7 5"));

    // What a table filler does; then ten ticks must leave every slot at rest.
    ValidateZaehlerZuruecksetzen();
    int gelaufen = 0;
    for (int i = 0; i < 10; ++i) {
        f.timTimer_Timer();
        for (int slot = 1; slot <= 12; ++slot)
            gelaufen += ValidateZaehler[slot] == 0 ? 1 : 0;
    }
    EXPECT_EQ(gelaufen, 0);
    for (int slot = 1; slot <= 12; ++slot)
        EXPECT_EQ(ValidateZaehler[slot], -1) << slot;
    delete Hauptfenster;
}
} // namespace
