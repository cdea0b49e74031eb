// The Edit commands by the kind of the focused control, the toolbar's handling of the
// focus, the View entries in step with what is shown, and the Help entries.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>

#include <gtest/gtest.h>

#include "common/Skript.h"
#include "gradebook/Definitionen.h"
#include "mainwindow/MenueBearbeiten.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Einstellungen.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/PictureBox.h"
#include "platform/steuerelemente/TabStrip.h"
#include "platform/steuerelemente/TextBox.h"

namespace {
// Dereferences QApplication::clipboard(), so it needs the running QApplication. Every case below
// sets the clipboard itself before acting, so content left by another test never decides a result.
QClipboard& ablage()
{
    return *QApplication::clipboard();
}

// Returns a 4×3 image filled with one colour. The tests read back only pixel (0,0), so one colour
// per image is enough to tell a cut picture from a pasted one.
QImage bild(Qt::GlobalColor farbe)
{
    QImage b(4, 3, QImage::Format_RGB32);
    b.fill(farbe);
    return b;
}

// One row of the text-box table: the command, the clipboard before and after, the expected text,
// and whether the box's Change callback fired at least once.
struct TextFall {
    const char* was;
    Bearbeitung befehl;
    const char* ablageVorher;
    const char* text;       // afterwards
    const char* ablageDanach;
    bool geaendert;         // Change ran
};

TEST(Bearbeiten, TextfeldWirktAufDieAuswahl)
{
    // All rows start from "Anna Maria" with "Maria" selected. Copy leaves the text alone. Cut
    // leaves "Anna ". Paste of "Eva\r\nZweite" puts in only "Eva", because a single-line box takes
    // the first line, and keeps the clipboard as it was. Paste from an empty clipboard still
    // deletes the selection and fires Change.
    const TextFall faelle[] = {
        {"Kopieren", Bearbeitung::Kopieren, "vorher", "Anna Maria", "Maria", false},
        {"Ausschneiden", Bearbeitung::Ausschneiden, "vorher", "Anna ", "Maria", true},
        {"Einfügen: nur die erste Zeile", Bearbeitung::Einfuegen, "Eva\r\nZweite", "Anna Eva", "Eva\r\nZweite", true},
        {"Einfügen ohne Text in der Ablage", Bearbeitung::Einfuegen, "", "Anna ", "", true},
    };
    for (const TextFall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // A fresh box for each row, so the selection, the text and the Change counter never carry
        // over from the row before.
        TextBox box(QStringLiteral("txtTest"));
        box.SetText(QStringLiteral("Anna Maria"));
        // Start 5 with length 5 covers characters 5 to 9 of "Anna Maria", which is "Maria".
        box.SetSelStart(5);
        box.SetSelLength(5);
        int aenderungen = 0;
        box.Change = [&] { ++aenderungen; };
        ablage().setText(QString::fromUtf8(fall.ablageVorher));
        BearbeitungAusfuehren(box.Editor(), fall.befehl);
        EXPECT_EQ(box.Text(), QString::fromUtf8(fall.text));
        EXPECT_EQ(ablage().text(), QString::fromUtf8(fall.ablageDanach));
        // Only whether Change ran matters, not how often, hence the comparison with > 0.
        EXPECT_EQ(aenderungen > 0, fall.geaendert);
    }

    // Nothing selected: Copy puts an empty text on the clipboard.
    TextBox box(QStringLiteral("txtTest"));
    box.SetText(QStringLiteral("Anna"));
    ablage().setText(QStringLiteral("vorher"));
    BearbeitungAusfuehren(box.Editor(), Bearbeitung::Kopieren);
    // With an empty selection, Copy overwrites "vorher" with an empty text rather than leaving the
    // clipboard alone.
    EXPECT_EQ(ablage().text(), QString());

    // A multi-line box takes every line.
    TextBox mehr(QStringLiteral("txtMehr"), nullptr, TextBox::Art::Mehrzeilig);
    // The Mehrzeilig kind keeps the "\r\n" and the second line, unlike the single-line paste
    // above.
    ablage().setText(QStringLiteral("eins\r\nzwei"));
    BearbeitungAusfuehren(mehr.Editor(), Bearbeitung::Einfuegen);
    EXPECT_EQ(mehr.Text(), QStringLiteral("eins\r\nzwei"));
}

TEST(Bearbeiten, KombifeldWirktAufDenGanzenText)
{
    ComboBox box(QStringLiteral("cbTest"));
    box.AddItem(QStringLiteral("5a"));
    box.SetListIndex(0);
    int aenderungen = 0;
    box.Change = [&] { ++aenderungen; };
    QLineEdit* feld = box.lineEdit();
    // Only "5" is selected, yet Copy below yields "5a", because combo boxes act on their whole
    // text.
    feld->setSelection(0, 1); // the selection does not matter

    BearbeitungAusfuehren(feld, Bearbeitung::Kopieren);
    EXPECT_EQ(ablage().text(), QStringLiteral("5a"));
    ablage().setText(QStringLiteral("6b Deutsch"));
    // The command is given the ComboBox itself here and its line edit elsewhere; both reach the
    // same text. "6b Deutsch" is no item, so the list index drops to -1.
    BearbeitungAusfuehren(&box, Bearbeitung::Einfuegen);
    EXPECT_EQ(box.Text(), QStringLiteral("6b Deutsch"));
    EXPECT_EQ(box.ListIndex(), -1);
    // Cut clears the whole text and puts it on the clipboard. With the paste that makes two Change
    // calls; Copy adds none.
    BearbeitungAusfuehren(feld, Bearbeitung::Ausschneiden);
    EXPECT_EQ(box.Text(), QString());
    EXPECT_EQ(ablage().text(), QStringLiteral("6b Deutsch"));
    EXPECT_EQ(aenderungen, 2);

    // A list-only box chooses the entry equal to the pasted text and takes nothing else.
    ComboBox liste(QStringLiteral("cbListe"), nullptr, ComboBox::Art::NurListe);
    liste.AddItem(QStringLiteral("1. Halbjahr"));
    liste.AddItem(QStringLiteral("2. Halbjahr"));
    liste.SetListIndex(0);
    ablage().setText(QStringLiteral("2. Halbjahr"));
    // "2. Halbjahr" equals item 1, so that item is chosen. "3. Halbjahr" matches nothing, so index
    // 1 stays. Cut then only copies: the clipboard changes from "3. Halbjahr" to the current entry
    // and the index stays 1.
    BearbeitungAusfuehren(&liste, Bearbeitung::Einfuegen);
    EXPECT_EQ(liste.ListIndex(), 1);
    ablage().setText(QStringLiteral("3. Halbjahr"));
    BearbeitungAusfuehren(&liste, Bearbeitung::Einfuegen);
    EXPECT_EQ(liste.ListIndex(), 1);
    BearbeitungAusfuehren(&liste, Bearbeitung::Ausschneiden);
    EXPECT_EQ(liste.ListIndex(), 1);
    EXPECT_EQ(ablage().text(), QStringLiteral("2. Halbjahr"));
}

TEST(Bearbeiten, BildfeldWirktAufDasBild)
{
    PictureBox box(QStringLiteral("picTest"));
    box.SetPicture(bild(Qt::red));
    // Cut moves the picture to the clipboard as an image and leaves the box empty.
    BearbeitungAusfuehren(&box, Bearbeitung::Ausschneiden);
    EXPECT_TRUE(box.Picture().isNull());
    EXPECT_EQ(ablage().image().pixelColor(0, 0), QColor(Qt::red));
    ablage().setImage(bild(Qt::blue));
    BearbeitungAusfuehren(&box, Bearbeitung::Einfuegen);
    EXPECT_EQ(box.Picture().pixelColor(0, 0), QColor(Qt::blue));
    ablage().setText(QStringLiteral("kein Bild"));
    // The clipboard holds only text, yet the picture is replaced by a null one: paste takes the
    // clipboard's image even when there is none.
    BearbeitungAusfuehren(&box, Bearbeitung::Einfuegen);
    EXPECT_TRUE(box.Picture().isNull());
}

TEST(Bearbeiten, TabellenUndAnderesBleibenUnberuehrt)
{
    Grid tabelle(QStringLiteral("tblTest"));
    QCheckBox haken;
    // A grid, a plain checkbox and nullptr (no focused widget) must leave the clipboard untouched
    // for all three commands.
    for (QWidget* w : std::initializer_list<QWidget*>{&tabelle, &haken, nullptr}) {
        for (Bearbeitung b : {Bearbeitung::Kopieren, Bearbeitung::Ausschneiden, Bearbeitung::Einfuegen}) {
            ablage().setText(QStringLiteral("vorher"));
            BearbeitungAusfuehren(w, b);
            EXPECT_EQ(ablage().text(), QStringLiteral("vorher"));
        }
    }
}

TEST(Bearbeiten, KuerzelErreichenDasMenueAuchAusEinemKombifeld)
{
    QMainWindow fenster;
    auto* einfuegen = new QAction(&fenster);
    einfuegen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    fenster.addAction(einfuegen);
    auto* box = new ComboBox(QStringLiteral("cbTest"), &fenster);
    fenster.setCentralWidget(box);

    auto ueberschrieben = [&] {
        QKeyEvent e(QEvent::ShortcutOverride, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QApplication::sendEvent(box->lineEdit(), &e);
        // An accepted ShortcutOverride means the focused widget claims Ctrl+V for itself, so the
        // window's action shortcut would not fire.
        return e.isAccepted();
    };
    EXPECT_TRUE(ueberschrieben()); // Qt's line edit keeps the key to itself
    // Once the action list is registered, the line edit inside the combo box no longer claims the
    // key, so Ctrl+V reaches the menu action.
    BearbeitungsKuerzelEinrichten(&fenster, {einfuegen});
    EXPECT_FALSE(ueberschrieben());
}

// Each test gets a fresh main window. SetUp resets the tables, stores ErstesMal as "nein" and lets
// Main() create Hauptfenster. TearDown deletes it and resets the tables again.
class MenueWeitere : public ::testing::Test {
protected:
    void SetUp() override
    {
        DefinitionenZuruecksetzen();
        SaveSetting(QStringLiteral("ErstesMal"), QStringLiteral("nein"));
        Main();
        f = Hauptfenster;
    }
    void TearDown() override
    {
        delete Hauptfenster;
        DefinitionenZuruecksetzen();
    }
    // Only a copy of Hauptfenster and not an owner; it dangles after TearDown until the next
    // SetUp.
    frmMain* f = nullptr;
};

TEST_F(MenueWeitere, WerkzeugleisteUebernimmtVorDenDateibefehlenDieEingabe)
{
    f->tabAnsicht->SetTab(4);
    // Activating the window and processing events lets the focus request take effect; the ASSERT
    // stops the test if the box did not get the focus.
    QApplication::setActiveWindow(f);
    TextBox& box = *f->txtBVorname;
    box.Editor()->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(box.Editor()->hasFocus());
    int uebernommen = 0;
    // Counts how often the toolbar commits the box's edit.
    box.Validate = [&] { ++uebernommen; };
    box.SetText(QStringLiteral("Anna"));
    box.SetSelStart(0);
    // Selects "An" of "Anna".
    box.SetSelLength(2);

    // Copy and Paste act on the box and leave the focus there.
    f->tbToolBar_ButtonClick(QStringLiteral("Copy"));
    EXPECT_EQ(ablage().text(), QStringLiteral("An"));
    ablage().setText(QStringLiteral("Jo"));
    // "Jo" replaces the selected "An", which gives "Jona". The menu entry acts like the toolbar:
    // the focus stays in the box and nothing is committed.
    f->mnuEditPaste->trigger();
    EXPECT_EQ(box.Text(), QStringLiteral("Jona"));
    EXPECT_TRUE(box.Editor()->hasFocus());
    EXPECT_EQ(uebernommen, 0);

    // Save commits the edit once, then asks for a name.
    DialogSkript dialoge;
    // The name dialog that Save opens is cancelled, and PruefeAlleGezeigt checks that it did
    // appear. Save commits the edit once before it asks, and leaves the focus on the tab strip.
    dialoge.Abbrechen();
    f->tbToolBar_ButtonClick(QStringLiteral("Save"));
    dialoge.PruefeAlleGezeigt();
    EXPECT_EQ(uebernommen, 1);
    EXPECT_TRUE(f->tabAnsicht->Leiste()->hasFocus());

    // With the tab strip focused nothing is pasted anywhere.
    ablage().setText(QStringLiteral("Eva"));
    // The tab bar is no edit control, so Paste changes nothing and the box keeps "Jona".
    f->mnuEditPaste->trigger();
    EXPECT_EQ(box.Text(), QStringLiteral("Jona"));
}

TEST_F(MenueWeitere, AnsichtHaeltHakenUndAnzeigeGleich)
{
    for (QAction* eintrag : {f->mnuViewToolbar, f->mnuViewStatusBar}) {
        // Pairs each View entry with the bar it shows or hides.
        QWidget* leiste = eintrag == f->mnuViewToolbar ? static_cast<QWidget*>(f->tbToolBar) : f->sbStatusBar;
        SCOPED_TRACE(eintrag->objectName().toStdString());
        // Both entries start checked. Each trigger must flip the check mark and the bar's
        // visibility together.
        ASSERT_TRUE(eintrag->isChecked());
        eintrag->trigger();
        EXPECT_FALSE(eintrag->isChecked());
        EXPECT_TRUE(leiste->isHidden());
        eintrag->trigger();
        EXPECT_TRUE(eintrag->isChecked());
        EXPECT_FALSE(leiste->isHidden());
    }

    // The Passbild checkbox and its menu entry stay in step whichever of the two is used.
    ASSERT_FALSE(f->cbPassbild->isChecked());
    f->mnuViewPassbild->trigger();
    EXPECT_TRUE(f->cbPassbild->isChecked());
    EXPECT_TRUE(f->mnuViewPassbild->isChecked());
    f->cbPassbild->click();
    EXPECT_FALSE(f->cbPassbild->isChecked());
    EXPECT_FALSE(f->mnuViewPassbild->isChecked());
}

TEST_F(MenueWeitere, HilfeIstNochNichtVerfuegbarInfoSchon)
{
    const QString hilfe = QStringLiteral("Die Hilfefunktion ist noch nicht verfügbar!");
    MeldungsSkript meldungen;
    // Contents and Search each show the same information message under the window title; the title
    // is checked as non-empty below so that the match means something.
    meldungen.Erwarte(hilfe, Antwort::OK, f->windowTitle());
    meldungen.Erwarte(hilfe, Antwort::OK, f->windowTitle());
    f->mnuHelpContents->trigger();
    f->mnuHelpSearchForHelpOn->trigger();
    meldungen.PruefeAlleGezeigt();
    // Checks the count before indexing into Gezeigt().
    ASSERT_EQ(meldungen.Gezeigt().size(), 2u);
    EXPECT_TRUE(meldungen.Gezeigt()[0].information);
    EXPECT_TRUE(meldungen.Gezeigt()[1].information);
    EXPECT_FALSE(f->windowTitle().isEmpty());

    DialogSkript dialoge;
    // The about dialog must be modal and owned by the main window. Accepting it ends the modal
    // loop so that trigger() returns.
    dialoge.Modal(QStringLiteral("frmAbout"), [&](QDialog& d) {
        EXPECT_EQ(d.parentWidget(), f);
        d.accept();
    });
    f->mnuHelpAbout->trigger();
}

} // namespace
