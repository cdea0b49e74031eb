// The student-list buttons' tool tips, and the window that owns a message box.
#include <QPushButton>
#include <QApplication>

#include <gtest/gtest.h>

#include "common/Skript.h"
#include "gradebook/Definitionen.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Einstellungen.h"
#include "platform/Meldung.h"

namespace {

class Knopfhinweise : public ::testing::Test {
protected:
    void SetUp() override { DefinitionenZuruecksetzen(); }
    void TearDown() override
    {
        delete Hauptfenster;
        DefinitionenZuruecksetzen();
    }
};

TEST_F(Knopfhinweise, KnopfHinweiseUndBesitzerDerMeldungen)
{
    SaveSetting(QStringLiteral("ErstesMal"), QStringLiteral("nein"));
    SaveSetting(QStringLiteral("AutoDatei"), QStringLiteral("Unbenannt"));
    MeldungsSkript meldungen;
    Main();
    frmMain& f = *Hauptfenster;
    EXPECT_EQ(f.btSNeueKlasse->toolTip(),
              QStringLiteral("Um eine neue Klasse anzulegen, den Namen in die Combobox eintragen und Enter drücken"));
    EXPECT_EQ(f.btSAlteKlassen->toolTip(), QStringLiteral("Übernahme von Schülern aus Klassen früherer Jahrgänge"));

    // With no window active (at start, after a dialog closed) the main window owns the box.
    ASSERT_TRUE(f.isVisible());
    EXPECT_EQ(MeldungsEltern(), &f);
}


} // namespace
