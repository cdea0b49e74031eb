// The phrase grid: filling, inserting a phrase into the assessment, reordering by drag,
// the slow second click, deleting and rating.
#include <QGroupBox>
#include <QRadioButton>

#include "assessments/Zielzeile.h"
#include "assessments/beurteilungen/Beurteilungen.h"
#include "assessments/beurteilungen/FloskelEinfuegen.h"
#include "assessments/floskeln/Floskelanpassung.h"
#include "assessments/floskeln/Floskeln.h"
#include "assessments/floskeln/Klickzeit.h"
#include "assessments/floskeln/Lernbereichsaenderungen.h"
#include "gradebook/Definitionen.h"
#include "gradebook/Uhr.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/Meldung.h"
#include "platform/steuerelemente/Baumansicht.h"
#include "platform/steuerelemente/Farbwert.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/Shape.h"
#include "platform/steuerelemente/Tasten.h"
#include "platform/steuerelemente/TextBox.h"
#include "platform/steuerelemente/Twips.h"
#include "platform/steuerelemente/Ziehen.h"

namespace {
// The background colours of the three rating marks. tblBFloskel_EnterCell compares a cell's colour
// with exactly these values to place the selector frame, so a cell with any other colour leaves
// the frame where it was.
constexpr unsigned int Positiv = 0xDDFFDD;
constexpr unsigned int Neutral = 0x99FFFF;
constexpr unsigned int Negativ = 0xCCCCFF;

// Dereferences Hauptfenster without a check, so every caller must run only once the main window
// exists.
frmMain& F()
{
    return *Hauptfenster;
}

Grid& Raster()
{
    return *Hauptfenster->tblBFloskel;
}

// The area the grid shows: the tree's selected node, 1 when none is selected.
int Bereich()
{
    // A tree not yet rebuilt after the library shrank shows the placeholder's empty entry.
    const int a = Hauptfenster->tvBFloskel->SelectedItem();
    // Example with AnzahlLernbereiche = 3: no selection (0) gives area 1, the placeholder node 4
    // stays 4, and a stale 7 becomes 4.
    return qBound(1, a, AnzahlLernbereiche + 1);
}
}

void FloskelAnpassen(const QString& Floskel, Grid& Tabelle, int Zeile, const QString& Vorname, bool Maennlich)
{
    Tabelle.SetCellAlignment(Zeile, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // The first character is the rating mark. An empty phrase yields '\0', so it and any phrase
    // without +, o or - keep the row's existing background.
    const char16_t marke = Floskel.isEmpty() ? u'\0' : Floskel.front().unicode();
    switch (marke) {
    case u'+': Tabelle.SetCellBackColor(Zeile, 0, Farbwert(Positiv)); break;
    case u'o': Tabelle.SetCellBackColor(Zeile, 0, Farbwert(Neutral)); break;
    case u'-': Tabelle.SetCellBackColor(Zeile, 0, Farbwert(Negativ)); break;
    default: break;
    }
    // The grid shows the adapted form from FloskelZeigen, not the stored text, so the first name
    // and sex are applied here.
    Tabelle.SetTextMatrix(Zeile, 0, FloskelZeigen(Floskel, Vorname, Maennlich));
}

void FloskelnAnzeigen()
{
    if (!Hauptfenster)
        return;
    frmMain& f = F();
    Grid& g = Raster();
    if (AnzahlLernbereiche >= 1) {
        const int a = Bereich();
        // Painting pauses instead of hiding the grid, which would move the focus.
        g.setUpdatesEnabled(false);
        // Row and top row are remembered so that refilling after an edit, move or delete keeps the
        // user's place.
        const int zeile = g.Row();
        const int oben = g.TopRow();
        // Every row anew: the phrases, then an empty, uncoloured entry row.
        g.SetRows(1);
        g.Clear();
        // The count is clamped to the capacity so the loop never reads past the phrase slots.
        // Phrase k goes to row k - 1 and row n stays as the entry row, so 200 phrases give 201
        // rows.
        const int n = qBound(0, Lernbereiche[a].Anzahl, KapazitaetFloskeln);
        g.SetRows(n + 1);
        const QString vorname = f.txtBVorname->Text();
        const bool maennlich = f.obBMännlich->isChecked();
        for (int k = 1; k <= n; ++k)
            FloskelAnpassen(Lernbereiche[a].Floskel[k], g, k - 1, vorname, maennlich);
        ZeilenhoeheAnpassen(g, 0);
        // A remembered position that no longer exists, for example after the last phrase was
        // deleted, falls back to row 0.
        g.SetTopRow(oben < g.Rows() ? oben : 0);
        g.SetRow(zeile < g.Rows() ? zeile : 0);
        g.setUpdatesEnabled(true);
    } else {
        // With no areas the tree holds only the placeholder node, selected and bold, and the grid
        // only the entry row.
        Baumansicht& b = *f.tvBFloskel;
        b.NodesClear();
        b.NodesAdd(Platzhaltername);
        b.SetSelectedItem(1);
        b.SetNodeBold(1, true);
        g.SetRows(1);
        g.Clear();
        ZeilenhoeheAnpassen(g, 0);
    }
    // After every refill both overlays are hidden; tblBFloskel_EnterCell shows the selector again
    // for the new current cell.
    f.picSmileyContainer->hide();
    f.txtBEingabe2->hide();
}

void tblBFloskel_MouseDown(int Button, int, int, int)
{
    if (Button != Maustaste::Links)
        return;
    Grid& g = Raster();
    const int a = Bereich();
    // A click on the last row, the entry row, starts a new phrase; the capacity checks come first
    // so the user is stopped before typing.
    if (g.Row() == g.Rows() - 1) {
        // No room for another phrase (or area): refused before anything is typed.
        const Bereichsaenderung platz = PlatzFuerFloskel(a);
        if (platz == Bereichsaenderung::ZuVieleBereiche) {
            MsgBox(MeldungZuVieleBereiche);
            return;
        }
        if (platz == Bereichsaenderung::ZuVieleFloskeln) {
            MsgBox(MeldungZuVieleFloskeln);
            return;
        }
        // Empties the slot behind the stored phrases so the editor opens blank, writing only when
        // that slot lies within KapazitaetFloskeln.
        if (g.Row() + 1 <= KapazitaetFloskeln)
            Lernbereiche[a].Floskel[g.Row() + 1].clear();
        FloskelBearbeiten();
    } else {
        // Any other row starts a drag. The drop on the grid itself decides between a reorder and a
        // slow second click.
        ZiehenBeginnen(&g);
    }
}

void tblBFloskel_DragDrop(QWidget* Source, int, int Y)
{
    Grid& g = Raster();
    // Only drags that started in this grid are handled here.
    if (Source != &g)
        return;
    Statushinweis(QString());
    if (AnzahlLernbereiche < 1)
        return;
    const int a = Bereich();
    const int R = g.Row();
    const int r = ZielzeileBeiY(g.Rows(), g.TopRow(), Y, [&g](int z) { return g.RowHeight(z); });
    // A drop on the row where the drag began is a plain click.
    if (r == R) {
        const QDateTime jetzt = Jetzt();
        // Only a second, slow click on the same row opens the editor. Otherwise the row and time
        // are remembered for the next click.
        if (KlickOeffnetEditor(r, FloskelKlickZeile, FloskelKlickZeit, jetzt)) {
            FloskelBearbeiten();
        } else {
            FloskelKlickZeile = static_cast<int16_t>(r);
            FloskelKlickZeit = jetzt;
            tblBFloskel_EnterCell();
            Statushinweis(QStringLiteral("Zum Ändern der Formulierung noch einmal auf die Formulierung klicken!"));
        }
        return;
    }
    // Otherwise the phrase of row R moves to row r. For example, a drop of row 2 on row 0 makes
    // phrase 3 the first. A drop on the entry row is not a phrase row and changes nothing, so no
    // refill happens.
    if (FloskelVerschieben(a, R, r) == Bereichsaenderung::Geaendert)
        FloskelnAnzeigen();
}

void tblBFloskel_DragOver(QWidget* Source, int, int, int)
{
    Statushinweis(Source == &Raster() ? QStringLiteral("Anzeigereihenfolge der Formulierungen ändern") : QString());
}

void tblBFloskel_DblClick()
{
    frmMain& f = F();
    const QString floskel = Raster().Text();
    TextBox& k = *f.txtBEingabe;
    if (!k.isHidden()) {
        // The text inserted is the grid's shown form, already adapted to the name and sex, placed
        // at the caret of the assessment editor, but only when that editor is visible.
        const Einfuegung e = FloskelEinfuegen(k.Text(), k.SelStart(), floskel);
        k.SetText(e.Text);
        k.SetSelStart(e.Caret);
        k.setFocus();
    }
    // -1 matches no row, so a click right after a double click cannot count as the slow second
    // click.
    FloskelKlickZeile = -1;
    Statushinweis(
        QStringLiteral("Mit Doppelklick auf eine Formulierung wird diese in die ausgewählte Beurteilung eingefügt."));
}

void tblBFloskel_EnterCell()
{
    if (!EreignisseAktiv)
        return;
    frmMain& f = F();
    f.picSmileyContainer->show();
    const Grid& g = Raster();
    // The frame's left edge follows Index * 240 + 15, the same formula as picSmiley_Click: 15, 255
    // and 495 for positive, neutral and negative.
    switch (FarbwertVon(g.CellBackColor(g.Row(), 0))) {
    case Positiv: LinksSetzen(spSmileySelect, 15); break;
    case Neutral: LinksSetzen(spSmileySelect, 255); break;
    case Negativ: LinksSetzen(spSmileySelect, 495); break;
    default: break;
    }
}

void tblBFloskel_KeyUp(int& KeyCode, int)
{
    if (KeyCode != Taste::Entf && KeyCode != Taste::Ruecktaste)
        return;
    Grid& g = Raster();
    // Nothing is deleted when no tree node is selected or the current row is the entry row.
    if (F().tvBFloskel->SelectedItem() < 1 || g.Row() >= g.Rows() - 1)
        return;
    if (FloskelLoeschen(Bereich(), g.Row()) == Bereichsaenderung::Geaendert)
        FloskelnAnzeigen();
}

void tblBFloskel_LostFocus()
{
    F().picSmileyContainer->hide();
    Statushinweis(QString());
}

void tblBFloskel_Scroll()
{
    frmMain& f = F();
    // Keeps the open phrase editor over its cell while the grid scrolls, offset by the frame's
    // position.
    if (!f.txtBEingabe2->isHidden())
        KastenUeberZelle(*f.txtBEingabe2, Raster(), f.fmFloskel->pos());
}

void picSmiley_Click(int Index)
{
    if (AnzahlLernbereiche < 1)
        return;
    Grid& g = Raster();
    // Example: Index 1 puts the frame at 1 * 240 + 15 = 255, the neutral picture.
    LinksSetzen(spSmileySelect, Index * 240 + 15);
    const unsigned int farben[3] = {Positiv, Neutral, Negativ};
    const QChar zeichen[3] = {QLatin1Char('+'), QLatin1Char('o'), QLatin1Char('-')};
    // The clamp keeps the colour and mark tables from being read outside their three entries.
    const int i = qBound(0, Index, 2);
    // The cell is recoloured at once, and the stored mark is replaced. On the entry row
    // FloskelBewerten only marks the library changed.
    g.SetCellBackColor(g.Row(), 0, Farbwert(farben[i]));
    FloskelBewerten(Bereich(), g.Row(), zeichen[i]);
}

void fmFloskel_DragOver(QWidget*, int, int, int)
{
    // Dragging over the surrounding frame or a view picture clears the grid's reorder hint.
    Statushinweis(QString());
}

void picAnsicht_DragOver(int, QWidget*, int, int, int)
{
    Statushinweis(QString());
}
