/*
 * Tests which choices in the ComboBox raise Click, Change and Validate, whether they are made by
 * code, by keys or by typing, and how sorted boxes place entries together with their item data.
 * Filling a box at once with AddItems is checked against adding entries one by one with AddItem
 * and SetItemData(NewIndex()). The check runs on chosen cases of case, umlauts and repeats and on
 * 600 generated names, comparing text=data lists so that order and data are checked together.
 */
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
    // Adding entries chooses none of them, so the box starts with index -1 and empty text.
    EXPECT_EQ(cb.ListIndex(), -1);
    EXPECT_EQ(cb.Text(), QString());
    cb.SetListIndex(1);
    // The second call chooses the entry already chosen, so Click stays at 1: only a change of
    // ListIndex raises it, and choosing by code raises no Change here.
    cb.SetListIndex(1);
    EXPECT_EQ(klicks, 1);
    EXPECT_EQ(cb.Text(), QStringLiteral("2. Probe"));
    // Clear leaves no choice, and an entry added afterwards is not chosen by itself, so ListIndex
    // is -1 again without a Click.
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
        // Traced with case ignored and Ö placed with O: Meier lands at 0, bauer before it at 0,
        // Öztürk after Meier at 2, and Adam before all at 0.
        EXPECT_EQ(cb.NewIndex(), erwartet[i]);
        // The data goes to NewIndex, the entry just added, so each name keeps its 10000+i wherever
        // later entries push it.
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
    // Typing 5A over the selected 5a raises Change once per key (2) and leaves no choice, although
    // 5A differs from the entry only in case.
    Tippen(QStringLiteral("5A"));
    EXPECT_EQ(cb->ListIndex(), -1);
    EXPECT_EQ(aenderungen, 2);
    // Return reaches KeyDown as 13 but neither chooses an entry for the typed text nor adds it to
    // the list.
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
    // Leaving the box by Tab raises Validate once.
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
    // A key from the user that moves the choice from 0 to 1 raises Click.
    TasteDruecken(cb, Qt::Key_Down);
    EXPECT_EQ(klicks, 1);
    EXPECT_EQ(cb->ListIndex(), 1);
    EXPECT_EQ(cb->Text(), QStringLiteral("nach Vornamen"));
}

namespace {
// Lists each entry as text=data, so one comparison checks both order and item data.
QStringList Eintraege(const ComboBox& cb)
{
    QStringList liste;
    for (int i = 0; i < cb.ListCount(); ++i)
        liste << cb.List(i) + QLatin1Char('=') + QString::number(cb.ItemData(i));
    return liste;
}

// Builds the list from UTF-8 literals, so umlauts and ß reach the box as written.
QStringList Texte(std::initializer_list<const char*> texte)
{
    QStringList liste;
    for (const char* t : texte)
        liste << QString::fromUtf8(t);
    return liste;
}
}

// Filling at once ends as filling entry by entry (AddItem, then SetItemData(NewIndex()))
// does: the same order (equal names in the order they came, case and umlauts by the
// locale), item data, choice, typed text and NewIndex; and neither raises Click or Change.
TEST(ComboBox, AufEinmalGefuelltWieEinzeln)
{
    struct Fall {
        const char* name;
        bool sortiert;
        QStringList vorher;
        int gewaehlt;      // chosen among `vorher` before the fill (-1: none)
        const char* getippt; // typed into the box before the fill (nullptr: nothing)
        QStringList neu;
    };
    // The cases are names that differ only in case, umlauts and ß next to plain spellings, exact
    // repeats, and class names with spaces, leading zeros or an empty string. They also fill boxes
    // that already hold a choice or typed text, and one unsorted box.
    const Fall faelle[] = {
        {"gleiche Namen in anderer Schreibung", true, {}, -1, nullptr,
         Texte({"müller Anna", "Müller Anna", "MÜLLER ANNA", "Müller anna", "Muller Anna", "Mueller Anna"})},
        {"Umlaute und ß", true, {}, -1, nullptr,
         Texte({"Özdemir", "Oz", "Ozean", "Öl", "Ol", "oel", "Muß", "Muss", "Mus", "Äpfel", "Apfel", "apfel", "Zoë", "Zoe"})},
        {"gleiche Texte", true, {}, -1, nullptr, Texte({"Zorn Max", "Adler Eva", "Zorn Max", "Zorn Max", "adler Eva", "Adler Eva"})},
        {"Klassen", true, {}, -1, nullptr, Texte({"5a", "10b", "5A", "6b", "11", "5a ", "Ka", " 5a", "", "5-a", "5a", "05a"})},
        {"in eine Liste mit Wahl", true, Texte({"Berg Tim", "Kern Udo", "zorn Max"}), 1, nullptr,
         Texte({"Kern Udo", "Adler Eva", "kern udo", "Zorn Max", "Berg Tim", "Ärger Olaf", "Zzz", "Kern Udo"})},
        {"in eine Liste mit getipptem Text", true, Texte({"6b", "5a"}), -1, "7c", Texte({"5a", "7c", "10a", "6B"})},
        {"ungeordnet", false, Texte({"b", "a"}), 0, nullptr, Texte({"Z", "a", "A", "ä"})},
    };
    for (const Fall& fall : faelle) {
        for (const ComboBox::Art art : {ComboBox::Art::Eingabe, ComboBox::Art::NurListe}) {
            SCOPED_TRACE(std::string(fall.name) + (art == ComboBox::Art::Eingabe ? " (Eingabe)" : " (NurListe)"));
            ComboBox einzeln(QStringLiteral("cbN2Name"), nullptr, art, fall.sortiert);
            ComboBox aufEinmal(QStringLiteral("cbN2Name"), nullptr, art, fall.sortiert);
            // Both boxes are prepared alike; the old entries get data -1, so they stay apart from
            // the new ones, numbered from 100.
            for (ComboBox* cb : {&einzeln, &aufEinmal}) {
                for (const QString& t : fall.vorher) {
                    cb->AddItem(t);
                    cb->SetItemData(cb->NewIndex(), -1);
                }
                cb->SetListIndex(fall.gewaehlt);
                // Only the Eingabe box takes typed text; the NurListe run goes without it.
                if (fall.getippt && art == ComboBox::Art::Eingabe)
                    cb->SetText(QString::fromUtf8(fall.getippt));
            }
            // The counters are attached after the preparation, so only events raised by AddItems
            // count.
            int ereignisse = 0;
            aufEinmal.Click = [&] { ++ereignisse; };
            aufEinmal.Change = [&] { ++ereignisse; };
            QList<int> daten;
            for (int k = 0; k < fall.neu.size(); ++k) {
                einzeln.AddItem(fall.neu[k]);
                einzeln.SetItemData(einzeln.NewIndex(), 100 + k);
                daten << 100 + k;
            }
            aufEinmal.AddItems(fall.neu, daten);

            EXPECT_EQ(Eintraege(aufEinmal), Eintraege(einzeln));
            EXPECT_EQ(aufEinmal.ListIndex(), einzeln.ListIndex());
            EXPECT_EQ(aufEinmal.currentIndex(), einzeln.currentIndex());
            EXPECT_EQ(aufEinmal.Text(), einzeln.Text());
            EXPECT_EQ(aufEinmal.NewIndex(), einzeln.NewIndex());
            EXPECT_EQ(ereignisse, 0);
        }
    }
}

// Equal names stay in the order they came, whatever their case; a chosen entry stays
// chosen.
TEST(ComboBox, GleicheNamenInIhrerReihenfolge)
{
    ComboBox cb(QStringLiteral("cbN2Name"), nullptr, ComboBox::Art::Eingabe, true);
    cb.AddItem(QStringLiteral("Zorn Max"));
    cb.SetItemData(0, 1);
    cb.SetListIndex(0);
    // Traced: Adler Eva sorts first, and Ozil comes before Özil although it came later, so an
    // umlaut does not make an equal name. The four Zorn Max spellings keep their arrival order,
    // with the existing one (data 1) first.
    cb.AddItems(Texte({"zorn max", "Adler Eva", "ZORN MAX", "Zorn Max", "Özil Mesut", "Ozil Mesut"}), {2, 3, 4, 5, 6, 7});
    EXPECT_EQ(Eintraege(cb), Texte({"Adler Eva=3", "Ozil Mesut=7", "Özil Mesut=6", "Zorn Max=1", "zorn max=2",
                                    "ZORN MAX=4", "Zorn Max=5"}));
    // The chosen Zorn Max moved from 0 to 3, behind Adler, Ozil and Özil.
    EXPECT_EQ(cb.ListIndex(), 3);
    EXPECT_EQ(cb.ItemData(cb.ListIndex()), 1);
    EXPECT_EQ(cb.Text(), QStringLiteral("Zorn Max"));
    // NewIndex is 1, where Ozil Mesut, the last text passed, landed.
    EXPECT_EQ(cb.NewIndex(), 1);
}

// Many names with repeats in every case, against entry by entry.
TEST(ComboBox, VieleNamenAufEinmalWieEinzeln)
{
    const QStringList teile = Texte({"Müller", "müller", "MÜLLER", "Muller", "Mueller", "Öz", "Oz", "oz", "Äbi",
                                     "Abi", "de Vries", "De Vries", "von Berg", "Zoë", "Zoe", "Muß", "Muss"});
    QStringList namen;
    QList<int> daten;
    // A fixed seed with unsigned wraparound gives the same 600 names on every run. The 17 parts
    // make only 289 pairs, so many names repeat, some in other spellings.
    uint32_t z = 12345;
    for (int i = 0; i < 600; ++i) {
        z = z * 1103515245u + 12345u;
        namen << teile[(z >> 8) % teile.size()] + QLatin1Char(' ') + teile[(z >> 20) % teile.size()];
        daten << i;
    }
    ComboBox einzeln(QStringLiteral("cbN2Name"), nullptr, ComboBox::Art::Eingabe, true);
    ComboBox aufEinmal(QStringLiteral("cbN2Name"), nullptr, ComboBox::Art::Eingabe, true);
    for (int i = 0; i < namen.size(); ++i) {
        einzeln.AddItem(namen[i]);
        einzeln.SetItemData(einzeln.NewIndex(), daten[i]);
    }
    aufEinmal.AddItems(namen, daten);
    EXPECT_EQ(Eintraege(aufEinmal), Eintraege(einzeln));
    EXPECT_EQ(aufEinmal.NewIndex(), einzeln.NewIndex());
}
