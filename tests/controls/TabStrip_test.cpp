/*
 * Checks that the tab strip calls Click with the previous tab index, and only when the tab really
 * changes. It also checks that only the chosen tab's page stays visible. A mouse click on a tab
 * must first take the focus, so a focused text box on the old page runs Validate before Click.
 */
#include <QTabBar>

#include <gtest/gtest.h>

#include "platform/steuerelemente/TabStrip.h"
#include "platform/steuerelemente/TextBox.h"
#include "tests/controls/Eingaben.h"

TEST(TabStrip, ClickMitVorigemTabDurchCodeUndBenutzer)
{
    QWidget fenster;
    fenster.resize(600, 300);
    auto* tab = new TabStrip(QStringLiteral("tabAnsicht"), &fenster);
    tab->setGeometry(0, 0, 600, 300);
    QStringList folge;
    // Click receives the old index and reads the new one from Tab(), so each entry records
    // "old->new".
    tab->Click = [&](int vorher) { folge << QStringLiteral("Click %1->%2").arg(vorher).arg(tab->Tab()); };
    std::vector<QWidget*> seiten;
    for (const char* t : {"Schüler- und Fächerliste", "Probenauswertung", "Notenliste eines Faches"}) {
        const int i = tab->TabHinzufuegen(QString::fromUtf8(t));
        seiten.push_back(new QWidget);
        tab->SeiteSetzen(i, seiten.back());
    }
    auto* box = new TextBox(QStringLiteral("txtPThema"), seiten[0]);
    box->Validate = [&] { folge << QStringLiteral("Validate"); };
    EXPECT_TRUE(folge.isEmpty());
    EXPECT_EQ(tab->Tab(), 0);

    tab->SetTab(1);
    // Setting the tab that is already shown must not call Click again, so only one entry is
    // expected.
    tab->SetTab(1);
    EXPECT_EQ(folge, QStringList({QStringLiteral("Click 0->1")}));
    EXPECT_TRUE(seiten[0]->isHidden());
    EXPECT_FALSE(seiten[1]->isHidden());

    // A click on a tab takes the focus first, so the open edit box commits before.
    tab->SetTab(0);
    ASSERT_TRUE(Aktivieren(fenster));
    box->setFocus(Qt::MouseFocusReason);
    folge.clear();
    // The click is sent to the bar's widget at the centre of tab 2's rectangle, as a user's click
    // would be.
    Klicken(tab->Leiste(), tab->Leiste()->tabRect(2).center());
    EXPECT_EQ(folge, QStringList({QStringLiteral("Validate"), QStringLiteral("Click 0->2")}));
    EXPECT_TRUE(tab->Leiste()->hasFocus());
}
