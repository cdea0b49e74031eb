// The points table of the test tab: filling it with the test header, its column widths,
// sorting, the cell edit and the commit of its edit box.
#include "grading/probenauswertung/Probenauswertung.h"

#include <QHash>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "gradebook/Definitionen.h"
#include "gradebook/FktAllgemein.h"
#include "gradebook/FktSpeziell.h"
#include "gradebook/Uhr.h"
#include "grading/probenauswertung/Verteilungsdiagramme.h"
#include "mainwindow/AuswahlZiele.h"
#include "mainwindow/LayoutEingabefeld.h"
#include "mainwindow/Start.h"
#include "mainwindow/TabFreigeben.h"
#include "mainwindow/frmMain.h"
#include "mainwindow/passbilder/Passbild.h"
#include "mainwindow/schuelerliste/dlgNeuerSchueler1.h"
#include "platform/Zahlen.h"
#include "platform/steuerelemente/ComboBox.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/Tasten.h"
#include "platform/steuerelemente/TextBox.h"
#include "platform/steuerelemente/Textvergleich.h"
#include "platform/steuerelemente/Twips.h"
#include "platform/steuerelemente/Zeilenordnung.h"

namespace {
// The name cells of rows built from ZSchueler records get this colour, and the edit box takes it
// over from the cell.
const QColor Blau(0, 0, 255);

// nummer is the ZSchueler index for temporary rows and the student ID otherwise;
// cPunktetabelle_Validate tells the two apart only by the value, below 1000 an index and from 1000
// an ID.
struct Tabellenzeile {
    QString name, punkte, note;
    int32_t nummer = 0;
    bool temporaer = false;
};

// The rows in the order that inserting each one at row 1 and then sorting them by name
// gives (equal names keep the order of inserting), so that the sort of the fill finds
// nothing to move.
std::vector<Tabellenzeile> ZeilenSammeln(int32_t fachId, int slot)
{
    std::vector<Tabellenzeile> zeilen;
    // Temporary records of this subject and test slot come first, walked from the back.
    for (int k = AnzahlZSchueler - 1; k >= 0; --k) {
        const ZSchuelerSatz& z = ZSchueler[k];
        if (z.Fach_ID == fachId && z.Probe_ID == slot)
            zeilen.push_back({z.Name, z.Punkte, z.Note, k, true});
    }
    QHash<int32_t, int> schueler;
    schueler.reserve(AnzahlSchueler);
    // Filled from the back, so for a duplicated ID the lowest index is inserted last and is the
    // one kept.
    for (int i = AnzahlSchueler - 1; i >= 0; --i)
        schueler.insert(Schueler[i].ID, i);
    for (int j = AnzahlNoten - 1; j >= 0; --j) {
        const NotenSatz& n = Noten[j];
        if (n.Fach_ID != fachId || n.Teilnahme != QLatin1String("ja"))
            continue;
        // A student ID missing from Schueler still gives a row, with an empty name.
        const int i = schueler.value(n.Schueler_ID, -1);
        zeilen.push_back({i >= 0 ? Schueler[i].Name : QString(), n.P[slot], n.N[slot], n.Schueler_ID, false});
    }
    // stable_sort keeps the collection order among equal names, as the existing comment above
    // requires.
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const Tabellenzeile& a, const Tabellenzeile& b) {
        return TextVergleichen(a.name, b.name) < 0;
    });
    return zeilen;
}

void KopfLeeren(frmMain& f)
{
    f.txtGesamtpunktzahl->SetText(QString());
    for (TextBox* t : f.txtNGrenze)
        t->SetText(QString());
    f.txtPDateiname->SetText(QString());
    f.txtPDatum->SetText(QString());
    f.txtPThema->SetText(QString());
    // The average is reset to 0 shown with two decimals, not left empty.
    f.txtPNotenschnitt->SetText(FormatZahl(0, QStringLiteral("0.00")));
    ValidateZaehlerZuruecksetzen();
}

void KopfFuellen(frmMain& f, ProbeSatz& p)
{
    // Today's date fills an empty one; that alone is no change to save.
    if (p.Datum.isEmpty())
        p.Datum = DatumText(Jetzt().date());
    f.txtGesamtpunktzahl->SetText(p.Gesamtpunktzahl);
    for (int k = 0; k < 5; ++k)
        f.txtNGrenze[k]->SetText(p.NGrenze[k]);
    f.txtPDateiname->SetText(p.Dateiname);
    f.txtPDatum->SetText(p.Datum);
    f.txtPThema->SetText(p.Name);
    ValidateZaehlerZuruecksetzen();
}

// Set while the fill changes the sort box itself, so that cbPSortierung_Click does not sort the
// just-sorted table a second time.
bool sortierungWirdGesetzt = false;
bool neuerSchuelerOffen = false; // the new-student dialog of the entry row is showing

// Removes only spaces at both ends; the name committed from column 0 goes through it.
QString OhneLeerzeichen(const QString& text)
{
    qsizetype a = 0, e = text.size();
    while (a < e && text[a] == QLatin1Char(' '))
        ++a;
    while (e > a && text[e - 1] == QLatin1Char(' '))
        --e;
    return text.mid(a, e - a);
}

void EditorPlatzieren(frmMain& f)
{
    Grid& g = *f.tblPPunkte;
    // Cell positions come in twips and are turned into pixels before the edit box is laid over the
    // current cell.
    const QRect zelle(TwipsZuPixel(g.CellLeft()), TwipsZuPixel(g.CellTop()), TwipsZuPixel(g.CellWidth()),
                      TwipsZuPixel(g.CellHeight()));
    f.txtEingabe->setGeometry(EingabefeldUeberZelle(g.geometry(), zelle, true, Masse{}));
}
} // namespace

void PunktetabelleFuellen()
{
    if (!Hauptfenster)
        return;
    frmMain& f = *Hauptfenster;
    Grid& g = *f.tblPPunkte;
    // Stops repainting and cell events until PunktetabelleFortsetzen at the end; the two must stay
    // paired.
    PunktetabelleAnhalten();

    KopfLeeren(f);
    NotenHaeufigkeit.fill(0);
    PunkteHaeufigkeit.fill(0);
    DiagrammeZeichnen();

    const int fi = ProbeFachIndex();
    const int slot = ProbeSlot();
    std::vector<Tabellenzeile> zeilen;
    // Without a subject or with slot 0 the tab is disabled, and the table keeps only its heading
    // and the empty entry row.
    if (fi < 0 || slot == 0) {
        TabPFreigeben(false);
    } else {
        TabPFreigeben(true);
        zeilen = ZeilenSammeln(Faecher[fi].ID, slot);
    }

    // Heading, the rows, the empty entry row; every cell starts without a format.
    g.SetRows(int(zeilen.size()) + 2);
    g.Clear();
    g.SetTextMatrix(0, 0, QStringLiteral("Schüler"));
    g.SetTextMatrix(0, 1, QStringLiteral("Punkte"));
    g.SetTextMatrix(0, 2, QStringLiteral("Note"));
    // Every row's data is reset to 0, the entry row and the heading included.
    for (int r = 0; r < g.Rows(); ++r)
        g.SetRowData(r, 0);
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const int r = int(i) + 1;
        const Tabellenzeile& z = zeilen[i];
        g.SetTextMatrix(r, 0, z.name);
        g.SetTextMatrix(r, 1, z.punkte);
        g.SetTextMatrix(r, 2, z.note);
        // Column 3 holds nummer; cPunktetabelle_Validate and PunktetabelleZelleBearbeiten read it
        // back to find the record.
        g.SetTextMatrix(r, 3, QString::number(z.nummer));
        if (z.temporaer)
            g.SetCellForeColor(r, 0, Blau);
    }

    if (fi >= 0 && slot > 0) {
        KopfFuellen(f, Faecher[fi].Probe[slot]);
        // Names were filled surname first, so with VornameZuerst false, sort mode 0 swaps no
        // names, and the rows, already in order, are not moved.
        VornameZuerst = false;
        PunktetabelleSortieren(0);
        sortierungWirdGesetzt = true;
        f.cbPSortierung->SetListIndex(0);
        sortierungWirdGesetzt = false;
        ProbeAuswerten();
    }
    // Column widths come after the rows, because the scrollbar case depends on the row count.
    PunktetabelleSpaltenbreiten();
    PunktetabelleFortsetzen();
}

void PunktetabelleAnhalten()
{
    frmMain& f = *Hauptfenster;
    f.tblPPunkte->setUpdatesEnabled(false);
    f.txtEingabe->hide();
    f.btPTempSchuelerLoeschen->setEnabled(false);
    EreignisseAktiv = false;
}

void PunktetabelleFortsetzen()
{
    EreignisseAktiv = true;
    Hauptfenster->tblPPunkte->setUpdatesEnabled(true);
}

void PunktetabelleSpaltenbreiten()
{
    if (!Hauptfenster)
        return;
    Grid& g = *Hauptfenster->tblPPunkte;
    const int W = Breite(&g);
    // The rows overflow when their total height reaches the table height minus 45; the columns
    // then take 88% of the width instead of 98%, leaving room for a scrollbar. Example, W = 1000:
    // 560/160/160 instead of 600/190/190.
    const bool ueberlauf = Hoehe(&g) - 45 <= g.RowHeight(1) * g.Rows();
    const double anteile[3] = {ueberlauf ? 0.56 : 0.60, ueberlauf ? 0.16 : 0.19, ueberlauf ? 0.16 : 0.19};
    for (int c = 0; c < 3; ++c)
        g.SetColWidth(c, RundenGerade(anteile[c] * W));
}

void PunktetabelleSortieren(int Art)
{
    Grid& g = *Hauptfenster->tblPPunkte;
    EreignisseAktiv = false;
    // Mode 0 wants surname first and mode 1 first name first; names are swapped only when the
    // table shows the other order. Rows run from 1 to Rows - 2, so the heading and the entry row
    // are left alone.
    if ((Art == 0 && VornameZuerst) || (Art == 1 && !VornameZuerst)) {
        for (int r = 1; r <= g.Rows() - 2; ++r) {
            QString name = g.TextMatrix(r, 0);
            g.SetTextMatrix(r, 0, NamenUmstellen(name));
        }
        VornameZuerst = !VornameZuerst;
    }
    const int spalte = Art == 2 ? 1 : 0;
    g.SetCol(spalte);
    g.SetRow(1);
    // Sorts only with at least two data rows. The text modes skip a column that is already in
    // ascending order, while mode 2 always sorts the points in descending numeric order.
    if (g.Rows() > 3 && (Art == 2 || !TextAufsteigendGeordnet(g, 1, g.Rows() - 2, spalte)))
        g.Sortieren(1, g.Rows() - 2, spalte,
                    Art == 2 ? Grid::Sortierung::ZahlAbsteigend : Grid::Sortierung::TextAufsteigend);
    g.SetRow(1);
    // Cell events were off while the current cell moved, so tblPPunkte_Click opened no editor in
    // between.
    EreignisseAktiv = true;
}

void PunktetabelleZelleBearbeiten()
{
    frmMain& f = *Hauptfenster;
    Grid& g = *f.tblPPunkte;
    const int r = g.Row();
    const int c = g.Col();
    // The last row is the entry row. Clicking it opens the new-student dialog 180 twips left of
    // the table edge, just below the row, instead of the edit box.
    if (r == g.Rows() - 1) {
        AktSchuelerID = 0;
        PassbildAnzeigen();
        f.txtEingabe->hide();
        f.btPTempSchuelerLoeschen->setEnabled(false);
        // The dialog opens beside the table, just below the entry row.
        const QPoint zelle = g.mapToGlobal(QPoint(0, TwipsZuPixel(g.CellTop() + g.CellHeight())));
        neuerSchuelerOffen = true;
        NeuerSchueler1Zeigen(&f, f.cbPKlasseFach->Text(), ProbeFachID(), ProbeSlot(),
                             QPoint(zelle.x() - TwipsZuPixel(180), zelle.y()));
        neuerSchuelerOffen = false;
        // On cancel, the cursor moves up off the entry row when there is a row above it; with no
        // students, row 1 is the entry row and stays.
        if (!DialogErgebnis) {
            if (g.Row() >= 2)
                g.SetRow(g.Row() - 1);
            return;
        }
        PunktetabelleFuellen();
        // After the refill, the cursor is either already on the last student row, so the edit box
        // opens at once (no longer the entry row, so no new dialog), or it is moved there.
        if (g.Row() == g.Rows() - 2)
            PunktetabelleZelleBearbeiten();
        else
            g.SetRow(g.Rows() - 2);
        return;
    }
    // Only the three visible columns below the heading can be edited.
    if (c < 0 || c > 2 || r < 1)
        return;
    f.txtEingabe->SetText(g.Text());
    f.txtEingabe->SetForeColor(g.CellForeColor(r, c));
    EditorPlatzieren(f);
    f.txtEingabe->show();
    f.btPTempSchuelerLoeschen->setEnabled(true);
    f.txtEingabe->setFocus();
    // For a temporary row this is its ZSchueler index, not a student ID.
    AktSchuelerID = g.TextMatrix(r, 3).toInt();
    PassbildAnzeigen();
    ValidateZaehler[8] = 0;
}

void cbPSortierung_Click()
{
    if (sortierungWirdGesetzt)
        return;
    frmMain& f = *Hauptfenster;
    // The edit box is hidden first, because sorting moves other rows under it.
    f.txtEingabe->hide();
    f.btPTempSchuelerLoeschen->setEnabled(false);
    PunktetabelleSortieren(f.cbPSortierung->ListIndex());
}

void tblPPunkte_Click()
{
    if (EreignisseAktiv && !neuerSchuelerOffen)
        PunktetabelleZelleBearbeiten();
}

void tblPPunkte_KeyDown(int& KeyCode, int)
{
    frmMain& f = *Hauptfenster;
    if (KeyCode == Taste::Escape) {
        f.txtEingabe->hide();
        f.btPTempSchuelerLoeschen->setEnabled(false);
    } else if (KeyCode == Taste::Return) {
        tblPPunkte_Click();
    }
}

void tblPPunkte_Scroll()
{
    frmMain& f = *Hauptfenster;
    if (!f.txtEingabe->isHidden())
        EditorPlatzieren(f);
}

namespace {
void Auswaehlen(TextBox& t)
{
    t.SetSelStart(0);
    t.SetSelLength(int(t.Text().size()));
}
}

// The arrow keys commit the edit before the cursor moves. Up stops at row 1 and down at the entry
// row N - 1. Left and right need Shift, so that plain arrows still move the text cursor. KeyCode =
// 0 keeps the key from reaching the box.
void txtEingabe_KeyDown(int& KeyCode, int Shift)
{
    frmMain& f = *Hauptfenster;
    Grid& g = *f.tblPPunkte;
    TextBox& t = *f.txtEingabe;
    const int R = g.Row();
    const int C = g.Col();
    const int N = g.Rows();
    auto weiter = [&](int zeile, int spalte) {
        f.cPunktetabelle_Validate();
        if (zeile != R)
            g.SetRow(zeile);
        if (spalte != C)
            g.SetCol(spalte);
        Auswaehlen(t);
        KeyCode = 0;
    };
    switch (KeyCode) {
    case Taste::Hoch:
        if (R > 1)
            weiter(R - 1, C);
        break;
    case Taste::Runter:
        if (R < N - 1)
            weiter(R + 1, C);
        break;
    case Taste::Links:
        if (Shift == Umschaltung::Shift && C >= 1)
            weiter(R, C - 1);
        break;
    case Taste::Rechts:
        if (Shift == Umschaltung::Shift && C < 2)
            weiter(R, C + 1);
        break;
    case Taste::Escape:
        t.Abbrechen(&g); // the keys go back to the table
        f.btPTempSchuelerLoeschen->setEnabled(false);
        KeyCode = 0;
        break;
    case Taste::Return:
        f.cPunktetabelle_Validate();
        // On the entry row, Return commits but moves nowhere, and the key is not consumed.
        if (R < N - 1) {
            g.SetRow(R + 1);
            Auswaehlen(t);
            KeyCode = 0;
        }
        break;
    default:
        break;
    }
}

void frmMain::cPunktetabelle_Validate()
{
    ValidateZaehler[8] = 0;
    if (txtEingabe->isHidden())
        return; // an edit left with Escape is dropped
    Grid& g = *tblPPunkte;
    const int r = g.Row();
    const int c = g.Col();
    const int slot = ProbeSlot();
    // The heading, the entry row and slot 0 have no record to write to.
    if (r < 1 || r > g.Rows() - 2 || slot == 0) {
        g.setFocus();
        return;
    }
    bool ok = false;
    const int n = g.TextMatrix(r, 3).toInt(&ok);
    const int32_t fid = ProbeFachID();
    // The record behind the row; a row whose record is gone commits nothing.
    ZSchuelerSatz* z = ok && n >= 0 && n < 1000 && n < AnzahlZSchueler ? &ZSchueler[n] : nullptr;
    // From 1000 on, the number is a student ID, looked up in Noten for this test's subject.
    const int j = ok && n >= 1000 ? NotenIndex(n, fid) : -1;
    NotenSatz* noten = j >= 0 ? &Noten[j] : nullptr;
    const QString text = txtEingabe->Text();

    if (c == 0) {
        QString t = OhneLeerzeichen(text);
        g.SetTextMatrix(r, 0, t);
        // The table may show first names first, but the record is always stored surname first, so
        // the name is swapped back.
        if (VornameZuerst)
            t = NamenUmstellen(t);
        // DatenGeaendert is set only when the text differs, while the record is written either
        // way.
        if (ok && n < 1000) {
            if (z) {
                if (t != z->Name)
                    DatenGeaendert = true;
                z->Name = t;
            }
        } else if (ok) {
            const int i = SchuelerIndex(n);
            if (i >= 0) {
                if (t != Schueler[i].Name)
                    DatenGeaendert = true;
                PassbildUmbenennen(int16_t(i), t);
                Schueler[i].Name = t;
            }
        }
    } else if (c == 1) {
        // The grid cell is always updated, but the record and the evaluation only when the text
        // differs from the stored points.
        g.SetTextMatrix(r, 1, text);
        Wert* feld = z ? &z->Punkte : noten ? &noten->P[slot] : nullptr;
        if (feld && text != *feld) {
            DatenGeaendert = true;
            *feld = text;
            ProbeAuswerten();
        }
    } else if (c == 2) {
        g.SetTextMatrix(r, 2, text);
        QString* note = z ? &z->Note : noten ? &noten->N[slot] : nullptr;
        // punkte is null only when note is null too, so the branch below always has both.
        Wert* punkte = z ? &z->Punkte : noten ? &noten->P[slot] : nullptr;
        if (note && text != *note) {
            DatenGeaendert = true;
            *note = text;
            // A grade typed by hand is marked by negative points; no points become -0.1.
            float p = -std::fabs(SingleWert(*punkte));
            if (p == 0)
                p = -0.1f;
            *punkte = SingleText(p);
            g.SetTextMatrix(r, 1, *punkte);
            ProbeAuswerten();
        }
    }
    g.setFocus();
}
