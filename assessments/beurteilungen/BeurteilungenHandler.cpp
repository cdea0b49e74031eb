// The handlers of tab 4's class and slot boxes, assessment table, edit box, date button,
// first name and sex.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

#include "assessments/Textmessung.h"
#include "assessments/Zielzeile.h"
#include "assessments/beurteilungen/Beurteilungen.h"
#include "assessments/beurteilungen/FloskelEinfuegen.h"
#include "assessments/floskeln/Floskeln.h"
#include "gradebook/Definitionen.h"
#include "gradebook/FktSpeziell.h"
#include "gradebook/Uhr.h"
#include "mainwindow/AuswahlZiele.h"
#include "mainwindow/LayoutEingabefeld.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/passbilder/Passbild.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/TextBox.h"
#include "platform/steuerelemente/Tasten.h"
#include "platform/steuerelemente/Twips.h"

namespace {
// Returns the main window by reference without testing Hauptfenster, so every handler that calls
// it relies on the window already existing.
frmMain& F()
{
    return *Hauptfenster;
}

// The row data of each student row holds the student ID that BeurteilungenFuellen stored, and the
// heading and the empty last row hold 0. SchuelerIndex turns that ID into an index into Schueler,
// and callers take a negative result as no student.
int AktuellerSchueler()
{
    const Grid& t = *F().tblBeurteilungen;
    return SchuelerIndex(t.RowData(t.Row()));
}
}

void Statushinweis(const QString& Text)
{
    if (Hauptfenster)
        Hauptfenster->sbStatusBarPanel1->setText(Text);
}

// Converts the current cell's twip rectangle to pixels. Versatz moves the table's geometry into
// the coordinates of the box's parent; the phrase editor, for example, passes the position of
// fmFloskel.
void KastenUeberZelle(TextBox& Kasten, const Grid& Tabelle, const QPoint& Versatz)
{
    const QRect zelle(TwipsZuPixel(Tabelle.CellLeft()), TwipsZuPixel(Tabelle.CellTop()),
                      TwipsZuPixel(Tabelle.CellWidth()), TwipsZuPixel(Tabelle.CellHeight()));
    Kasten.setGeometry(EingabefeldUeberZelle(Tabelle.geometry().translated(Versatz), zelle, false, Masse{}));
}

void cbBHalbjahr_Click()
{
    BeurteilungenFuellen();
}

void cbBKlasse_Click()
{
    // The table is refilled before the class and student ID are remembered, and the ID is reset to
    // 0 before the portrait is refreshed.
    BeurteilungenFuellen();
    AktKlasse = F().cbBKlasse->Text();
    AktSchuelerID = 0;
    PassbildAnzeigen();
}

void cbBKlasse_GotFocus()
{
    Statushinweis(
        QStringLiteral("Zur Aufnahme einer neuen Klasse hier die Klassenbezeichnung eingeben und Return drücken!"));
}

namespace {
// Returns early while events are off, so the setChecked call in tblBeurteilungen_EnterCell only
// shows the stored sex and never writes it back. The phrases are shown again first so they follow
// the new sex.
void GeschlechtGeklickt(const QString& Zeichen)
{
    if (!EreignisseAktiv)
        return;
    FloskelnAnzeigen();
    const int i = AktuellerSchueler();
    if (i >= 0) {
        Schueler[i].Daten[5] = Zeichen;
        DatenGeaendert = true;
    }
}
}

void obBMaennlich_Click()
{
    GeschlechtGeklickt(QStringLiteral("m"));
}

void obBWeiblich_Click()
{
    GeschlechtGeklickt(QStringLiteral("w"));
}

// Events stay off for the whole step, so SetText on the edit box does not run txtBEingabe_Change,
// and the radio buttons do not store the sex again.
void tblBeurteilungen_EnterCell()
{
    if (!EreignisseAktiv)
        return;
    frmMain& f = F();
    Grid& t = *f.tblBeurteilungen;
    EreignisseAktiv = false;
    f.txtBEingabe->hide();
    f.btBDatum->setEnabled(false);

    f.txtBVorname->SetText(VornameAusName(t.TextMatrix(t.Row(), 0)));
    const int i = AktuellerSchueler();
    if (i >= 0) {
        // Only the first character of Daten[5] counts, in either case; anything but "M" checks the
        // female button.
        const bool maennlich = Schueler[i].Daten[5].left(1).toUpper() == QLatin1String("M");
        (maennlich ? f.obBMännlich : f.obBWeiblich)->setChecked(true);
    }
    f.txtBEingabe->SetText(t.TextMatrix(t.Row(), 1));
    KastenUeberZelle(*f.txtBEingabe, t);
    f.txtBEingabe->show();
    f.btBDatum->setEnabled(true);
    f.txtBEingabe->setFocus();

    // Only the rows between the heading and the empty last row belong to a student, so the
    // portrait changes only there.
    if (t.Row() > 0 && t.Row() < t.Rows() - 1) {
        AktSchuelerID = t.RowData(t.Row());
        PassbildAnzeigen();
    }
    FloskelnAnzeigen();
    EreignisseAktiv = true;
}

void tblBeurteilungen_Scroll()
{
    frmMain& f = F();
    if (!f.txtBEingabe->isHidden())
        KastenUeberZelle(*f.txtBEingabe, *f.tblBeurteilungen);
}

// Ignores every drag that does not come from the phrase grid, and ignores drags while the table
// holds only the heading and the empty row.
void tblBeurteilungen_DragOver(QWidget* Source, int, int Y, int)
{
    frmMain& f = F();
    Grid& t = *f.tblBeurteilungen;
    if (Source != f.tblBFloskel || t.Rows() == 2)
        return;
    int r = t.TopRow();
    // A pointer at or above the top edge scrolls up one row, stopping at row 1. Otherwise
    // ZiehenzeileBeiY adds up row heights from TopRow to find the row under Y.
    if (Y <= 0) {
        if (t.TopRow() > 1)
            r = t.TopRow() - 1;
    } else {
        r = ZielzeileBeiY(t.Rows(), t.TopRow(), Y, [&t](int z) { return t.RowHeight(z); });
    }
    // The switch to the assessment column runs with events off, so the column change alone does
    // not enter the cell.
    if (t.Col() == 0) {
        EreignisseAktiv = false;
        t.SetCol(1);
        EreignisseAktiv = true;
    }
    // On the same row, the edit box is opened only if it is hidden; a different row is made
    // current instead.
    if (r == t.Row()) {
        if (f.txtBEingabe->isHidden())
            tblBeurteilungen_EnterCell();
    } else {
        t.SetRow(r);
    }
}

void txtBEingabe_Change()
{
    if (!EreignisseAktiv)
        return;
    frmMain& f = F();
    Grid& t = *f.tblBeurteilungen;
    const int i = AktuellerSchueler();
    if (i >= 0) {
        // The slot is clamped to 0..11, as in BeurteilungenFuellen. The cell, the stored slot
        // text, the row height and the box position all follow each keystroke.
        const int slot = qBound(0, f.cbBHalbjahr->ListIndex(), 11);
        const QString text = f.txtBEingabe->Text();
        t.SetTextMatrix(t.Row(), 1, text);
        Schueler[i].Beurteilung[static_cast<size_t>(slot)] = text;
        t.SetRowHeight(t.Row(), TextHoehe(text, t.ColWidth(1)));
        KastenUeberZelle(*f.txtBEingabe, t);
    }
    DatenGeaendert = true;
}

void txtBEingabe_KeyDown(int& KeyCode, int Shift)
{
    frmMain& f = F();
    Grid& t = *f.tblBeurteilungen;
    // Shift with Up or Down moves between rows 1 and Rows()-1, which includes the empty last row.
    // The key is swallowed even at the edge.
    if (KeyCode == Taste::Hoch && Shift == Umschaltung::Shift) {
        if (t.Row() > 1)
            t.SetRow(t.Row() - 1);
        KeyCode = 0;
    } else if (KeyCode == Taste::Runter && Shift == Umschaltung::Shift) {
        if (t.Row() < t.Rows() - 1)
            t.SetRow(t.Row() + 1);
        KeyCode = 0;
    } else if (KeyCode == Taste::Escape) {
        f.txtBEingabe->hide();
        f.btBDatum->setEnabled(false);
        t.setFocus();
        KeyCode = 0;
    }
}

void txtBEingabe_DragOver(QWidget* Source, int X, int Y, int)
{
    frmMain& f = F();
    if (Source != f.tblBFloskel)
        return;
    TextBox& k = *f.txtBEingabe;
    // Puts the caret at the character under the pointer, so the drop lands there.
    k.SetSelStart(TextPositionBeiPunkt(k.Text(), Breite(&k), X + 45, Y));
    k.setFocus();
    Statushinweis(QStringLiteral("Formulierung in die Schülerbeurteilung einfügen"));
}

void txtBEingabe_DragDrop(QWidget* Source, int, int)
{
    frmMain& f = F();
    if (Source != f.tblBFloskel)
        return;
    TextBox& k = *f.txtBEingabe;
    // The caret ends up after the inserted phrase and its blank.
    const Einfuegung e = FloskelEinfuegen(k.Text(), k.SelStart(), f.tblBFloskel->Text());
    k.SetText(e.Text);
    k.SetSelStart(e.Caret);
}

void btBDatum_Click()
{
    TextBox& k = *F().txtBEingabe;
    // The date line is appended, and the caret goes to the end of the new text.
    k.SetText(DatumszeileAnhaengen(k.Text(), Jetzt().date()));
    k.SetSelStart(static_cast<int>(k.Text().size()));
    k.setFocus();
}

void txtBVorname_GotFocus()
{
    Statushinweis(QStringLiteral("Hier steht der Name, wie er in der Formulierung verwendet werden soll"));
}

void txtBVorname_LostFocus()
{
    Statushinweis(QString());
}

void frmMain::txtBVorname_Validate(bool&)
{
    if (!EreignisseAktiv)
        return;
    // An open phrase edit is stored before the grid is refilled; a phrase refused for its
    // length stays in the open editor, which the refill would close.
    if (!txtBEingabe2->isHidden()) {
        txtBEingabe2_Validate();
        if (!txtBEingabe2->isHidden())
            return;
    }
    // The phrases are shown again for the first name, which may have changed.
    FloskelnAnzeigen();
}
