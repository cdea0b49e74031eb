// The options dialog driven through its real widgets, message boxes scripted.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "common/Skript.h"
#include "controls/Eingaben.h"
#include "gradebook/DatenbankParameter.h"
#include "gradebook/Definitionen.h"
#include "gradebook/Parameterdatei.h"
#include "grading/optionen/dlgOptions.h"
#include "mainwindow/MenueZiele.h"
#include "platform/Einstellungen.h"
#include "platform/Programmordner.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/HScrollBar.h"
#include "platform/steuerelemente/TabStrip.h"
#include "platform/steuerelemente/TextBox.h"
#include "platform/steuerelemente/Twips.h"

namespace {
// The tests read and rewrite this file on disk, so it holds the real parameter file between tests.
QString iniPfad()
{
    return ProgrammDatei(QStringLiteral("Leistungskontor.ini"));
}

QByteArray iniBytes()
{
    QFile f(iniPfad());
    // A file that cannot be opened yields a fixed marker, so it never compares equal to an empty
    // file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nicht lesbar>");
}

void klicken(QWidget* w)
{
    // Clicks at the widget's centre in its own coordinates.
    Klicken(w, w->rect().center());
}

class OptionenDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order matters: defaults first, then the file's values override them.
        DefinitionenZuruecksetzen();
        ParameterVorbelegen();
        ParameterDateiLesen(); // the shipped file, scale 6
        EreignisseAktiv = true;
    }

    // Opens the dialog as Extras > Optionen does; the step drives it and closes it.
    void zeigen(const std::function<void(dlgOptions&)>& schritt)
    {
        // The script is registered before OptionenZeigen because the dialog is modal and the step
        // has to run inside its event loop; PruefeAlleGezeigt fails the test if the dialog never
        // appeared.
        DialogSkript dialoge;
        dialoge.Modal(QStringLiteral("dlgOptions"), [&](QDialog& d) {
            auto& dlg = static_cast<dlgOptions&>(d);
            if (!Aktivieren(dlg)) {
                ADD_FAILURE() << "Dialog nicht aktiv";
                // Rejecting ends the modal loop, so a dialog that cannot be activated does not
                // hang the test.
                dlg.reject();
                return;
            }
            // The step must close the dialog itself, through Abbrechen, OK or Esc.
            schritt(dlg);
        });
        OptionenZeigen();
        dialoge.PruefeAlleGezeigt();
    }
};
}

TEST_F(OptionenDialog, AufbauUndFuellung)
{
    // Set before opening so the dialog is filled from these values; the box index is one less than
    // the Parameter index, so label 13 lands in box 12.
    Parameter.Probenbezeichnung[13] = QStringLiteral("Klausur");
    Parameter.Halbjahreswechsel = QStringLiteral("1.3.");
    // Computing the boundary grades enables the point gap, and not taking them into account
    // disables the grade gap.
    Parameter.GrenznotenBerechnen = true;
    Parameter.GrenznotenBeruecksichtigen = false;
    Parameter.GrenznotenNotenAbstand = 0.3f;
    // Method "2" checks radio button 1, one less than the method number; 1.5f and 0.3f appear with
    // a decimal comma.
    Parameter.NotenberechnenMethode = QStringLiteral("2");
    Parameter.GewichtungE = 1.5f;
    zeigen([](dlgOptions& dlg) {
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Optionen"));
        EXPECT_EQ(dlg.tabOptions->Tab(), 1);
        ASSERT_EQ(dlg.tabOptions->Tabs(), 5);
        EXPECT_EQ(dlg.tabOptions->TabCaption(2), QStringLiteral("&Tabellen-Verteilung"));
        EXPECT_EQ(dlg.width(), TwipsZuPixel(9045)); // the client area
        EXPECT_EQ(dlg.height(), TwipsZuPixel(6555));
        EXPECT_EQ(dlg.findChild<QGroupBox*>(QStringLiteral("Frame2"))->title(),
                  QStringLiteral("Genauigkeit  der Gesamtnote"));
        EXPECT_EQ(dlg.findChild<TextBox*>(QStringLiteral("txtProbenBezeichnung1(12)"))->Text(),
                  QStringLiteral("Klausur"));
        EXPECT_EQ(dlg.txtHalbjahreswechsel->Text(), QStringLiteral("1.3."));
        EXPECT_TRUE(dlg.cbGrenznotenBerechnen->isChecked());
        EXPECT_TRUE(dlg.txtPunkteabstand->isEnabled());
        EXPECT_FALSE(dlg.txtNotenabstand->isEnabled());
        EXPECT_EQ(dlg.txtNotenabstand->Text(), QStringLiteral("0,3"));
        EXPECT_TRUE(dlg.findChild<QRadioButton*>(QStringLiteral("rbNotenBerechnungsMethode(1)"))->isChecked());
        EXPECT_EQ(dlg.txtGewichtungE->Text(), QStringLiteral("1,5"));
        EXPECT_EQ(dlg.txtGewichtungP->Text(), QStringLiteral("1"));
        EXPECT_FALSE(dlg.txtGewichtungP->Editor()->hasFocus());
        EXPECT_TRUE(dlg.obNotensystem[0]->isChecked());
        EXPECT_FALSE(dlg.btOK->isDefault());
        EXPECT_FALSE(dlg.btOK->autoDefault());

        // The grids: headings, totals with boundaries, shares that add up to 100.
        const Grid* t = dlg.tblBLLVVerteilung;
        EXPECT_EQ(t->Cols(), 6);
        EXPECT_EQ(t->FixedRows(), 2);
        EXPECT_EQ(t->FixedCols(), 1);
        EXPECT_EQ(t->TextMatrix(0, 0), QStringLiteral("Gesamtpunktzahl"));
        EXPECT_EQ(t->TextMatrix(0, 3), QStringLiteral("Mindestpunktzahl für die Note"));
        // Two heading rows come first, so row 2 is the first data row: total 10 with its grade-1
        // boundary 9 from the file.
        EXPECT_EQ(t->TextMatrix(1, 5), QStringLiteral("5"));
        EXPECT_EQ(t->TextMatrix(2, 0), QStringLiteral("10"));
        EXPECT_EQ(t->TextMatrix(2, 1), QStringLiteral("9"));
        EXPECT_EQ(t->Rows(), 2 + 191);
        const Grid* g = dlg.tblGaussVerteilung;
        EXPECT_EQ(g->Cols(), 7);
        EXPECT_EQ(g->TextMatrix(1, 0), QStringLiteral("Verteilung"));
        EXPECT_EQ(g->TextMatrix(4, 0), QStringLiteral("[o]"));
        // Row 4 holds the shares per grade of the middle distribution, and columns 1 to 6 must add
        // up to exactly 100.
        int summe = 0;
        for (int c = 1; c <= 6; ++c)
            summe += g->TextMatrix(4, c).toInt();
        EXPECT_EQ(summe, 100);
        EXPECT_EQ(dlg.tblEigeneVerteilung->Cols(), 6);
        dlg.btAbbruch->click();
    });
}

TEST_F(OptionenDialog, FremdesNotenformatWirdBeimOeffnenGespeichert)
{
    // "0.000" matches none of the dialog's formats; opening selects the second button and writes
    // "0.00" back even though the dialog is cancelled, without marking the data as changed.
    SaveSetting(QStringLiteral("Notenformat"), QStringLiteral("0.000"));
    zeigen([](dlgOptions& dlg) {
        EXPECT_TRUE(dlg.rbNotenformat[1]->isChecked());
        dlg.btAbbruch->click();
    });
    EXPECT_EQ(GetSetting(QStringLiteral("Notenformat"), QString()), QStringLiteral("0.00"));
    EXPECT_EQ(Notenformat, QStringLiteral("0.00"));
    EXPECT_FALSE(DatenGeaendert);

    // A click on the format stores it at once, kept after Abbrechen too.
    zeigen([](dlgOptions& dlg) {
        dlg.tabOptions->SetTab(0);
        // The setting is written during the click, not on OK, so Abbrechen does not undo it.
        klicken(dlg.rbNotenformat[0]);
        EXPECT_EQ(GetSetting(QStringLiteral("Notenformat"), QString()), QStringLiteral("0.0"));
        dlg.btAbbruch->click();
    });
    EXPECT_EQ(Notenformat, QStringLiteral("0.0"));
}

TEST_F(OptionenDialog, NotensystemWirktSofortUndVerwirftDieEingaben)
{
    // Box 4 shows label 5, so this is the value the box must return to.
    const QString name = Parameter.Probenbezeichnung[5];
    zeigen([&](dlgOptions& dlg) {
        dlg.tabOptions->SetTab(0);
        dlg.txtProbenBezeichnung1[4]->SetText(QStringLiteral("Geändert"));
        dlg.txtGewichtungE->SetText(QStringLiteral("2"));
        // Switching to grades 1 to 5 takes effect at once: MaxNote and its setting become 5, the
        // boxes are refilled from Parameter (dropping both edits), and each grid loses one column.
        klicken(dlg.obNotensystem[1]);
        EXPECT_EQ(MaxNote, 5);
        EXPECT_EQ(GetSetting(QStringLiteral("MaxNote"), QString()), QStringLiteral("5"));
        EXPECT_EQ(dlg.txtProbenBezeichnung1[4]->Text(), name);
        EXPECT_EQ(dlg.txtGewichtungE->Text(), QStringLiteral("1"));
        EXPECT_EQ(dlg.tblBLLVVerteilung->Cols(), 5);
        EXPECT_EQ(dlg.tblGaussVerteilung->Cols(), 6);
        EXPECT_EQ(dlg.tblEigeneVerteilung->Cols(), 5);
        dlg.btAbbruch->click();
    });
    // Abbrechen keeps the new scale but does not take over the edited label.
    EXPECT_EQ(MaxNote, 5);
    EXPECT_EQ(Parameter.Probenbezeichnung[5], name);
    EXPECT_FALSE(DatenGeaendert);
}

TEST_F(OptionenDialog, Methode3VerstecktDieMuendlicheGewichtung)
{
    // The dialog opens with method 1, so the oral-grade weight is visible at first.
    Parameter.NotenberechnenMethode = QStringLiteral("1");
    zeigen([](dlgOptions& dlg) {
        EXPECT_TRUE(dlg.txtGewichtungM->isVisible());
        // The third button is method "3"; it hides the weight box and its label and renames the
        // remaining label.
        klicken(dlg.rbNotenBerechnungsMethode[2]);
        EXPECT_FALSE(dlg.txtGewichtungM->isVisible());
        EXPECT_FALSE(dlg.zzzL1[4]->isVisible());
        EXPECT_EQ(dlg.zzzL1[3]->text(), QStringLiteral("Gewichtung der Lernzielkontrollen und mündlichen Noten"));
        // Text entered into the hidden box is still taken over on OK, as 2.5.
        dlg.txtGewichtungM->SetText(QStringLiteral("2,5"));
        klicken(dlg.btOK);
    });
    EXPECT_EQ(Parameter.NotenberechnenMethode, QStringLiteral("3"));
    EXPECT_FLOAT_EQ(Parameter.GewichtungM, 2.5f);
    EXPECT_TRUE(DatenGeaendert);

    // A stored method 3 hides the weight on opening; an unknown one selects nothing.
    zeigen([](dlgOptions& dlg) {
        EXPECT_FALSE(dlg.txtGewichtungM->isVisible());
        dlg.btAbbruch->click();
    });
    // An unknown method checks no button and leaves the weight visible; OK then stores "3" and
    // marks the data as changed.
    Parameter.NotenberechnenMethode = QStringLiteral("7");
    DatenGeaendert = false;
    zeigen([](dlgOptions& dlg) {
        for (QRadioButton* o : dlg.rbNotenBerechnungsMethode)
            EXPECT_FALSE(o->isChecked());
        EXPECT_TRUE(dlg.txtGewichtungM->isVisible());
        dlg.btOK->click();
    });
    EXPECT_EQ(Parameter.NotenberechnenMethode, QStringLiteral("3"));
    EXPECT_TRUE(DatenGeaendert); // also when nothing was edited
}

TEST_F(OptionenDialog, FeldpruefungBeimVerlassenAuchDurchOKUndReiter)
{
    // The messages are expected in this order: the date first, then the point gap.
    MeldungsSkript meldungen;
    meldungen.Erwarte(QStringLiteral("Der Wert ist nicht plausibel!"), Antwort::OK, QStringLiteral("Leistungskontor"));
    meldungen.Erwarte(QStringLiteral("Der Wert muß zwischen 0 und 3 Punkten liegen!"), Antwort::OK,
                      QStringLiteral("Leistungskontor"));
    zeigen([](dlgOptions& dlg) {
        dlg.tabOptions->SetTab(0);
        dlg.txtHalbjahreswechsel->Editor()->setFocus(Qt::MouseFocusReason);
        // The check runs when focus moves to another box: 29.02. is refused and the box falls back
        // to 24.02.
        dlg.txtHalbjahreswechsel->SetText(QStringLiteral("29.02."));
        dlg.txtEndjahreswechsel->Editor()->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(dlg.txtHalbjahreswechsel->Text(), QStringLiteral("24.02."));
        dlg.txtEndjahreswechsel->SetText(QStringLiteral("1.7."));
        // Leaving for the tab bar also runs the check; 1.7. is valid, so the text stays and no
        // message appears.
        klicken(dlg.tabOptions->Leiste()); // leaves the date box for the tab bar
        EXPECT_EQ(dlg.txtEndjahreswechsel->Text(), QStringLiteral("1.7."));
        dlg.tabOptions->SetTab(1);
        dlg.txtPunkteabstand->Editor()->setFocus(Qt::MouseFocusReason);
        // 3,5 is above 3, so the box is reset to 0,5 with the second message.
        dlg.txtPunkteabstand->SetText(QStringLiteral("3,5"));
        dlg.txtGewichtungE->Editor()->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(dlg.txtPunkteabstand->Text(), QStringLiteral("0,5"));
        dlg.txtGewichtungE->SetText(QStringLiteral("0,50"));
        // The weight box still has focus, so OK checks its 0,50 before taking it over as 0.5.
        klicken(dlg.btOK); // the box is checked before OK takes it over
    });
    meldungen.PruefeAlleGezeigt();
    EXPECT_EQ(Parameter.Halbjahreswechsel, QStringLiteral("24.02."));
    EXPECT_EQ(Parameter.Endjahreswechsel, QStringLiteral("1.7."));
    EXPECT_FLOAT_EQ(Parameter.GrenznotenPunkteAbstand, 0.5f);
    EXPECT_FLOAT_EQ(Parameter.GewichtungE, 0.5f);
    // A date accepted here survives the check of a database read.
    EXPECT_TRUE(ParameterPruefen());
    EXPECT_EQ(Parameter.Endjahreswechsel, QStringLiteral("1.7."));
}

TEST_F(OptionenDialog, OKSchreibtDieParameterdateiDieSichWiederLesenLaesst)
{
    zeigen([](dlgOptions& dlg) {
        dlg.tabOptions->SetTab(0);
        // Box 6 of the second row maps to ExtemporalenBezeichnung[7].
        dlg.txtProbenBezeichnung2[6]->SetText(QStringLiteral("Stegreifaufgabe"));
        dlg.tabOptions->SetTab(2);
        // On the grid tabs focus goes to the scroll-bar editor placed over the current cell.
        EXPECT_EQ(QApplication::focusWidget(), dlg.ScrollbarB);
        // Shift+Up raises the grade-1 boundary for total 10 by half a point, from 9 to 9,5.
        TasteDruecken(dlg.ScrollbarB, Qt::Key_Up, Qt::ShiftModifier);
        EXPECT_EQ(dlg.tblBLLVVerteilung->TextMatrix(2, 1), QStringLiteral("9,5"));
        dlg.tabOptions->SetTab(3);
        // Raising the grade-1 share to 6 takes the point from grade 6, which drops to 4; stored as
        // running sums of the shares 6, 15, 30, 30, 15 this gives 6, 21, 51, 81, 96, and 100 − 96
        // = 4.
        TasteDruecken(dlg.ScrollbarG, Qt::Key_Up, Qt::ShiftModifier);
        EXPECT_EQ(dlg.tblGaussVerteilung->TextMatrix(2, 1), QStringLiteral("6"));
        EXPECT_EQ(dlg.tblGaussVerteilung->TextMatrix(2, 6), QStringLiteral("4"));
        dlg.tabOptions->SetTab(4);
        // Right moves to column 2, and Shift+Down leaves 80 in that cell, read back below as
        // EigeneVerteilung[0][1].
        TasteDruecken(dlg.ScrollbarE, Qt::Key_Right);
        TasteDruecken(dlg.ScrollbarE, Qt::Key_Down, Qt::ShiftModifier);
        EXPECT_EQ(dlg.tblEigeneVerteilung->TextMatrix(2, 2), QStringLiteral("80"));
        klicken(dlg.btOK);
    });
    // Bytes written by OK are compared after a fresh read and a second write, so the file must
    // read back into the same values.
    const QByteArray geschrieben = iniBytes();
    DefinitionenZuruecksetzen();
    ParameterDateiLesen();
    EXPECT_FLOAT_EQ(BLLVVerteilung[10][0], 9.5f);
    // The second boundary was not edited and keeps its value from the file.
    EXPECT_FLOAT_EQ(BLLVVerteilung[10][1], 7.5f);
    const float gauss[5] = {6, 21, 51, 81, 96};
    for (int k = 0; k < 5; ++k)
        EXPECT_FLOAT_EQ(GaussVerteilung[0][k], gauss[k]) << k;
    EXPECT_FLOAT_EQ(EigeneVerteilung[0][1], 80);
    EXPECT_EQ(Parameter.ExtemporalenBezeichnung[7], QStringLiteral("Stegreifaufgabe"));
    ASSERT_EQ(ParameterDateiSchreiben(), ParameterDateiErgebnis::Geschrieben);
    EXPECT_EQ(iniBytes(), geschrieben);
}

TEST_F(OptionenDialog, AbbrechenUebernimmtNichts)
{
    const QByteArray vorher = iniBytes();
    const float grenze = BLLVVerteilung[10][0];
    const QString name = Parameter.Probenbezeichnung[1];
    zeigen([](dlgOptions& dlg) {
        dlg.tabOptions->SetTab(0);
        dlg.txtProbenBezeichnung1[0]->SetText(QStringLiteral("Neu"));
        dlg.tabOptions->SetTab(2);
        TasteDruecken(dlg.ScrollbarB, Qt::Key_Up, Qt::ShiftModifier);
        // Esc acts as Abbrechen even while the scroll-bar editor has focus, so the file, the
        // raised boundary and the label all stay as before.
        TasteDruecken(dlg.ScrollbarB, Qt::Key_Escape); // Esc presses Abbrechen, also from the editor
    });
    EXPECT_EQ(iniBytes(), vorher);
    EXPECT_FLOAT_EQ(BLLVVerteilung[10][0], grenze);
    EXPECT_EQ(Parameter.Probenbezeichnung[1], name);
    EXPECT_FALSE(DatenGeaendert);
}

TEST_F(OptionenDialog, VerweigerteDateiBleibtUndWirdGemeldet)
{
    {
        // Content that does not parse makes the next ParameterDateiLesen report an invalid format.
        QFile f(iniPfad());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("kaputt\r\n");
    }
    const QByteArray vorher = iniBytes();
    MeldungsSkript meldungen;
    meldungen.Erwarte(QStringLiteral("Die Parameter-Datei LEISTUNGSKONTOR.INI hat ein ungültiges Format!"));
    ParameterDateiLesen();
    meldungen.Erwarte(
        QStringLiteral("Die Parameter-Datei LEISTUNGSKONTOR.INI konnte beim Programmstart nicht gelesen werden und "
                       "wurde deshalb nicht überschrieben. Die geänderten Verteilungen und Probenbezeichnungen gelten "
                       "nur bis zum Programmende."),
        Antwort::OK, QStringLiteral("Leistungskontor"));
    // After a failed read, OK leaves the file untouched and says so, but the values still go into
    // Parameter and DatenGeaendert is set.
    zeigen([](dlgOptions& dlg) {
        dlg.txtProbenBezeichnung1[0]->SetText(QStringLiteral("Probe"));
        dlg.btOK->click();
    });
    meldungen.PruefeAlleGezeigt();
    EXPECT_EQ(iniBytes(), vorher);
    EXPECT_EQ(Parameter.Probenbezeichnung[1], QStringLiteral("Probe"));
    EXPECT_TRUE(DatenGeaendert);
}

TEST_F(OptionenDialog, EditorFolgtDenTastenUndBleibtAmRand)
{
    zeigen([](dlgOptions& dlg) {
        dlg.tabOptions->SetTab(3);
        Grid* g = dlg.tblGaussVerteilung;
        HScrollBar* s = dlg.ScrollbarG;
        // The editor starts on the first data cell with focus, and its left, top and height match
        // the cell's rectangle.
        EXPECT_EQ(g->Row(), 2);
        EXPECT_EQ(g->Col(), 1);
        EXPECT_EQ(QApplication::focusWidget(), s);
        EXPECT_EQ(Links(s), Links(g) + g->CellLeft());
        EXPECT_EQ(Oben(s), Oben(g) + g->CellTop());
        EXPECT_EQ(Hoehe(s), g->CellHeight());
        const QString vorher = g->TextMatrix(2, 1);
        // Up in row 2 and Left in column 1 do nothing, and neither changes the value.
        TasteDruecken(s, Qt::Key_Up);
        TasteDruecken(s, Qt::Key_Left);
        EXPECT_EQ(g->Row(), 2);
        EXPECT_EQ(g->Col(), 1);
        // Six Downs from row 2 stop at row 6, the last of the five data rows, and seven Rights
        // stop at column 6.
        for (int i = 0; i < 6; ++i)
            TasteDruecken(s, Qt::Key_Down);
        for (int i = 0; i < 7; ++i)
            TasteDruecken(s, Qt::Key_Right);
        EXPECT_EQ(g->Row(), 6);
        EXPECT_EQ(g->Col(), 6);
        EXPECT_EQ(Links(s), Links(g) + g->CellLeft());
        EXPECT_EQ(Oben(s), Oben(g) + g->CellTop());
        EXPECT_EQ(g->TextMatrix(2, 1), vorher);

        // The table grid: Shift+Up raises a boundary by half a point, Ctrl+Up moves a row up.
        dlg.tabOptions->SetTab(2);
        Grid* t = dlg.tblBLLVVerteilung;
        HScrollBar* b = dlg.ScrollbarB;
        // Thirty Downs from row 2 reach row 32, where the grid has scrolled and the bar stays on
        // the cell.
        for (int i = 0; i < 30; ++i)
            TasteDruecken(b, Qt::Key_Down);
        EXPECT_EQ(t->Row(), 32);
        EXPECT_TRUE(b->isVisible());
        EXPECT_EQ(Oben(b), Oben(t) + t->CellTop()); // followed the grid's scrolling
        TasteDruecken(b, Qt::Key_Right);
        const QString zelle = t->TextMatrix(32, 2);
        // Ctrl+Up changes the row without changing the value of the row it left.
        TasteDruecken(b, Qt::Key_Up, Qt::ControlModifier);
        EXPECT_EQ(t->Row(), 31);
        EXPECT_EQ(t->TextMatrix(32, 2), zelle);
        const double wert = t->TextMatrix(31, 2).replace(',', '.').toDouble();
        // Shift+Up adds exactly 0.5 to the boundary and keeps the row.
        TasteDruecken(b, Qt::Key_Up, Qt::ShiftModifier);
        EXPECT_EQ(t->TextMatrix(31, 2).replace(',', '.').toDouble(), wert + 0.5);
        EXPECT_EQ(t->Row(), 31);
        dlg.btAbbruch->click();
    });
}
