// The grade table of a subject: one row per participating student.
#include <QPushButton>

#include "gradebook/Definitionen.h"
#include "gradebook/FktSpeziell.h"
#include "grading/notentabellen/Noteneditor.h"
#include "grading/notentabellen/Notengitter.h"
#include "grading/notentabellen/Notentabellen.h"
#include "mainwindow/AuswahlZiele.h"
#include "mainwindow/Start.h"
#include "mainwindow/TabFreigeben.h"
#include "mainwindow/frmMain.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/TextBox.h"
#include "platform/steuerelemente/Zeilenordnung.h"

namespace {

// The subject of the chosen entry, 0 when none is chosen.
int32_t gewaehltesFach()
{
    const ComboBox& box = *Hauptfenster->cbN1KlasseFach;
    return box.ListIndex() >= 0 ? box.ItemData(box.ListIndex()) : 0;
}

} // namespace

void Noten1Fuellen()
{
    if (!Hauptfenster)
        return;
    frmMain& f = *Hauptfenster;
    Grid& g = *f.tblN1Noten;
    // Clearing pauses painting, hides the grid and turns events off; the end of this function
    // undoes that in both branches.
    NotentabelleLeeren(Notentabelle1(f));

    const int32_t fach = gewaehltesFach();
    if (f.cbN1KlasseFach->ListIndex() >= 0) {
        TabN1Freigeben(true);
        // Test names are looked up by the first blank-separated word of the box text, the same
        // part that Notenbearbeitung passes to KlassenZerlegen.
        TestnamenSchreiben(g, f.cbN1KlasseFach->Text().section(QLatin1Char(' '), 0, 0));
        NotenzeilenAnlegen(g, true, fach); // already in the order of the sort
        // The sort runs before the heading and colouring so that colours are laid on the rows in
        // their final order, and averages are computed last.
        Noten1Sortieren();
        Noten1Kopfzeile();
        Noten1Berechnen();
        ValidateZaehlerZuruecksetzen();
    } else {
        TabN1Freigeben(false);
    }
    Noten1Spaltenbreiten();
    EreignisseAktiv = true;
    g.setUpdatesEnabled(true);
    g.show();
}

void Noten1Sortieren()
{
    Grid& g = *Hauptfenster->tblN1Noten;
    EreignisseAktiv = false;
    // Events are off while the cursor moves, so NotenEnterCell starts no edit here.
    g.SetRow(2);
    g.SetCol(0);
    // Student rows are 2..Rows()-2, between the two heading rows and the entry row. Sorting needs
    // at least two of them (Rows() > 4) and is skipped when column 0 is already in ascending text
    // order.
    if (g.Rows() > 4 && !TextAufsteigendGeordnet(g, 2, g.Rows() - 2, 0))
        g.Sortieren(2, g.Rows() - 2, 0, Grid::Sortierung::TextAufsteigend);
    g.SetRow(2);
    EreignisseAktiv = true;
}

void Noten1Kopfzeile()
{
    Grid& g = *Hauptfenster->tblN1Noten;
    EreignisseAktiv = false;
    const int i = FachIndex(gewaehltesFach());
    // If no subject is found, heading and colours stay as cleared, but the entry row is still
    // marked and made current.
    if (i >= 0) {
        const std::array<float, 3> grenzen = Halbjahresgrenzen(Faecher[i]);
        HalbjahreSchreiben(g, grenzen);
        ZeilenFaerben(g, 2, g.Rows() - 2, grenzen);
    }
    // The entry row is always the last row.
    const int eingabe = g.Rows() - 1;
    g.SetCellBackColor(eingabe, 0, Notenfarbe::Name);
    g.SetRow(eingabe);
    g.SetCol(0);
    EreignisseAktiv = true;
}

void Noten1Berechnen()
{
    Grid& g = *Hauptfenster->tblN1Noten;
    const int32_t fach = gewaehltesFach();
    // With no subject chosen (0), or one missing from Faecher, the average columns are left
    // untouched.
    if (fach <= 0)
        return;
    const int i = FachIndex(fach);
    if (i < 0)
        return;
    const Berechnungsart art = BerechnungsartAktuell();
    const std::array<float, 3> grenzen = Halbjahresgrenzen(Faecher[i]);
    // Each student row gets its averages from the same subject's boundaries and the same
    // calculation settings.
    for (int r = 2; r <= g.Rows() - 2; ++r)
        DurchschnittSchreiben(g, r, grenzen, art);
}

void Noten1Spaltenbreiten()
{
    SpaltenbreitenSetzen(*Hauptfenster->tblN1Noten);
}
