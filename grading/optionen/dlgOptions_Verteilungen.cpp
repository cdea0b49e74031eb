// Tabs 2 to 4 of the options dialog: the three distribution grids and the scroll bar laid
// over the current cell of each, through which alone a value changes.
#include "grading/optionen/dlgOptions.h"

#include <QLabel>
#include <cmath>

#include "gradebook/Definitionen.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/HScrollBar.h"
#include "platform/steuerelemente/TabStrip.h"
#include "platform/steuerelemente/Tasten.h"
#include "platform/steuerelemente/Twips.h"

namespace {
// The layout and texts of one distribution page. erklaerung is the zzzL1 index of its explanation
// label, and leistenbreite is the editor bar's width before it is fitted to a cell.
struct Seitenentwurf {
    int erklaerung;
    const char* text;
    const char* raster;
    int oben, breite, hoehe;
    const char* leiste;
    int leistenbreite;
    const char* kopf0;  // row 0, column 0
    const char* kopf;   // row 0 across the value columns
    const char* kopf10; // row 1, column 0
};

// Indexed by nr(art), so the entries must stay in the order Tabelle, Gauss, Eigene.
const Seitenentwurf Entwurf[3] = {
    {8,
     "Bei der Tabellen-Verteilung können die Notengrenzen z.B. nach Empfehlungen von Lehrerverbänden in Tabellenform "
     "festgelegt werden. In der Tabelle werden die Notengrenzen für jede mögliche Gesamtpunktzahl explizit festgelegt. "
     "Falls sich Empfehlung einmal ändern sollte, kann die Tabelle auch geändert werden:",
     "tblBLLVVerteilung", 1440, 8295, 4215, "ScrollbarB", 240, "Gesamtpunktzahl", "Mindestpunktzahl für die Note", ""},
    {6,
     "Bei der Gauß-Verteilung werden die Notengrenzen so festgesetzt, daß jeweils ein gewisser Prozentsatz der Schüler "
     "eine bestimmte Note bekommt. Der jeweilige Prozentsatz kann für fünf mögliche Verteilungen [--], [-], [o], [+] "
     "und [++] frei festgelegt werden:",
     "tblGaussVerteilung", 1320, 8175, 4335, "ScrollbarG", 255, "", "Prozentualer Anteil der Schüler mit Note",
     "Verteilung"},
    {7,
     "Bei der Eigenen Verteilung werden die Notengrenzen so festgesetzt, daß die Notengrenze jeweils bei einem "
     "bestimmten Prozentsatz der Gesamtpunktzahl zu liegen kommt. Der jeweilige Prozentsatz kann für fünf mögliche "
     "Verteilungen [--], [-], [o], [+] und [++] frei festgelegt werden:",
     "tblEigeneVerteilung", 1350, 8175, 4335, "ScrollbarE", 255, "",
     "Prozentualer Anteil der Gesamtpunktzahl ist Notengrenze der Note", "Verteilung"},
};

// Relies on the enum values 0, 1 and 2 to index Entwurf, bereich_ and letzterWert_.
int nr(Verteilung art)
{
    return static_cast<int>(art);
}

// Restores EreignisseAktiv when the filling is done.
class EreignissePausieren {
public:
    // Saves the flag and clears it. The destructor restores the saved value rather than setting
    // true, so a pause inside an already paused stretch leaves events off.
    EreignissePausieren() : vorher_(EreignisseAktiv) { EreignisseAktiv = false; }
    ~EreignissePausieren() { EreignisseAktiv = vorher_; }

private:
    bool vorher_;
};
}

void dlgOptions::verteilungsseiteAnlegen(QWidget* seite, Verteilung art)
{
    const Seitenentwurf& e = Entwurf[nr(art)];
    auto* erklaerung = new QLabel(QString::fromUtf8(e.text), seite);
    erklaerung->setObjectName(QStringLiteral("zzzL1(%1)").arg(e.erklaerung));
    erklaerung->setWordWrap(true);
    erklaerung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Verschieben(erklaerung, 195, 600, 8295, 615);
    zzzL1[e.erklaerung] = erklaerung;

    auto* g = new Grid(QString::fromLatin1(e.raster), seite);
    Verschieben(g, 195, e.oben, e.breite, e.hoehe);
    auto* s = new HScrollBar(QString::fromLatin1(e.leiste), seite);
    Verschieben(s, 195, e.oben, e.leistenbreite, 255);
    // Raised above the grid, so the bar lies over the cell it edits.
    s->raise();
    switch (art) {
    case Verteilung::Tabelle: tblBLLVVerteilung = g; ScrollbarB = s; break;
    case Verteilung::Gauss: tblGaussVerteilung = g; ScrollbarG = s; break;
    case Verteilung::Eigene: tblEigeneVerteilung = g; ScrollbarE = s; break;
    }
    // The Gauss bar starts with a range of 0 to 100. editorPlatzieren sets every bar's range again
    // for each cell.
    if (art == Verteilung::Gauss) {
        s->SetMax(100);
        s->SetMin(0);
    }

    // While EreignisseAktiv is false, moving the cell from code places nothing. TabelleAktivieren
    // and editorPlatzieren rely on this.
    g->EnterCell = [this, art] {
        if (EreignisseAktiv)
            editorPlatzieren(art);
    };
    // Only the table grid gets a scroll hook, since the other two have seven rows sized to fit
    // their height. The bar follows its cell when the view scrolls.
    if (art == Verteilung::Tabelle)
        g->Scroll = [this] { editorVerschieben(Verteilung::Tabelle); };
    s->Change = [this, art] { leisteGeaendert(art); };
    // Keys reaching the bar go to leisteTaste, which decides the cell and value moves.
    s->KeyDown = [this, art](int& KeyCode, int Shift) { leisteTaste(art, KeyCode, Shift); };
}

Grid* dlgOptions::raster(Verteilung art) const
{
    switch (art) {
    case Verteilung::Tabelle: return tblBLLVVerteilung;
    case Verteilung::Gauss: return tblGaussVerteilung;
    case Verteilung::Eigene: break;
    }
    return tblEigeneVerteilung;
}

HScrollBar* dlgOptions::leiste(Verteilung art) const
{
    switch (art) {
    case Verteilung::Tabelle: return ScrollbarB;
    case Verteilung::Gauss: return ScrollbarG;
    case Verteilung::Eigene: break;
    }
    return ScrollbarE;
}

void dlgOptions::rasterFuellen(Verteilung art)
{
    // Events stay off for the whole filling, so the cell moves done by Clear and SetRows do not
    // place the editor. The flag is restored on leaving.
    const EreignissePausieren pause;
    const Seitenentwurf& e = Entwurf[nr(art)];
    Grid* g = raster(art);
    const Rasterzeilen zeilen = RasterZeilen(art, MaxNote);
    const int spalten = RasterSpalten(art, MaxNote);

    g->setUpdatesEnabled(false);
    g->Clear();
    // Two fixed heading rows come before the data rows.
    g->SetRows(2 + static_cast<int>(zeilen.size()));
    g->SetCols(spalten);
    g->SetFixedRows(2);
    g->SetFixedCols(1);
    g->SetMergeRow(0, true);

    const double w = e.breite;
    // Column 0 takes 19 % of the width, and the value columns share 75 %. For the table grid at
    // width 8295 with 6 columns, that is 1576 for column 0 and 1244 for each of the other five.
    g->SetColWidth(0, static_cast<int>(std::lround(0.19 * w)));
    for (int c = 1; c < spalten; ++c)
        g->SetColWidth(c, static_cast<int>(std::lround(0.75 * w / (spalten - 1))));
    if (art != Verteilung::Tabelle)
        for (int r = 0; r <= 6; ++r)
            g->SetRowHeight(r, static_cast<int>(std::lround(e.hoehe / 7.0 - 30)));

    g->SetTextMatrix(0, 0, QString::fromUtf8(e.kopf0));
    g->SetTextMatrix(1, 0, QString::fromUtf8(e.kopf10));
    for (int c = 1; c < spalten; ++c) {
        g->SetTextMatrix(0, c, QString::fromUtf8(e.kopf));
        // Row 1 numbers the value columns 1, 2, 3 and so on, one per grade.
        g->SetTextMatrix(1, c, QString::number(c));
    }
    for (int z = 0; z < zeilen.size(); ++z)
        for (int c = 0; c < spalten; ++c)
            g->SetTextMatrix(z + 2, c, zeilen.at(z).value(c));
    // Centred, so that the editor at a cell's left edge never hides its value.
    for (int z = 0; z < g->Rows(); ++z)
        for (int c = 0; c < spalten; ++c)
            g->SetCellAlignment(z, c, Qt::AlignCenter);
    g->setUpdatesEnabled(true);
}

QStringList dlgOptions::zeileLesen(Verteilung art, int zeile) const
{
    // Reads every column, column 0 included, which is the row layout that EditorBereichBerechnen
    // and GaussSchritt take.
    const Grid* g = raster(art);
    QStringList texte;
    for (int c = 0; c < g->Cols(); ++c)
        texte << g->TextMatrix(zeile, c);
    return texte;
}

void dlgOptions::rasterSpeichern(Verteilung art)
{
    const Grid* g = raster(art);
    Rasterzeilen zeilen;
    // Starts at row 2, past the two heading rows.
    for (int z = 2; z < g->Rows(); ++z)
        zeilen << zeileLesen(art, z);
    RasterZeilenSpeichern(art, zeilen, MaxNote);
}

void dlgOptions::TabelleAktivieren()
{
    const int tab = tabOptions->Tab();
    if (tab < 2 || tab > 4)
        return;
    const Verteilung art = tab == 2 ? Verteilung::Tabelle : tab == 3 ? Verteilung::Gauss : Verteilung::Eigene;
    Grid* g = raster(art);
    // Events are turned off so that SetRow and SetCol do not trigger EnterCell. The editor is
    // placed once, explicitly, and editorPlatzieren turns events back on.
    EreignisseAktiv = false;
    g->SetRow(2);
    g->SetCol(1);
    editorPlatzieren(art);
}

void dlgOptions::editorPlatzieren(Verteilung art)
{
    Grid* g = raster(art);
    HScrollBar* s = leiste(art);
    // Off while the range and value are set, so the bar's Change does not write into the cell.
    EreignisseAktiv = false;
    editorVerschieben(art);
    const EditorBereich b = EditorBereichBerechnen(art, zeileLesen(art, g->Row()), g->Col(), MaxNote);
    bereich_[nr(art)] = b;
    // letzterWert_ is read back from the bar after SetValue, so it holds whatever value the bar
    // actually took. It is the value a refused Gauss step returns to.
    s->SetMax(b.maximum);
    s->SetMin(b.minimum);
    s->SetValue(b.wert);
    letzterWert_[nr(art)] = s->Value();
    EreignisseAktiv = true;
    // A hidden bar is not given the focus.
    if (s->isVisible())
        s->setFocus(Qt::OtherFocusReason);
}

// Over the current cell, as the grid shows it now; hidden while that cell is scrolled
// out of the grid's view, so the bar never covers the headings or lies below the grid.
void dlgOptions::editorVerschieben(Verteilung art)
{
    Grid* g = raster(art);
    HScrollBar* s = leiste(art);
    LinksSetzen(s, Links(g) + g->CellLeft());
    ObenSetzen(s, Oben(g) + g->CellTop());
    HoeheSetzen(s, g->CellHeight());
    const QRect sicht = g->viewport()->geometry();
    const int oben = TwipsZuPixel(g->CellTop());
    // The cell counts as in view only if its whole height lies inside the viewport. One is added
    // to the bottom because QRect::bottom is top + height - 1.
    const bool imBild = oben >= sicht.top() && oben + TwipsZuPixel(g->CellHeight()) <= sicht.bottom() + 1;
    s->setVisible(imBild);
}

void dlgOptions::leisteGeaendert(Verteilung art)
{
    // Values set from code, with events off, change no cell.
    if (!EreignisseAktiv)
        return;
    Grid* g = raster(art);
    HScrollBar* s = leiste(art);
    const int wert = s->Value();
    // In the table and own grids, only the current cell changes, to the text for the new bar
    // value.
    if (art != Verteilung::Gauss) {
        g->SetTextMatrix(g->Row(), g->Col(), EditorZellText(art, bereich_[nr(art)], wert));
        letzterWert_[nr(art)] = wert;
        return;
    }
    QStringList zeile = zeileLesen(art, g->Row());
    if (!GaussSchritt(zeile, g->Col(), wert, MaxNote)) {
        // More than the row holds: the step is taken back and no cell changes.
        EreignisseAktiv = false;
        s->SetValue(letzterWert_[nr(art)]);
        EreignisseAktiv = true;
        return;
    }
    // A Gauss step can also change the worst grade or grade 1. So every value column from 1 to
    // MaxNote is written back, not just the current one.
    for (int c = 1; c <= MaxNote; ++c)
        g->SetTextMatrix(g->Row(), c, zeile.at(c));
    letzterWert_[nr(art)] = wert;
}

void dlgOptions::leisteTaste(Verteilung art, int& KeyCode, int Shift)
{
    Grid* g = raster(art);
    HScrollBar* s = leiste(art);
    // Esc keeps its code, so it reaches the dialog.
    if (KeyCode == Taste::Escape)
        return; // left to the dialog: Esc presses Abbrechen
    const EditorStand vorher{g->Row(), g->Col(), s->Value()};
    // letzteZeile is the last grid row, Rows() - 1.
    const EditorStand nachher = EditorTaste(art, KeyCode, Shift, vorher, bereich_[nr(art)], g->Rows() - 1, MaxNote);
    KeyCode = 0; // the bar's own key handling never runs
    // The value is set before the row or column changes, so its Change writes into the old cell.
    // The later SetRow and SetCol go through EnterCell, which places the editor on the new cell.
    if (nachher.wert != vorher.wert)
        s->SetValue(nachher.wert);
    if (nachher.zeile != vorher.zeile)
        g->SetRow(nachher.zeile);
    if (nachher.spalte != vorher.spalte)
        g->SetCol(nachher.spalte);
}
