/*
 * Prints the class's student list as boxes, one per student row of the grid, from a cell layout
 * chosen by the stored form. SchuelerlisteLayoutFuer builds lines of cells, each a grid column
 * with a percent position across the box, and SchuelerlisteZeichnen stores that layout in the
 * global SchuelerlisteLayout. SchuelerlisteSeiten fills page columns top to bottom and starts a
 * new page once all columns are full. Each page is drawn with the title and its boxes.
 */
#include "printing/ausdrucke/SchuelerlisteDrucken.h"

#include <algorithm>

#include "gradebook/FktAllgemein.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Einstellungen.h"
#include "platform/Zahlen.h"
#include "platform/steuerelemente/ComboBox.h"
#include "printing/Drucktext.h"
#include "printing/Zeichenziel.h"
#include "printing/ausdrucke/AusdruckElemente.h"
#include "printing/ausdrucke/Ausdrucke.h"
#include "printing/ausdrucke/Gitteransicht.h"

namespace {

constexpr int MaxFaecherSpalten = 20; // a line holds 21 cells: the name and 20 subjects
constexpr float Zeilenhoehe = 0.5f;

// Appends at the line's next free index, so cells keep the order they are added in.
void Zelle(LayoutZeileSatz& zeile, int spalte, int position)
{
    zeile.Spalte[zeile.Anzahl] = static_cast<int16_t>(spalte);
    zeile.Position[zeile.Anzahl] = static_cast<int16_t>(position);
    ++zeile.Anzahl;
}

// Two lines; f is the count of subject columns, so the columns f + 1 to f + 5 are counted past
// them.
void Standarddaten(SchuelerlisteLayoutSatz& l, int f)
{
    l.Zeilen = 2;
    Zelle(l.Zeile[0], 0, 0);
    Zelle(l.Zeile[0], f + 4, 60);
    Zelle(l.Zeile[0], f + 5, 80);
    Zelle(l.Zeile[1], f + 1, 0);
    Zelle(l.Zeile[1], f + 2, 35);
    Zelle(l.Zeile[1], f + 3, 65);
}

// The name and the subject columns shown, the name taking the first 30 %.
void Teilnahme(LayoutZeileSatz& zeile, int f)
{
    const int gezeigt = std::min(f, MaxFaecherSpalten);
    Zelle(zeile, 0, 0);
    // With 7 subjects the positions are 30, 40, up to 90; with 0 subjects the loop never runs, so
    // the division by gezeigt is not reached.
    for (int j = 1; j <= gezeigt; ++j)
        Zelle(zeile, j, RundenGerade((j - 1) * 70.0 / gezeigt + 30));
}

void BoxZeichnen(const Gitteransicht& t, const SchuelerlisteLayoutSatz& l, const SchuelerlisteBox& box, float b)
{
    Linienbreite(Ausdruckstaerke.Linienstaerke4, 2);
    // Only the box for grid row 1, the first student, is filled grey.
    if (box.zeile == 1)
        GrauerKasten(box.x, box.y, b, Zeilenhoehe * l.Zeilen);
    Kasten(box.x, box.y, b, Zeilenhoehe * l.Zeilen);

    Linienbreite(Ausdruckstaerke.Linienstaerke1, 1);
    for (int z = 0; z < l.Zeilen; ++z) {
        const LayoutZeileSatz& zeile = l.Zeile[z];
        const float y = box.y + Zeilenhoehe * z;
        Strecke(box.x, y, b, 0);
        for (int j = 0; j < zeile.Anzahl; ++j) {
            // Each cell's left line and text sit at its percent of the box width; with two page
            // columns b is 8, so 60 % lands 4.8 from the left.
            const float x = box.x + b * zeile.Position[j] / 100;
            Strecke(x, y, 0, Zeilenhoehe);
            DruckeText(x + 0.1f, y, t.TextMatrix(box.zeile, zeile.Spalte[j]));
        }
    }
}

} // namespace

SchuelerlisteLayoutSatz SchuelerlisteLayoutFuer(int form, int faecherSpalten)
{
    // A negative subject count is taken as 0. Every branch sets Zeilen to 1, 2 or 3, which
    // SchuelerlisteBoxenJeSpalte divides by.
    const int f = std::max(0, faecherSpalten);
    SchuelerlisteLayoutSatz l;
    l.Seitenspalten = 1;
    switch (form) {
    case 2:
        Standarddaten(l, f);
        l.Seitenspalten = 2;
        break;
    case 3:
        l.Zeilen = 1;
        Teilnahme(l.Zeile[0], f);
        break;
    case 4:
        l.Zeilen = 3;
        Teilnahme(l.Zeile[0], f);
        for (int i = 0; i < 7; ++i) {
            // The seven positions round to 0, 14, 29, 43, 57, 71 and 86.
            const int position = RundenGerade(i * 100.0 / 7);
            Zelle(l.Zeile[1], f + 1 + i, position);
            Zelle(l.Zeile[2], f + 8 + i, position);
        }
        break;
    default: // form 1, also for a value the print choice never stores
        Standarddaten(l, f);
        break;
    }
    return l;
}

// Integer division: 2 lines give 24 boxes with the last top at 25.5, and 3 lines give 16 boxes
// with the last top at 25.0.
int SchuelerlisteBoxenJeSpalte(int zeilen)
{
    // Box k has its top at 2.5 + k * 0.5 * zeilen for k up to 23 / (0.5 * zeilen).
    return 46 / zeilen + 1;
}

float SchuelerlisteSeitenspaltenbreite(int seitenspalten)
{
    return 17.0f / seitenspalten - 0.5f * (seitenspalten - 1);
}

std::vector<std::vector<SchuelerlisteBox>> SchuelerlisteSeiten(int rows, const SchuelerlisteLayoutSatz& layout)
{
    std::vector<std::vector<SchuelerlisteBox>> seiten;
    // Students are grid rows 1 to Rows - 2; with 2 rows or fewer there is no page.
    const int letzte = rows - 2;
    const int boxen = SchuelerlisteBoxenJeSpalte(layout.Zeilen);
    const float b = SchuelerlisteSeitenspaltenbreite(layout.Seitenspalten);
    int r = 1;
    // Example: 50 students in form 1 take 24 boxes in one column per page, giving pages of 24, 24
    // and 2.
    while (r <= letzte) {
        std::vector<SchuelerlisteBox> seite;
        for (int c = 0; c < layout.Seitenspalten; ++c)
            for (int k = 0; k < boxen && r <= letzte; ++k, ++r)
                seite.push_back({r, 2 + c * (b + 0.5f), 2.5f + k * Zeilenhoehe * layout.Zeilen});
        seiten.push_back(std::move(seite));
    }
    return seiten;
}

void SchuelerlisteZeichnen(const SchuelerlisteEingaben& e)
{
    SchuelerlisteLayout = SchuelerlisteLayoutFuer(e.form, e.faecherSpalten);
    const SchuelerlisteLayoutSatz& l = SchuelerlisteLayout;
    const QString titel = QStringLiteral("Schülerliste der Klasse ") + e.klasse + QStringLiteral(" im Schuljahr ") + e.jahr;
    const float b = SchuelerlisteSeitenspaltenbreite(l.Seitenspalten);

    const auto seiten = SchuelerlisteSeiten(e.tabelle->Rows(), l);
    Seitenweise(static_cast<int>(seiten.size()), [&](int p) {
        Schrift(18, true);
        TextZentriert(2, 17, 1.4f, titel);
        Schrift(10, false);
        for (const SchuelerlisteBox& box : seiten[p - 1])
            BoxZeichnen(*e.tabelle, l, box, b);
    });
}

void SchuelerlisteDrucken()
{
    frmMain& f = *Hauptfenster;
    const GridAnsicht tabelle(*f.tblSSchueler);
    SchuelerlisteEingaben e;
    e.klasse = f.cbSKlasse->Text();
    e.jahr = Parameter.AktJahr;
    e.faecherSpalten = AnzahlFaecherSpalten;
    e.tabelle = &tabelle;
    e.form = IntegerWert(GetSetting(QStringLiteral("AusdruckSchueler"), QStringLiteral("1")));
    SchuelerlisteZeichnen(e);
}
