// The test tab's choices, its subject and student buttons and the commits of the header.
#include "grading/probenauswertung/Probenauswertung.h"

#include <QLabel>
#include <QPushButton>

#include "gradebook/Definitionen.h"
#include "gradebook/FktSpeziell.h"
#include "gradebook/Loeschfragen.h"
#include "mainwindow/AuswahlZiele.h"
#include "mainwindow/Auswahllisten.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/schuelerliste/NeuesFachAssistent.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/TextBox.h"

void cbPKlasseFach_GotFocus()
{
    Hauptfenster->sbStatusBarPanel1->setText(QStringLiteral(
        "Zur Aufnahme eines neuen Fachs hier die Klasse und den Fachnamen eingeben und Return drücken!"));
}

void cbPKlasseFach_Click()
{
    ComboBox& box = *Hauptfenster->cbPKlasseFach;
    if (box.ListIndex() < 0)
        return;
    // The chosen subject becomes the current subject AktFachID before the test list is refilled
    // for it.
    AktFachID = box.ItemData(box.ListIndex());
    ProbenlisteFuellen(box.Text());
}

void cbPProbe_Click()
{
    // AktProbe keeps the 0-based list position (-1 when none), unlike ProbeSlot's 1..20.
    AktProbe = Hauptfenster->cbPProbe->ListIndex();
    PunktetabelleFuellen();
}

void btPFachLoeschen_Click()
{
    ComboBox& box = *Hauptfenster->cbPKlasseFach;
    if (box.ListIndex() < 0)
        return;
    // The view is refilled whether or not the deletion was carried out.
    FachLoeschenFragen(box.Text(), box.ItemData(box.ListIndex()));
    ProbenAnsichtFuellen();
}

void btPNeuesFach_Click()
{
    NeuesFachWaehlen(*Hauptfenster->cbPKlasseFach, KlasseFachPFuellen);
}

void btPTempSchueler_Click()
{
    Grid& g = *Hauptfenster->tblPPunkte;
    g.SetCol(1);
    g.SetRow(g.Rows() - 1);
    g.SetCol(0);
}

void btPTempSchuelerLoeschen_Click()
{
    Grid& g = *Hauptfenster->tblPPunkte;
    bool ok = false;
    const int n = g.TextMatrix(g.Row(), 3).toInt(&ok);
    // Only student rows 1..Rows-2 whose column 3 holds a number are handled.
    if (!ok || g.Row() < 1 || g.Row() > g.Rows() - 2)
        return;
    // Numbers from 1000 are class students, which are deleted only after asking. A temporary
    // student is dropped at once: later entries shift down by one and the freed last slot is
    // reset. For example, with 3 temporaries, deleting 0 moves 1 to 0 and 2 to 1, and resets 2.
    if (n >= 1000) {
        SchuelerLoeschenFragen(n);
    } else if (n >= 0 && n < AnzahlZSchueler) {
        for (int k = n; k < AnzahlZSchueler - 1; ++k)
            ZSchueler[k] = ZSchueler[k + 1];
        --AnzahlZSchueler;
        ZSchueler[AnzahlZSchueler] = ZSchuelerSatz();
        DatenGeaendert = true;
    }
    // The table is refilled in every case, so the numbers in column 3 match the shifted ZSchueler
    // again.
    PunktetabelleFuellen();
}

namespace {
// Stores a header text when it differs from the stored one; true when it did.
bool Uebernehmen(Wert& feld, const QString& text)
{
    if (text == feld)
        return false;
    DatenGeaendert = true;
    feld = text;
    return true;
}
}

void frmMain::cGesamtpunktzahl_Validate()
{
    // The counter is reset on every commit, even when no test is chosen. The boundary boxes use
    // slots 2..6, and the topic/date/file commit uses slot 7.
    ValidateZaehler[1] = 0;
    const int fi = ProbeFachIndex();
    const int s = ProbeSlot();
    if (fi < 0 || s == 0)
        return;
    // The test is graded again only when the text actually changed.
    if (Uebernehmen(Faecher[fi].Probe[s].Gesamtpunktzahl, txtGesamtpunktzahl->Text()))
        ProbeAuswerten();
}

void frmMain::cNGrenze_Validate(int Index)
{
    // An index outside the five boundary boxes is ignored before any counter is reset.
    if (Index < 0 || Index > 4)
        return;
    ValidateZaehler[Index + 2] = 0;
    const int fi = ProbeFachIndex();
    const int s = ProbeSlot();
    if (fi < 0 || s == 0)
        return;
    if (Uebernehmen(Faecher[fi].Probe[s].NGrenze[Index], txtNGrenze[Index]->Text()))
        ProbeAuswerten();
}

void frmMain::cPThemaDatumDatei_Validate()
{
    ValidateZaehler[7] = 0;
    const int fi = ProbeFachIndex();
    const int s = ProbeSlot();
    if (fi < 0 || s == 0)
        return;
    ProbeSatz& p = Faecher[fi].Probe[s];
    // All three texts are stored every time, but DatenGeaendert is set only when one differs. The
    // test is not graded again, since the grades do not use these texts.
    if (txtPDateiname->Text() != p.Dateiname || txtPDatum->Text() != p.Datum || txtPThema->Text() != p.Name)
        DatenGeaendert = true;
    p.Dateiname = txtPDateiname->Text();
    p.Datum = txtPDatum->Text();
    p.Name = txtPThema->Text();
}
