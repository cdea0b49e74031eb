// The grade table of a student: one row per subject the student takes.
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

void Noten2Fuellen()
{
    if (!Hauptfenster)
        return;
    frmMain& f = *Hauptfenster;
    Grid& g = *f.tblN2Noten;
    NotentabelleLeeren(Notentabelle2(f));

    const ComboBox& name = *f.cbN2Name;
    if (name.ListIndex() >= 0 && f.cbN2Klasse->ListIndex() >= 0) {
        TabN2Freigeben(true);
        TestnamenSchreiben(g, f.cbN2Klasse->Text());
        // The rows are the chosen student's subjects in the order they arrive, so no sort step
        // follows, unlike in the subject table.
        NotenzeilenAnlegen(g, false, name.ItemData(name.ListIndex())); // not sorted
        Noten2Kopfzeile();
        Noten2Berechnen();
        ValidateZaehlerZuruecksetzen();
    } else {
        TabN2Freigeben(false);
    }
    // Here painting resumes before the column widths are set, and events come back on only at the
    // very end.
    g.setUpdatesEnabled(true);
    g.show();
    Noten2Spaltenbreiten();
    EreignisseAktiv = true;
}

void Noten2Kopfzeile()
{
    Grid& g = *Hauptfenster->tblN2Noten;
    EreignisseAktiv = false;
    const int letzte = g.Rows() - 2;
    // With no subject rows, only headings and the entry row, nothing is coloured and events are
    // switched straight back on.
    if (letzte < 2) {
        EreignisseAktiv = true;
        return;
    }
    // Maps subject IDs to their index in Faecher once, for all rows below; -1 marks an ID that is
    // not found.
    const QHash<int32_t, int> faecher = FaecherVerzeichnis();
    // The heading shows the half-years of the top row's subject; other rows may have other
    // boundaries, so each row is coloured by its own subject.
    const int oben = faecher.value(g.RowData(2), -1);
    if (oben >= 0)
        HalbjahreSchreiben(g, Halbjahresgrenzen(Faecher[oben]));
    for (int r = 2; r <= letzte; ++r) {
        const int i = faecher.value(g.RowData(r), -1);
        // A row whose subject is not found only gets the name colour in column 0.
        if (i >= 0)
            ZeilenFaerben(g, r, r, Halbjahresgrenzen(Faecher[i]));
        else
            g.SetCellBackColor(r, 0, Notenfarbe::Name);
    }
    const int eingabe = g.Rows() - 1;
    g.SetCellBackColor(eingabe, 0, Notenfarbe::Name);
    g.SetRow(eingabe);
    g.SetCol(0);
    EreignisseAktiv = true;
}

void Noten2Berechnen()
{
    Grid& g = *Hauptfenster->tblN2Noten;
    const Berechnungsart art = BerechnungsartAktuell();
    const QHash<int32_t, int> faecher = FaecherVerzeichnis();
    for (int r = 2; r <= g.Rows() - 2; ++r) {
        // Rows without a positive subject ID are skipped before the lookup.
        if (g.RowData(r) <= 0)
            continue;
        const int i = faecher.value(g.RowData(r), -1);
        if (i >= 0)
            DurchschnittSchreiben(g, r, Halbjahresgrenzen(Faecher[i]), art);
    }
}

void Noten2Spaltenbreiten()
{
    SpaltenbreitenSetzen(*Hauptfenster->tblN2Noten);
}
