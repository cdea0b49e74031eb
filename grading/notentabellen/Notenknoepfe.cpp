// The boxes and buttons of both grade tabs, and the hooks of their tables and editors.
#include <QLabel>
#include <QPushButton>

#include "gradebook/Definitionen.h"
#include "gradebook/Loeschfragen.h"
#include "grading/notentabellen/Noteneditor.h"
#include "grading/notentabellen/Notentabellen.h"
#include "grading/notentabellen/dlgHJGrenzen.h"
#include "mainwindow/AuswahlZiele.h"
#include "mainwindow/Auswahllisten.h"
#include "mainwindow/passbilder/Passbild.h"
#include "mainwindow/schuelerliste/NeuesFachAssistent.h"
#include "mainwindow/Start.h"
#include "mainwindow/TabVerbinden.h"
#include "mainwindow/frmMain.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/TextBox.h"

namespace {

void status(const QString& text)
{
    // Shows the hint in the main window's first status bar panel.
    Hauptfenster->sbStatusBarPanel1->setText(text);
}

void textWaehlen(ComboBox& box)
{
    // Selects the whole text and focuses the box, so typing replaces the shown entry with a new
    // one.
    box.SetSelStart(0);
    box.SetSelLength(int(box.Text().size()));
    box.setFocus();
}

// ---- tab 2 ----

void cbN1KlasseFach_Click()
{
    ComboBox& box = *Hauptfenster->cbN1KlasseFach;
    // The table is refilled first; AktFachID changes only when an item is selected, so it keeps
    // its old value otherwise.
    Noten1Fuellen();
    if (box.ListIndex() >= 0)
        AktFachID = box.ItemData(box.ListIndex());
}

void cbN1KlasseFach_GotFocus()
{
    status(QStringLiteral("Zur Aufnahme eines neuen Fachs hier die Klasse und den Fachnamen eingeben und Return drücken!"));
}

void btN1FachLoeschen_Click()
{
    ComboBox& box = *Hauptfenster->cbN1KlasseFach;
    // With no subject selected there is nothing to delete.
    if (box.ListIndex() < 0)
        return;
    FachLoeschenFragen(box.Text(), box.ItemData(box.ListIndex()));
    // The view is refilled whatever was answered, since the subject list may have changed.
    Noten1AnsichtFuellen();
}

void btN1HJGrenzenFestlegen_Click()
{
    frmMain& f = *Hauptfenster;
    ComboBox& box = *f.cbN1KlasseFach;
    // Cleared before the selection check, so an early return also leaves DialogErgebnis false.
    DialogErgebnis = false;
    if (box.ListIndex() < 0)
        return;
    HalbjahresgrenzenZeigen(&f, box.ItemData(box.ListIndex()), box.Text());
    // Cancelled or not stored: the grid is left untouched.
    if (!DialogErgebnis)
        return;
    Grid& g = *f.tblN1Noten;
    // Headings, colours and averages anew; the grade cells stay as they are.
    g.hide();
    Noten1Kopfzeile();
    Noten1Berechnen();
    g.show();
}

void btN1NeuerSchueler_Click()
{
    Grid& g = *Hauptfenster->tblN1Noten;
    // The first press moves to the last row; pressing again while on it starts an edit there.
    if (g.Row() != g.Rows() - 1)
        g.SetRow(g.Rows() - 1);
    else
        Noten1ZelleBearbeiten();
}

void btN1NeuesFach_Click()
{
    NeuesFachWaehlen(*Hauptfenster->cbN1KlasseFach, KlasseFachN1Fuellen);
}

void btN1SchuelerLoeschen_Click()
{
    Grid& g = *Hauptfenster->tblN1Noten;
    const int32_t id = g.RowData(g.Row());
    // Row IDs of 1000 or less are not offered for deletion.
    if (id <= 1000)
        return;
    if (!SchuelerLoeschenFragen(id))
        return;
    // Refilled only when the deletion went ahead.
    Noten1Fuellen();
}

// ---- tab 3 ----

void cbN2Klasse_Click()
{
    SchuelerN2Fuellen();
    // AktKlasse is taken from the box text after the student list has been refilled.
    AktKlasse = Hauptfenster->cbN2Klasse->Text();
}

void cbN2Klasse_GotFocus()
{
    status(QStringLiteral("Zur Aufnahme einer neuen Klasse hier die Klassenbezeichnung eingeben und Return drücken!"));
}

void cbN2Name_Click()
{
    ComboBox& box = *Hauptfenster->cbN2Name;
    Noten2Fuellen();
    // 0 when no student is selected; the picture is then shown for that ID.
    AktSchuelerID = box.ListIndex() >= 0 ? box.ItemData(box.ListIndex()) : 0;
    PassbildAnzeigen();
}

void cbN2Name_GotFocus()
{
    status(QStringLiteral("Zur Aufnahme eines neuen Schülers hier den Namen (Nachname Vorname) eingeben und Return drücken!"));
}

void btN2FachLoeschen_Click()
{
    Grid& g = *Hauptfenster->tblN2Noten;
    const int r = g.Row();
    // Neither the last row nor a row index beyond it is deleted from.
    if (r >= g.Rows() - 1)
        return;
    // The subject's name comes from column 0 and its ID from the row data.
    FachLoeschenFragen(g.TextMatrix(r, 0), g.RowData(r));
    AnsichtAktualisieren();
}

void btN2KlasseLoeschen_Click()
{
    const QString klasse = Hauptfenster->cbN2Klasse->Text();
    if (!KlasseLoeschenFragen(klasse))
        return;
    AnsichtAktualisieren();
}

void btN2NeueKlasse_Click()
{
    textWaehlen(*Hauptfenster->cbN2Klasse);
}

void btN2NeuerSchueler_Click()
{
    textWaehlen(*Hauptfenster->cbN2Name);
}

void btN2NeuesFach_Click()
{
    frmMain& f = *Hauptfenster;
    // The class is passed to the wizard through globals, with the subject cleared and the result
    // reset; the view is refreshed whatever the wizard returns.
    UebergabeKlasse = f.cbN2Klasse->Text();
    UebergabeFach.clear();
    DialogErgebnis = false;
    NeuesFachAssistentZeigen(&f);
    AnsichtAktualisieren();
}

void btN2SchuelerLoeschen_Click()
{
    ComboBox& box = *Hauptfenster->cbN2Name;
    if (box.ListIndex() < 0)
        return;
    const int32_t id = box.ItemData(box.ListIndex());
    // IDs of 1000 or less are not deleted, the same rule as on tab 2.
    if (id <= 1000)
        return;
    if (!SchuelerLoeschenFragen(id))
        return;
    SchuelerN2Fuellen();
}

// Each handler calls tabelle(*fp) when the event fires instead of keeping t, so it always works on
// the table as it currently is. The window is captured by pointer, so the handlers rely on f
// living as long as its grids and boxes.
void tabelleVerbinden(frmMain& f, Notentabelle (*tabelle)(frmMain&), void (*bearbeiten)(), void (*commit)())
{
    const Notentabelle t = tabelle(f);
    frmMain* fp = &f;
    Grid& g = *t.g;
    g.EnterCell = [fp, tabelle, bearbeiten] { NotenEnterCell(tabelle(*fp), bearbeiten); };
    g.Click = [fp, tabelle] { NotenClick(tabelle(*fp)); };
    g.MouseUp = [fp, tabelle](int, int, int X, int) { NotenMouseUp(tabelle(*fp), X); };
    g.Scroll = [fp, tabelle] { NotenScroll(tabelle(*fp)); };
    TextBox& box = *t.box;
    box.KeyDown = [fp, tabelle, commit](int& k, int s) { NotenEditorKeyDown(tabelle(*fp), commit, k, s); };
    box.KeyPress = [fp, tabelle](int& k) { NotenEditorKeyPress(tabelle(*fp), k); };
    box.GotFocus = [fp, tabelle] { NotenEditorGotFocus(tabelle(*fp)); };
    box.DblClick = [fp, tabelle] { NotenEditorDblClick(tabelle(*fp)); };
}

} // namespace

void NotentabellenVerbinden(frmMain& f)
{
    // A flag stored as a property on the window makes later calls do nothing; otherwise each
    // button would be connected again and its handler would run several times per click.
    static const char* const verbunden = "NotentabellenVerbunden";
    if (f.property(verbunden).toBool())
        return;
    f.setProperty(verbunden, true);

    // The capture-free lambdas convert to the plain function pointers tabelleVerbinden takes.
    tabelleVerbinden(f, Notentabelle1, Noten1ZelleBearbeiten, [] { Hauptfenster->cNoten1_Validate(); });
    tabelleVerbinden(f, Notentabelle2, Noten2ZelleBearbeiten, [] { Hauptfenster->cNoten2_Validate(); });

    f.cbN1KlasseFach->Click = cbN1KlasseFach_Click;
    f.cbN1KlasseFach->GotFocus = cbN1KlasseFach_GotFocus;
    f.cbN2Klasse->Click = cbN2Klasse_Click;
    f.cbN2Klasse->GotFocus = cbN2Klasse_GotFocus;
    f.cbN2Name->Click = cbN2Name_Click;
    f.cbN2Name->GotFocus = cbN2Name_GotFocus;

    const std::pair<QPushButton*, void (*)()> knoepfe[] = {
        {f.btN1FachLoeschen, btN1FachLoeschen_Click},
        {f.btN1HJGrenzenFestlegen, btN1HJGrenzenFestlegen_Click},
        {f.btN1NeuerSchueler, btN1NeuerSchueler_Click},
        {f.btN1NeuesFach, btN1NeuesFach_Click},
        {f.btN1SchuelerLoeschen, btN1SchuelerLoeschen_Click},
        {f.btN2FachLoeschen, btN2FachLoeschen_Click},
        {f.btN2KlasseLoeschen, btN2KlasseLoeschen_Click},
        {f.btN2NeueKlasse, btN2NeueKlasse_Click},
        {f.btN2NeuerSchueler, btN2NeuerSchueler_Click},
        {f.btN2NeuesFach, btN2NeuesFach_Click},
        {f.btN2SchuelerLoeschen, btN2SchuelerLoeschen_Click},
    };
    // With &f as context object, Qt drops these connections when the window is destroyed.
    for (const auto& [knopf, handler] : knoepfe)
        QObject::connect(knopf, &QPushButton::clicked, &f, handler);
}
