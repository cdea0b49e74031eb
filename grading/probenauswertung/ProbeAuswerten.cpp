// The evaluation as the test tab runs it: inputs from the boxes and the points table,
// results back into the grid, the stored grades, the counts, the average and the charts.
#include "grading/probenauswertung/Probenauswertung.h"

#include <QHash>
#include <QLabel>
#include <QPushButton>

#include "gradebook/Definitionen.h"
#include "gradebook/FktSpeziell.h"
#include "grading/probenauswertung/ProbeBewertung.h"
#include "grading/probenauswertung/Verteilungsdiagramme.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Zahlen.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/TextBox.h"

// Needs Hauptfenster set, because it is dereferenced unchecked. With no entry chosen (ListIndex
// -1), the ID is 0.
int32_t ProbeFachID()
{
    const ComboBox& box = *Hauptfenster->cbPKlasseFach;
    return box.ListIndex() >= 0 ? box.ItemData(box.ListIndex()) : 0;
}

int ProbeFachIndex()
{
    // ID 0 means no choice and maps to -1 without a lookup.
    const int32_t id = ProbeFachID();
    return id ? FachIndex(id) : -1;
}

int ProbeSlot()
{
    // List positions 0..19 become slots 1..20; no selection, or a position past 19, gives 0.
    const int s = Hauptfenster->cbPProbe->ListIndex() + 1;
    return s >= 1 && s <= 20 ? s : 0;
}

namespace {
// Green marks absent students and red marks hand-entered grades; computed and unchanged grades are
// black.
QColor Farbe(Notenfarbe f)
{
    switch (f) {
    case Notenfarbe::NichtErschienen: return QColor(0, 136, 0);
    case Notenfarbe::VonHand: return QColor(255, 0, 0);
    default: return QColor(0, 0, 0);
    }
}
}

namespace {
// The evaluation's inputs from the test header's boxes and the parameters.
Bewertungseingaben KopfEingaben(const frmMain& f)
{
    Bewertungseingaben e;
    e.gesamtpunktzahl = f.txtGesamtpunktzahl->Text();
    for (int k = 0; k < 5; ++k)
        e.grenzen[k] = f.txtNGrenze[k]->Text();
    e.maxNote = MaxNote;
    e.grenznotenBerechnen = Parameter.GrenznotenBerechnen;
    e.grenznotenAbstand = Parameter.GrenznotenPunkteAbstand;
    return e;
}
}

void ProbenHinweisZeigen()
{
    // Without a chosen subject and test, the status bar keeps its current text.
    if (!Hauptfenster || ProbeFachIndex() < 0 || ProbeSlot() == 0)
        return;
    frmMain& f = *Hauptfenster;
    f.sbStatusBarPanel1->setText(ProbePlausibel(KopfEingaben(f)) ? QString() : NichtPlausibelText());
}

void ProbeAuswerten()
{
    if (!Hauptfenster)
        return;
    frmMain& f = *Hauptfenster;
    Grid& g = *f.tblPPunkte;
    // The table is paused before the grid is read and resumed only at the very end, so no return
    // may come in between.
    PunktetabelleAnhalten();
    const int32_t fachId = ProbeFachID();
    const int slot = ProbeSlot();

    const Bewertungseingaben e = KopfEingaben(f);

    // Row 0 is the header and the last row is the entry row, so rows 1..Rows-2 are students.
    // Column 1 holds the points, 2 the grade and 3 the student number.
    const int erste = 1;
    const int letzte = g.Rows() - 2;
    std::vector<Bewertungszeile> zeilen;
    zeilen.reserve(size_t(std::max(0, letzte)));
    for (int r = erste; r <= letzte; ++r)
        zeilen.push_back({g.TextMatrix(r, 1), g.TextMatrix(r, 2)});
    const Bewertungsergebnis b = ProbeBewerten(e, zeilen);

    NotenHaeufigkeit = b.notenHaeufigkeit;
    PunkteHaeufigkeit = b.punkteHaeufigkeit;
    f.sbStatusBarPanel1->setText(b.plausibel ? QString() : NichtPlausibelText());

    // The subject's grade records by student, found once instead of once a row.
    QHash<int32_t, int> noten;
    // The walk goes down from the last record, and insert replaces, so the first record of a
    // student in Noten wins.
    for (int j = AnzahlNoten - 1; j >= 0; --j)
        if (Noten[j].Fach_ID == fachId)
            noten.insert(Noten[j].Schueler_ID, j);

    for (int r = erste; r <= letzte; ++r) {
        const size_t i = size_t(r - erste);
        const Notenfarbe farbe = b.farben[i];
        if (farbe != Notenfarbe::Unveraendert)
            g.SetCellForeColor(r, 2, Farbe(farbe));
        const QString& note = b.noten[i];
        // Only a grade text that differs is written back to the grid.
        if (note != zeilen[i].note)
            g.SetTextMatrix(r, 2, note);
        // With no points anywhere, every row's cleared grade is stored. Otherwise only computed
        // and absent rows are stored, so hand-entered grades and rows left unchanged stay as they
        // were.
        const bool speichern = !b.punkteDa || farbe == Notenfarbe::Berechnet || farbe == Notenfarbe::NichtErschienen;
        if (!speichern || slot == 0)
            continue;
        bool ok = false;
        const int id = g.TextMatrix(r, 3).toInt(&ok);
        if (!ok || id < 0)
            continue;
        QString* gespeichert = nullptr;
        // Numbers below 1000 index temporary students in ZSchueler, which hold a single grade.
        // Numbers from 1000 are student IDs whose record for this subject takes the grade in slot
        // N[slot]. Out-of-range numbers store nothing.
        if (id < 1000) {
            if (id < AnzahlZSchueler)
                gespeichert = &ZSchueler[id].Note;
        } else if (const int j = noten.value(id, -1); j >= 0) {
            gespeichert = &Noten[j].N[slot];
        }
        // DatenGeaendert is set only when a stored grade really changes.
        if (gespeichert && *gespeichert != note) {
            *gespeichert = note;
            DatenGeaendert = true;
        }
    }

    f.txtPNotenschnitt->SetText(FormatZahl(b.schnitt, QStringLiteral("0.00")));
    DiagrammeZeichnen();
    PunktetabelleFortsetzen();
}
