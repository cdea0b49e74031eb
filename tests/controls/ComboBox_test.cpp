#include <gtest/gtest.h>

#include "platform/steuerelemente/ComboBox.h"
#include "tests/controls/Eingaben.h"

TEST(ComboBox, WahlDurchCodeKlicktNurBeiAenderung)
{
    ComboBox cb(QStringLiteral("cbPProbe"), nullptr, ComboBox::Art::NurListe);
    int klicks = 0;
    int aenderungen = 0;
    cb.Click = [&] { ++klicks; };
    cb.Change = [&] { ++aenderungen; };
    cb.AddItem(QStringLiteral("1. Probe"));
    cb.AddItem(QStringLiteral("2. Probe"));
    EXPECT_EQ(cb.ListIndex(), -1);
    EXPECT_EQ(cb.Text(), QString());
    cb.SetListIndex(1);
    cb.SetListIndex(1);
    EXPECT_EQ(klicks, 1);
    EXPECT_EQ(cb.Text(), QStringLiteral("2. Probe"));
    cb.Clear();
    cb.AddItem(QStringLiteral("3. Probe"));
    EXPECT_EQ(cb.ListIndex(), -1);
    EXPECT_EQ(klicks, 1);
    EXPECT_EQ(aenderungen, 0);
}

TEST(ComboBox, SortiertMitItemDataUndNewIndex)
{
    ComboBox cb(QStringLiteral("cbN2Name"), nullptr, ComboBox::Art::Eingabe, true);
    const char* namen[] = {"Meier", "bauer", "Öztürk", "Adam"};
    const int erwartet[] = {0, 0, 2, 0};
    for (int i = 0; i < 4; ++i) {
        cb.AddItem(QString::fromUtf8(namen[i]));
        EXPECT_EQ(cb.NewIndex(), erwartet[i]);
        cb.SetItemData(cb.NewIndex(), 10000 + i);
        if (i == 1)
            cb.SetListIndex(0); // bauer
    }
    EXPECT_EQ(cb.ListIndex(), 1); // still bauer, moved down by Adam
    EXPECT_EQ(cb.Text(), QStringLiteral("bauer"));
    QStringList liste;
    for (int i = 0; i < cb.ListCount(); ++i)
        liste << cb.List(i) + QLatin1Char('=') + QString::number(cb.ItemData(i));
    EXPECT_EQ(liste, QStringList({QStringLiteral("Adam=10003"), QStringLiteral("bauer=10001"),
                                  QStringLiteral("Meier=10000"), QString::fromUtf8("Öztürk=10002")}));
}

TEST(ComboBox, GetippterTextIstKeineWahlUndReturnWaehltNichts)
{
    QWidget fenster;
    auto* cb = new ComboBox(QStringLiteral("cbSKlasse"), &fenster, ComboBox::Art::Eingabe, true);
    auto* anderes = new QWidget(&fenster);
    anderes->setFocusPolicy(Qt::StrongFocus);
    cb->AddItem(QStringLiteral("5a"));
    cb->AddItem(QStringLiteral("6b"));
    cb->SetListIndex(0);
    int klicks = 0;
    int aenderungen = 0;
    int validiert = 0;
    QList<int> tasten;
    cb->Click = [&] { ++klicks; };
    cb->Change = [&] { ++aenderungen; };
    cb->Validate = [&] { ++validiert; };
    cb->KeyDown = [&](int& k, int) { tasten << k; };
    ASSERT_TRUE(Aktivieren(fenster));
    cb->setFocus(Qt::MouseFocusReason);
    cb->SetSelStart(0);
    cb->SetSelLength(2);
    Tippen(QStringLiteral("5A"));
    EXPECT_EQ(cb->ListIndex(), -1);
    EXPECT_EQ(aenderungen, 2);
    TasteDruecken(cb, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(tasten.last(), 13);
    EXPECT_EQ(cb->ListIndex(), -1);
    EXPECT_EQ(cb->Text(), QStringLiteral("5A"));
    EXPECT_EQ(cb->ListCount(), 2);
    EXPECT_EQ(klicks, 0);
    // Choosing the typed text's entry by code is a change of the choice.
    cb->SetListIndex(0);
    EXPECT_EQ(klicks, 1);
    EXPECT_EQ(cb->Text(), QStringLiteral("5a"));
    anderes->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(validiert, 1);
}

TEST(ComboBox, WahlDesBenutzersKlickt)
{
    QWidget fenster;
    auto* cb = new ComboBox(QStringLiteral("cbPSortierung"), &fenster, ComboBox::Art::NurListe);
    for (const char* t : {"nach Namen", "nach Vornamen", "nach Punkten"})
        cb->AddItem(QString::fromUtf8(t));
    cb->SetListIndex(0);
    int klicks = 0;
    cb->Click = [&] { ++klicks; };
    ASSERT_TRUE(Aktivieren(fenster));
    cb->setFocus();
    TasteDruecken(cb, Qt::Key_Down);
    EXPECT_EQ(klicks, 1);
    EXPECT_EQ(cb->ListIndex(), 1);
    EXPECT_EQ(cb->Text(), QStringLiteral("nach Vornamen"));
}
