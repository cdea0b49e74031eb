/*
 * Drives the single text box that edits the current cell of either grade table. A Notentabelle
 * bundles the grid, the box, its ValidateZaehler slot, the delete button, whether rows are
 * students, and the table's recompute function; Notentabelle1 and Notentabelle2 build it for the
 * subject table and the student table. Grid events (enter cell, click, mouse up, scroll) and box
 * events (keys, focus, double click) are handled here with that bundle. NotenzelleUebernehmen
 * writes a committed text into the Noten record of the row's student and subject pair.
 * fokusErlaubt is shared state, set by EditorFokusErlauben and read by EditorUeberZelle before it
 * moves the focus.
 */
#include "grading/notentabellen/Noteneditor.h"

#include <QLabel>
#include <QPushButton>

#include "gradebook/Definitionen.h"
#include "gradebook/FktSpeziell.h"
#include "gradebook/NotenVerzeichnis.h"
#include "grading/notentabellen/Notengitter.h"
#include "grading/notentabellen/Noteneingabe.h"
#include "grading/notentabellen/Notentabellen.h"
#include "mainwindow/LayoutEingabefeld.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Meldung.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/Tasten.h"
#include "platform/steuerelemente/TextBox.h"
#include "platform/steuerelemente/Twips.h"

namespace {

bool fokusErlaubt = true;

// Returns 0 when nothing is chosen; it supplies the ID that the table's rows do not carry.
int32_t gewaehlt(const ComboBox& box)
{
    return box.ListIndex() >= 0 ? box.ItemData(box.ListIndex()) : 0;
}

void allesMarkieren(const Notentabelle& t)
{
    // Selecting the whole text after a move lets typing replace the new cell's value.
    t.box->SetSelStart(0);
    t.box->SetSelLength(int(t.box->Text().size()));
}

} // namespace

Notentabelle Notentabelle1(frmMain& f)
{
    // Slots 10 and 11 are the ValidateZaehler entries that cNoten1_Validate and cNoten2_Validate
    // reset.
    return {f.tblN1Noten, f.txtN1Eingabe, 10, f.btN1SchuelerLoeschen, true, Noten1Berechnen};
}

Notentabelle Notentabelle2(frmMain& f)
{
    return {f.tblN2Noten, f.txtN2Eingabe, 11, f.btN2FachLoeschen, false, Noten2Berechnen};
}

void NotentabelleLeeren(const Notentabelle& t)
{
    Grid& g = *t.g;
    g.setUpdatesEnabled(false);
    g.hide();
    t.box->hide();
    t.loeschen->setEnabled(false);
    EreignisseAktiv = false;
    // The rows between the headings and the entry row go, so the entry row becomes the last row;
    // it is then blanked and its row data set to 0.
    g.ZeilenEntfernen(2, g.Rows() - 3);
    const int eingabe = g.Rows() - 1;
    for (int c = 0; c < g.Cols(); ++c)
        g.SetTextMatrix(eingabe, c, QString());
    g.SetRowData(eingabe, 0);
}

int32_t NotenSchueler(const Notentabelle& t, int zeile)
{
    // In the subject table, the row data is the student and the subject comes from the box; in the
    // student table it is the other way round.
    return t.zeilenSindSchueler ? t.g->RowData(zeile) : gewaehlt(*Hauptfenster->cbN2Name);
}

int32_t NotenFach(const Notentabelle& t, int zeile)
{
    return t.zeilenSindSchueler ? gewaehlt(*Hauptfenster->cbN1KlasseFach) : t.g->RowData(zeile);
}

void EditorFokusErlauben(bool an)
{
    fokusErlaubt = an;
}

void EditorPlatzieren(const Notentabelle& t)
{
    const Grid& g = *t.g;
    // The grid gives cell places in twips, so they are turned into pixels before the box is laid
    // over the cell inside the grid's geometry.
    const QRect zelle(TwipsZuPixel(g.CellLeft()), TwipsZuPixel(g.CellTop()), TwipsZuPixel(g.CellWidth()),
                      TwipsZuPixel(g.CellHeight()));
    t.box->setGeometry(EingabefeldUeberZelle(g.geometry(), zelle, true, Masse{}));
}

void EditorUeberZelle(const Notentabelle& t)
{
    t.box->SetText(t.g->Text());
    EditorPlatzieren(t);
    t.box->show();
    if (fokusErlaubt)
        t.box->setFocus();
    ValidateZaehler[t.slot] = 0; // setting the text armed no commit
}

bool NotenzelleUebernehmen(const Notentabelle& t, int r, int c, const QString& text)
{
    // If the pair has no record (k < 0), nothing is stored and nothing is recomputed.
    const int k = NotenIndex(NotenSchueler(t, r), NotenFach(t, r));
    if (k < 0)
        return false;
    NotenSatz& satz = Noten[k];
    // Columns 32 and 34 are the certificate grades; they are stored as typed, without points,
    // colour or recompute.
    if (c == 32 || c == 34) {
        QString& gesamt = c == 32 ? satz.Gesamt1 : satz.Gesamt2;
        if (text == gesamt)
            return false;
        gesamt = text;
        t.g->SetTextMatrix(r, c, text);
        DatenGeaendert = true;
        return true;
    }
    // The average columns 31 and 33, and anything beyond the grade slots, are refused here.
    if (c < 1 || c > 30)
        return false;
    // Only test columns 1..20 carry points; for slots 21..30 an empty text is passed in and P is
    // not written back.
    const Notenaenderung a = NoteEintragen(c, satz.N[c], c <= 20 ? satz.P[c] : QString(), text);
    if (!a.Geaendert)
        return false;
    satz.N[c] = a.N;
    if (c <= 20)
        satz.P[c] = a.P;
    // The red foreground is only set here, never reset.
    if (a.Rot)
        t.g->SetCellForeColor(r, c, Notenfarbe::Rot);
    t.g->SetTextMatrix(r, c, text);
    DatenGeaendert = true;
    // The recompute runs after the store so the average columns show the new grade.
    t.berechnen();
    return true;
}

void NotenEditorKeyDown(const Notentabelle& t, void (*commit)(), int& KeyCode, int Shift)
{
    Grid& g = *t.g;
    const int r = g.Row();
    const int c = g.Col();
    const bool nurShift = Shift == Umschaltung::Shift;
    switch (KeyCode) {
    case Taste::Hoch:
        // Up stops at row 2, the first data row, and Down stops at the entry row. At an edge the
        // key keeps its code; after a move it is cleared to 0.
        if (r > 2) {
            // Each move commits first, so the typed text lands in the cell being left and not in
            // the new one.
            commit();
            g.SetRow(g.Row() - 1);
            allesMarkieren(t);
            KeyCode = 0;
        }
        break;
    case Taste::Runter:
        if (r < g.Rows() - 1) {
            commit();
            g.SetRow(g.Row() + 1);
            allesMarkieren(t);
            KeyCode = 0;
        }
        break;
    case Taste::Links:
        // Left needs Shift alone. Column 0 is reachable only on data rows (r > 1), so in the
        // heading rows the move stops at column 1.
        if (nurShift && ((c > 0 && r > 1) || c > 1)) {
            commit();
            g.SetCol(g.Col() - 1);
            allesMarkieren(t);
            KeyCode = 0;
        }
        break;
    case Taste::Rechts:
        if (nurShift && c < g.Cols() - 1) {
            commit();
            g.SetCol(g.Col() + 1);
            allesMarkieren(t);
            KeyCode = 0;
        }
        break;
    case Taste::Escape:
        // A cancel: the box shows the cell again and its countdown is dropped, so that no
        // later commit (timer, click, focus, tab, save) stores what was typed.
        t.box->SetText(g.Text());
        ValidateZaehler[t.slot] = 0;
        t.box->Abbrechen(&g);
        t.loeschen->setEnabled(false);
        KeyCode = 0;
        break;
    // Return commits even on the entry row; only the move down is bounded.
    case Taste::Return:
        commit();
        if (g.Row() < g.Rows() - 1) {
            g.SetRow(g.Row() + 1);
            allesMarkieren(t);
            KeyCode = 0;
        }
        break;
    default:
        break;
    }
}

void NotenEditorKeyPress(const Notentabelle& t, int& KeyAscii)
{
    const int c = t.g->Col();
    // Typed keys in the average columns 31 and 33 are dropped, as the focus hint for those columns
    // says.
    if (c == 31 || c == 33)
        KeyAscii = 0;
}

void NotenEditorGotFocus(const Notentabelle& t)
{
    const Grid& g = *t.g;
    const int c = g.Col();
    QString hinweis;
    if (c == 31 || c == 33)
        hinweis = QStringLiteral("Die Durchschnittsnoten werden automatisch ermittelt und sind nicht änderbar!");
    else if (c == 32 || c == 34)
        hinweis = QStringLiteral("Hier die Noten eingeben, die auf dem Zeugnis erscheinen sollen!");
    else if (g.Row() == g.Rows() - 1)
        hinweis = t.zeilenSindSchueler
            ? QStringLiteral("Zur Aufnahme eines neuen Schülers in die Klasse hier den Namen des Schülers (Nachname Vorname) eingeben!")
            : QStringLiteral("Zum Anlegen eines neuen Faches hier den Namen des Fachs eingeben!");
    else
        hinweis = QStringLiteral("Mit gedrückter Umschalt-Taste und den Cursortasten kann die Zelle gewechselt werden!");
    Hauptfenster->sbStatusBarPanel1->setText(hinweis);
}

void NotenEditorDblClick(const Notentabelle& t)
{
    Grid& g = *t.g;
    const int c = g.Col();
    if (c != 32 && c != 34)
        return;
    if (MsgBox(QStringLiteral("Sollen die errechneten Durchschnittsnoten als Zeugnisnoten übernommen werden?"),
               Knoepfe::JaNein) != Antwort::Ja)
        return;
    const NotenVerzeichnis saetze; // the records of the table's rows, looked up once
    for (int r = 2; r <= g.Rows() - 2; ++r) {
        // Column c - 1 is the average next to the certificate column: 31 for 32, and 33 for 34.
        const QString note = ZeugnisnoteAusDurchschnitt(g.TextMatrix(r, c - 1));
        g.SetTextMatrix(r, c, note);
        const int k = saetze.Index(NotenSchueler(t, r), NotenFach(t, r));
        // A row without a record still shows the grade in the grid, but nothing is stored for it.
        if (k >= 0)
            (c == 32 ? Noten[k].Gesamt1 : Noten[k].Gesamt2) = note;
    }
    // The box is reset to the current cell and its countdown dropped, so a pending commit cannot
    // overwrite the taken-over grades.
    t.box->SetText(g.Text());
    ValidateZaehler[t.slot] = 0;
    DatenGeaendert = true;
}

void NotenEnterCell(const Notentabelle&, void (*bearbeiten)())
{
    // During a refill events are off, so moving the cursor there starts no edit.
    if (EreignisseAktiv)
        bearbeiten();
}

void NotenClick(const Notentabelle& t)
{
    // KlickLinks comes from NotenMouseUp: a release left of the current cell's left edge turns a
    // click in column 1 into a move to the name column.
    if (EreignisseAktiv && t.g->Col() == 1 && KlickLinks)
        t.g->SetCol(0);
}

void NotenMouseUp(const Notentabelle& t, int X)
{
    KlickLinks = X < t.g->CellLeft();
}

void NotenScroll(const Notentabelle& t)
{
    // Scrolling moves the cell under the box, so a visible box is laid over it again.
    if (t.box->isVisible())
        EditorPlatzieren(t);
}
