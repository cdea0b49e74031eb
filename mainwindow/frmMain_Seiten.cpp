// The controls of the five pages, created in their design containers. Their design
// positions are applied afterwards from the layout's design tables (frmMain.cpp).
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QHBoxLayout>
#include <QTreeWidget>

#include "mainwindow/frmMain.h"
#include "mainwindow/frmMain_Bausteine.h"
#include "platform/steuerelemente/Baumansicht.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/PictureBox.h"
#include "platform/steuerelemente/TextBox.h"

namespace {
void gridEinrichten(Grid* g, int zeilen, int spalten, int festeZeilen, int festeSpalten)
{
    g->SetCols(spalten);
    g->SetRows(zeilen);
    g->SetFixedRows(festeZeilen);
    g->SetFixedCols(festeSpalten);
}
}

// Fills page 0 (the student list): a class combo, the class, subject and student buttons, a
// student grid, and a hidden edit box that is marked as the grid's cell editor.
void frmMain::seite0Anlegen()
{
    // Every control on this page gets picAnsicht[0] as its parent, so that container must exist
    // before this runs; each later page uses its own index 1 to 4 in the same way.
    QWidget* s = picAnsicht[0];
    // Throughout this file the string given as the object name is spelled exactly like the member
    // it is stored in; keep the two in step when renaming a control.
    zzzL12 = BeschriftungAnlegen(QStringLiteral("zzzL12"), QStringLiteral("Klasse:"), s);
    cbSKlasse = new ComboBox(QStringLiteral("cbSKlasse"), s, ComboBox::Art::Eingabe, true);
    btSNeueKlasse = KnopfAnlegen(QStringLiteral("btSNeueKlasse"), QStringLiteral("Neue Klasse"), s);
    btSNeueKlasse->setToolTip(
        QStringLiteral("Um eine neue Klasse anzulegen, den Namen in die Combobox eintragen und Enter drücken"));
    btSKlasseLoeschen = KnopfAnlegen(QStringLiteral("btSKlasseLoeschen"), QStringLiteral("Klasse löschen"), s);
    btSNeuesFach = KnopfAnlegen(QStringLiteral("btSNeuesFach"), QStringLiteral("Neues Fach"), s);
    btSFachLoeschen = KnopfAnlegen(QStringLiteral("btSFachLoeschen"), QStringLiteral("Fach löschen"), s);
    btSNeuerSchueler = KnopfAnlegen(QStringLiteral("btSNeuerSchueler"), QStringLiteral("Neuer Schüler"), s);
    btSSchuelerLoeschen =
        KnopfAnlegen(QStringLiteral("btSSchuelerLoeschen"), QStringLiteral("Schüler löschen"), s);
    btSAlteKlassen = KnopfAnlegen(QStringLiteral("btSAlteKlassen"), QStringLiteral("Alte Klassen"), s);
    btSAlteKlassen->setToolTip(QStringLiteral("Übernahme von Schülern aus Klassen früherer Jahrgänge"));
    tblSSchueler = new Grid(QStringLiteral("tblSSchueler"), s);
    // 15 columns and 3 rows, of which the top 2 rows and the first column are fixed, so the grid
    // starts with one editable data row.
    gridEinrichten(tblSSchueler, 3, 15, 2, 1);
    // The editor box is created hidden, and nothing in this file shows it.
    txtSEingabe = new TextBox(QStringLiteral("txtSEingabe"), s);
    txtSEingabe->SetZellenEditor(true);
    txtSEingabe->hide();
}

void frmMain::seite1Anlegen()
{
    // Fills page 1 (points): class/subject, test and sort combos, a hidden photo label, subject
    // and student buttons, the points grid and its hidden cell editor, then the test details, the
    // grade-limit block and two picture boxes.
    QWidget* s = picAnsicht[1];
    zzzL1 = BeschriftungAnlegen(QStringLiteral("zzzL1"), QStringLiteral("Klasse/Fach:"), s);
    cbPKlasseFach = new ComboBox(QStringLiteral("cbPKlasseFach"), s, ComboBox::Art::Eingabe, true);
    zzzL2 = BeschriftungAnlegen(QStringLiteral("zzzL2"), QStringLiteral("Probe:"), s);
    cbPProbe = new ComboBox(QStringLiteral("cbPProbe"), s, ComboBox::Art::NurListe);
    zzzL3 = BeschriftungAnlegen(QStringLiteral("zzzL3"), QStringLiteral("Sortierung:"), s);
    cbPSortierung = new ComboBox(QStringLiteral("cbPSortierung"), s, ComboBox::Art::NurListe);
    // The three entries sit at indices 0, 1 and 2 in this order: names, first names, points.
    cbPSortierung->AddItem(QStringLiteral("nach Namen"));
    cbPSortierung->AddItem(QStringLiteral("nach Vornamen"));
    cbPSortierung->AddItem(QStringLiteral("nach Punkten"));
    // A plain QLabel with scaled contents stretches any pixmap it is given to the label's size; it
    // starts hidden.
    picPFoto = new QLabel(s);
    picPFoto->setObjectName(QStringLiteral("picPFoto"));
    picPFoto->setScaledContents(true);
    picPFoto->hide();
    btPNeuesFach = KnopfAnlegen(QStringLiteral("btPNeuesFach"), QStringLiteral("Neues Fach"), s);
    btPFachLoeschen = KnopfAnlegen(QStringLiteral("btPFachLoeschen"), QStringLiteral("Fach löschen"), s);
    btPTempSchueler = KnopfAnlegen(QStringLiteral("btPTempSchueler"), QStringLiteral("Neuer Schüler"), s);
    btPTempSchuelerLoeschen =
        KnopfAnlegen(QStringLiteral("btPTempSchuelerLoeschen"), QStringLiteral("Schüler löschen"), s);
    btPTempSchuelerLoeschen->setEnabled(false); // only a cell edit on a temporary student enables it
    tblPPunkte = new Grid(QStringLiteral("tblPPunkte"), s);
    // 4 columns and 2 rows, with only the top row fixed and no fixed column, so every column can
    // be edited.
    gridEinrichten(tblPPunkte, 2, 4, 1, 0);
    txtEingabe = new TextBox(QStringLiteral("txtEingabe"), s);
    txtEingabe->SetZellenEditor(true);
    txtEingabe->hide();

    // Groups date, topic and file name; the Change handlers of all three boxes arm the same
    // countdown slot 7.
    pic1Container1 = ContainerAnlegen(QStringLiteral("pic1Container1"), s);
    zzzL4 = BeschriftungAnlegen(QStringLiteral("zzzL4"), QStringLiteral("Datum:"), pic1Container1);
    txtPDatum = new TextBox(QStringLiteral("txtPDatum"), pic1Container1);
    zzzL5 = BeschriftungAnlegen(QStringLiteral("zzzL5"), QStringLiteral("Thema:"), pic1Container1);
    txtPThema = new TextBox(QStringLiteral("txtPThema"), pic1Container1);
    zzzL6 = BeschriftungAnlegen(QStringLiteral("zzzL6"), QStringLiteral("Dateiname:"), pic1Container1);
    txtPDateiname = new TextBox(QStringLiteral("txtPDateiname"), pic1Container1);

    // The grade-limit block holds three headings (indices 0 to 2) and three nested containers: 22
    // for the total points, 21 for the five limits and 23 for the distribution buttons.
    pic1Container2 = ContainerAnlegen(QStringLiteral("pic1Container2"), s);
    const QString ueberschriften[3] = {QStringLiteral("Notengrenzen festlegen"), QStringLiteral("Automatik"),
                                       QStringLiteral("Notenschnitt")};
    for (int i = 0; i < 3; ++i)
        zzzL10[i] = BeschriftungAnlegen(IndexName(QStringLiteral("zzzL10"), i), ueberschriften[i], pic1Container2);
    pic1Container22 = ContainerAnlegen(QStringLiteral("pic1Container22"), pic1Container2);
    zzzL11 = BeschriftungAnlegen(QStringLiteral("zzzL11"), QStringLiteral("Gesamtpunktzahl:"), pic1Container22);
    txtGesamtpunktzahl = new TextBox(QStringLiteral("txtGesamtpunktzahl"), pic1Container22);
    pic1Container21 = ContainerAnlegen(QStringLiteral("pic1Container21"), pic1Container2);
    // One row per grade, captioned "Note 1 ab" to "Note 5 ab" because the caption uses i + 1; the
    // box txtNGrenze[i] arms countdown slot i + 2.
    for (int i = 0; i < 5; ++i) {
        zzzL7[i] = BeschriftungAnlegen(IndexName(QStringLiteral("zzzL7"), i),
                                       QStringLiteral("Note %1 ab").arg(i + 1), pic1Container21);
        txtNGrenze[i] = new TextBox(IndexName(QStringLiteral("txtNGrenze"), i), pic1Container21);
        zzzL8[i] = BeschriftungAnlegen(IndexName(QStringLiteral("zzzL8"), i), QStringLiteral("Punkten"),
                                       pic1Container21);
    }
    pic1Container23 = ContainerAnlegen(QStringLiteral("pic1Container23"), pic1Container2);
    const QString verteilungen[3] = {QStringLiteral("Tabellen-Verteilung"), QStringLiteral("Gauß-Verteilung"),
                                     QStringLiteral("Eigene Verteilung")};
    for (int i = 0; i < 3; ++i)
        zzzL9[i] = BeschriftungAnlegen(IndexName(QStringLiteral("zzzL9"), i), verteilungen[i], pic1Container23);
    btPBLLV = KnopfAnlegen(QStringLiteral("btPBLLV"), QStringLiteral("o"), pic1Container23);
    const QString stufen[5] = {QStringLiteral("--"), QStringLiteral("-"), QStringLiteral("o"), QStringLiteral("+"),
                               QStringLiteral("++")};
    // Both button rows get the same five captions in the same order, so index 0 is always "--" and
    // index 4 is always "++".
    for (int i = 0; i < 5; ++i) {
        btGaußverteilung[i] = KnopfAnlegen(IndexName(QStringLiteral("btGaußverteilung"), i), stufen[i], pic1Container23);
        btEigeneVerteilung[i] =
            KnopfAnlegen(IndexName(QStringLiteral("btEigeneVerteilung"), i), stufen[i], pic1Container23);
    }
    btPBesser = KnopfAnlegen(QStringLiteral("btPBesser"), QStringLiteral("Besser"), pic1Container2);
    txtPNotenschnitt = new TextBox(QStringLiteral("txtPNotenschnitt"), pic1Container2);
    btPSchlechter = KnopfAnlegen(QStringLiteral("btPSchlechter"), QStringLiteral("Schlechter"), pic1Container2);

    // The two picture boxes sit directly on the page, not inside the grade-limit block.
    picPunkte = new PictureBox(QStringLiteral("picPunkte"), s);
    picNoten = new PictureBox(QStringLiteral("picNoten"), s);
}

void frmMain::seite2Anlegen()
{
    // Fills page 2 (grades by class and subject): the class/subject combo, buttons for subject,
    // student and half-year limits, a grade grid, and its hidden cell editor.
    QWidget* s = picAnsicht[2];
    zzzL31 = BeschriftungAnlegen(QStringLiteral("zzzL31"), QStringLiteral("Klasse/Fach:"), s);
    cbN1KlasseFach = new ComboBox(QStringLiteral("cbN1KlasseFach"), s, ComboBox::Art::Eingabe, true);
    btN1NeuesFach = KnopfAnlegen(QStringLiteral("btN1NeuesFach"), QStringLiteral("Neues Fach"), s);
    btN1FachLoeschen = KnopfAnlegen(QStringLiteral("btN1FachLoeschen"), QStringLiteral("Fach löschen"), s);
    btN1NeuerSchueler = KnopfAnlegen(QStringLiteral("btN1NeuerSchueler"), QStringLiteral("Neuer Schüler"), s);
    btN1SchuelerLoeschen =
        KnopfAnlegen(QStringLiteral("btN1SchuelerLoeschen"), QStringLiteral("Schüler löschen"), s);
    btN1HJGrenzenFestlegen =
        KnopfAnlegen(QStringLiteral("btN1HJGrenzenFestlegen"), QStringLiteral("Halbjahresgrenzen festlegen"), s);
    tblN1Noten = new Grid(QStringLiteral("tblN1Noten"), s);
    // 35 columns and 3 rows, with the top 2 rows and the first column fixed.
    gridEinrichten(tblN1Noten, 3, 35, 2, 1);
    txtN1Eingabe = new TextBox(QStringLiteral("txtN1Eingabe"), s);
    txtN1Eingabe->SetZellenEditor(true);
    txtN1Eingabe->hide();
}

void frmMain::seite3Anlegen()
{
    // Fills page 3 (grades by student): class and student combos, buttons for class, subject and
    // student, a grade grid of the same 35 by 3 shape as page 2, and its hidden cell editor.
    QWidget* s = picAnsicht[3];
    zzzL41 = BeschriftungAnlegen(QStringLiteral("zzzL41"), QStringLiteral("Klasse:"), s);
    cbN2Klasse = new ComboBox(QStringLiteral("cbN2Klasse"), s, ComboBox::Art::Eingabe, true);
    zzzL42 = BeschriftungAnlegen(QStringLiteral("zzzL42"), QStringLiteral("Schüler:"), s);
    cbN2Name = new ComboBox(QStringLiteral("cbN2Name"), s, ComboBox::Art::Eingabe, true);
    btN2NeueKlasse = KnopfAnlegen(QStringLiteral("btN2NeueKlasse"), QStringLiteral("Neue Klasse"), s);
    btN2KlasseLoeschen = KnopfAnlegen(QStringLiteral("btN2KlasseLoeschen"), QStringLiteral("Klasse löschen"), s);
    btN2NeuesFach = KnopfAnlegen(QStringLiteral("btN2NeuesFach"), QStringLiteral("Neues Fach"), s);
    btN2FachLoeschen = KnopfAnlegen(QStringLiteral("btN2FachLoeschen"), QStringLiteral("Fach löschen"), s);
    btN2NeuerSchueler = KnopfAnlegen(QStringLiteral("btN2NeuerSchueler"), QStringLiteral("Neuer Schüler"), s);
    btN2SchuelerLoeschen =
        KnopfAnlegen(QStringLiteral("btN2SchuelerLoeschen"), QStringLiteral("Schüler löschen"), s);
    tblN2Noten = new Grid(QStringLiteral("tblN2Noten"), s);
    gridEinrichten(tblN2Noten, 3, 35, 2, 1);
    txtN2Eingabe = new TextBox(QStringLiteral("txtN2Eingabe"), s);
    txtN2Eingabe->SetZellenEditor(true);
    txtN2Eingabe->hide();
}

void frmMain::seite4Anlegen()
{
    // Fills page 4 (assessments): the class and period combos, a date button, the assessment grid
    // and its multi-line editor, and a frame of phrase controls.
    QWidget* s = picAnsicht[4];
    zzzL13 = BeschriftungAnlegen(QStringLiteral("zzzL13"), QStringLiteral("Klasse:"), s);
    cbBKlasse = new ComboBox(QStringLiteral("cbBKlasse"), s, ComboBox::Art::NurListe, true);
    cbBHalbjahr = new ComboBox(QStringLiteral("cbBHalbjahr"), s, ComboBox::Art::NurListe);
    // Twelve entries: the two half-years at indices 0 and 1, "Zwischenbeurteilungen 1..5" at
    // indices 2 to 6, and "Schülerbeobachtungen 1..5" at indices 7 to 11.
    cbBHalbjahr->AddItem(QStringLiteral("1. Halbjahr"));
    cbBHalbjahr->AddItem(QStringLiteral("2. Halbjahr"));
    for (int i = 1; i <= 5; ++i)
        cbBHalbjahr->AddItem(QStringLiteral("Zwischenbeurteilungen %1").arg(i));
    for (int i = 1; i <= 5; ++i)
        cbBHalbjahr->AddItem(QStringLiteral("Schülerbeobachtungen %1").arg(i));
    btBDatum = KnopfAnlegen(QStringLiteral("btBDatum"), QStringLiteral("Datum"), s);
    tblBeurteilungen = new Grid(QStringLiteral("tblBeurteilungen"), s);
    // 2 columns and 2 rows, with one fixed row and one fixed column; word wrap lets long
    // assessment texts span several lines within a cell.
    gridEinrichten(tblBeurteilungen, 2, 2, 1, 1);
    tblBeurteilungen->SetWordWrap(true);
    // Unlike the other page editors, this multi-line box is never passed to SetZellenEditor.
    txtBEingabe = new TextBox(QStringLiteral("txtBEingabe"), s, TextBox::Art::Mehrzeilig);
    txtBEingabe->hide();

    fmFloskel = new QGroupBox(QStringLiteral("Beurteilungs-Formulierungen"), s);
    fmFloskel->setObjectName(QStringLiteral("fmFloskel"));
    txtBVorname = new TextBox(QStringLiteral("txtBVorname"), fmFloskel);
    zzzL51 = BeschriftungAnlegen(QStringLiteral("zzzL51"), QStringLiteral("ist"), fmFloskel);
    obBMännlich = new QRadioButton(QStringLiteral("männlich"), fmFloskel);
    obBMännlich->setObjectName(QStringLiteral("obBMännlich"));
    // Both radio buttons share fmFloskel as their parent, so Qt's auto-exclusivity keeps exactly
    // one of them checked; "männlich" is the starting choice.
    obBMännlich->setChecked(true);
    obBWeiblich = new QRadioButton(QStringLiteral("weiblich"), fmFloskel);
    obBWeiblich->setObjectName(QStringLiteral("obBWeiblich"));
    picSmileyContainer = ContainerAnlegen(QStringLiteral("picSmileyContainer"), fmFloskel);
    // A status bar keeps 5 of its 17 designed pixels as spacing and would clip the
    // captions' umlauts and descenders; a plain row of panels gives them the height.
    sbBFloskel = new QWidget(fmFloskel);
    sbBFloskel->setObjectName(QStringLiteral("sbBFloskel"));
    auto* panele = new QHBoxLayout(sbBFloskel);
    // Zero margins let the panel captions use the full height of the row.
    panele->setContentsMargins(0, 0, 0, 0);
    panele->setSpacing(2); // the second panel begins over the grid, 2 px right of the tree
    // These two object names are written out in full here rather than built with IndexName.
    sbBFloskelPanel[0] = BeschriftungAnlegen(QStringLiteral("sbBFloskel(0)"), QStringLiteral("Lernbereich"), sbBFloskel);
    sbBFloskelPanel[0]->setToolTip(QStringLiteral("hier wählen Sie den Lernbereich aus"));
    sbBFloskelPanel[1] =
        BeschriftungAnlegen(QStringLiteral("sbBFloskel(1)"), QStringLiteral("Formulierungen"), sbBFloskel);
    sbBFloskelPanel[1]->setToolTip(QStringLiteral("mit Doppelklick wird die Formulierung übernommen"));
    // Each panel caption is indented 4 pixels from its left edge.
    for (QLabel* panel : sbBFloskelPanel)
        panel->setIndent(4);
    panele->addWidget(sbBFloskelPanel[0]);
    // Stretch factor 1 gives the second panel all the width that is left over, while the first
    // keeps its natural size.
    panele->addWidget(sbBFloskelPanel[1], 1);
    tvBFloskel = new Baumansicht(QStringLiteral("tvBFloskel"), fmFloskel);
    tblBFloskel = new Grid(QStringLiteral("tblBFloskel"), fmFloskel);
    // A single cell with no fixed rows or columns, wrapped so that long phrases stay readable.
    gridEinrichten(tblBFloskel, 1, 1, 0, 0);
    tblBFloskel->SetWordWrap(true);

    // The phrase editor stands on the page, laid over the grid inside the frame.
    txtBEingabe2 = new TextBox(QStringLiteral("txtBEingabe2"), s, TextBox::Art::Mehrzeilig);
    txtBEingabe2->hide();
}
