// What the grid's own cell storage could get wrong: texts, colours, alignment, row data
// and heights that must follow their rows through structural changes and sorting; Qt's
// rows that must stay hidden or shown as the grid's sizes say; and the cells on screen
// after writes made hidden, shown or with painting paused.
#include <QScreen>
#include <functional>

#include <gtest/gtest.h>

#include "platform/steuerelemente/Farbwert.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/Twips.h"
#include "tests/controls/Eingaben.h"

namespace {

constexpr int Zeilen = 10;
constexpr int Spalten = 4;
constexpr int Neu = -1; // a row that came in empty

// Every row distinct by its original number i: texts, colours, alignment, row data;
// row 3 is high and row 5 hidden.
QString Text(int i, int s) { return QStringLiteral("z%1/%2").arg(i).arg(s); }
QColor Hinten(int i, int s) { return QColor(20 * i, 100 + s, 50); }
QColor Vorn(int i, int s) { return QColor(s, 10 * i, 7); }
Qt::Alignment Ausrichtung(int i) { return (i % 2 ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter; }

void Fuellen(Grid& g)
{
    g.SetCols(Spalten);
    g.SetRows(Zeilen);
    g.SetFixedRows(2);
    g.SetFixedCols(1);
    for (int i = 0; i < Zeilen; ++i) {
        g.SetRowData(i, 100 + i);
        for (int s = 0; s < Spalten; ++s) {
            g.SetTextMatrix(i, s, Text(i, s));
            g.SetCellBackColor(i, s, Hinten(i, s));
            g.SetCellForeColor(i, s, Vorn(i, s));
            g.SetCellAlignment(i, s, Ausrichtung(i));
        }
    }
    g.SetRowHeight(3, 600);
    g.SetRowHeight(5, 0);
}

// Qt's rows and columns as the grid's sizes and fixed area say; a row is drawn where the
// grid reports it.
void AnsichtPruefen(const Grid& g)
{
    for (int z = 0; z < g.Rows(); ++z) {
        SCOPED_TRACE(QStringLiteral("Qt row %1").arg(z).toStdString());
        const bool verborgen = z < g.FixedRows() || g.RowHeight(z) == 0;
        EXPECT_EQ(g.isRowHidden(z), verborgen);
        if (!verborgen) {
            EXPECT_EQ(PixelZuTwips(g.rowHeight(z)), g.RowHeight(z));
            EXPECT_EQ(PixelZuTwips(g.viewport()->y() + g.rowViewportPosition(z)), g.RowPos(z));
        }
    }
    for (int s = 0; s < g.Cols(); ++s) {
        SCOPED_TRACE(QStringLiteral("Qt column %1").arg(s).toStdString());
        const bool verborgen = s < g.FixedCols() || g.ColWidth(s) == 0;
        EXPECT_EQ(g.isColumnHidden(s), verborgen);
        if (!verborgen) {
            EXPECT_EQ(PixelZuTwips(g.columnWidth(s)), g.ColWidth(s));
        }
    }
}

} // namespace

TEST(GridSpeicher, FormateFolgenIhrenZeilen)
{
    struct Fall {
        const char* name;
        std::function<void(Grid&)> aendern;
        std::vector<int> zeilen;    // original row per row afterwards
        bool geleert = false;       // texts and formats gone, row data and heights stay
        int alteSpalten = Spalten;  // columns from here on came in empty
    };
    const std::vector<Fall> faelle = {
        {"AddItem at row 2", [](Grid& g) { g.AddItem(QString(), 2); }, {0, 1, Neu, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"AddItem inside the headings", [](Grid& g) { g.AddItem(QString(), 1); }, {0, Neu, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"RemoveItem above the hidden row", [](Grid& g) { g.RemoveItem(3); }, {0, 1, 2, 4, 5, 6, 7, 8, 9}},
        {"RemoveItem of a heading", [](Grid& g) { g.RemoveItem(0); }, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"rows inserted at once", [](Grid& g) { g.ZeilenEinfuegen(4, 3); }, {0, 1, 2, 3, Neu, Neu, Neu, 4, 5, 6, 7, 8, 9}},
        {"rows inserted inside the headings", [](Grid& g) { g.ZeilenEinfuegen(1, 3); },
         {0, Neu, Neu, Neu, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"emptied and refilled", [](Grid& g) { g.ZeilenEntfernen(2, 100); g.ZeilenEinfuegen(2, 3); },
         {0, 1, Neu, Neu, Neu, 9}},
        {"fewer rows, then more", [](Grid& g) { g.SetRows(5); g.SetRows(8); }, {0, 1, 2, 3, 4, Neu, Neu, Neu}},
        {"sorted descending", [](Grid& g) { g.Sortieren(2, 9, 1, Grid::Sortierung::TextAbsteigend); },
         {0, 1, 9, 8, 7, 6, 5, 4, 3, 2}},
        {"Clear", [](Grid& g) { g.Clear(); }, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, true},
        {"a column removed and grown back", [](Grid& g) { g.SetCols(Spalten - 1); g.SetCols(Spalten); },
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, false, Spalten - 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QWidget fenster;
        Grid* g = new Grid(QStringLiteral("tblN1Noten"), &fenster);
        Fuellen(*g);
        const int standardHoehe = g->RowHeight(2);
        f.aendern(*g);
        ASSERT_EQ(g->Rows(), static_cast<int>(f.zeilen.size()));
        for (int z = 0; z < g->Rows(); ++z) {
            const int i = f.zeilen[z];
            SCOPED_TRACE(QStringLiteral("row %1 (was %2)").arg(z).arg(i).toStdString());
            EXPECT_EQ(g->RowData(z), i == Neu ? 0 : 100 + i);
            EXPECT_EQ(g->RowHeight(z), i == 3 ? 600 : i == 5 ? 0 : standardHoehe);
            for (int s = 0; s < Spalten; ++s) {
                const bool fest = z < g->FixedRows() || s < g->FixedCols();
                const bool leer = i == Neu || f.geleert || s >= f.alteSpalten;
                EXPECT_EQ(g->TextMatrix(z, s), leer ? QString() : Text(i, s));
                EXPECT_EQ(g->CellBackColor(z, s), leer ? (fest ? g->BackColorFixed() : g->BackColor()) : Hinten(i, s));
                EXPECT_EQ(g->CellForeColor(z, s), leer ? (fest ? g->ForeColorFixed() : g->ForeColor()) : Vorn(i, s));
                EXPECT_EQ(g->CellAlignment(z, s), leer ? (Qt::AlignLeft | Qt::AlignVCenter) : Ausrichtung(i));
            }
        }
        AnsichtPruefen(*g);
    }
}

TEST(GridSpeicher, AktuelleZelleUndSpaltenNachNeuerFuellung)
{
    QWidget fenster;
    fenster.resize(400, 300);
    Grid* g = new Grid(QStringLiteral("tblSSchueler"), &fenster);
    g->setGeometry(0, 0, 400, 300);
    Fuellen(*g);
    g->SetColWidth(2, 0);
    ASSERT_TRUE(Aktivieren(fenster));
    g->SetRow(4);
    g->SetCol(3);
    QStringList ereignisse;
    g->EnterCell = [&] { ereignisse << QStringLiteral("%1,%2").arg(g->Row()).arg(g->Col()); };
    // A refill as the pages do it: emptied, rows anew, a column more.
    g->ZeilenEntfernen(2, 100);
    g->ZeilenEinfuegen(2, 6);
    g->SetCols(Spalten + 1);
    // The numbers stay, moved into range while the table was empty.
    EXPECT_TRUE(ereignisse.isEmpty());
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(g->Col(), 3);
    AnsichtPruefen(*g);
    // Qt's current cell followed: the keys move on from the grid's, past the hidden column.
    g->setFocus();
    TasteDruecken(g, Qt::Key_Down);
    TasteDruecken(g, Qt::Key_Left);
    EXPECT_EQ(ereignisse, QStringList({QStringLiteral("3,3"), QStringLiteral("3,1")}));
}

TEST(GridSpeicher, BildschirmZeigtJedenSchreibweg)
{
    const QColor rot = Farbwert(0x0000FF);
    struct Fall {
        const char* name;
        int zeile, spalte; // the cell looked at
        std::function<void(QWidget&, Grid&)> schreiben;
    };
    const std::vector<Fall> faelle = {
        {"written while hidden", 4, 2, [&](QWidget&, Grid& g) { g.hide(); g.SetCellBackColor(4, 2, rot); g.show(); }},
        {"one cell while shown", 4, 2, [&](QWidget&, Grid& g) { g.SetCellBackColor(4, 2, rot); }},
        {"painting paused", 4, 2,
         [&](QWidget& f, Grid& g) { f.setUpdatesEnabled(false); g.SetCellBackColor(4, 2, rot); f.setUpdatesEnabled(true); }},
        {"a range while shown", 4, 2, [&](QWidget&, Grid& g) { g.SetCellBackColorBereich(3, 6, 1, 3, rot); }},
        {"a heading", 1, 2, [&](QWidget&, Grid& g) { g.SetCellBackColor(1, 2, rot); }},
        {"the name column", 4, 0, [&](QWidget&, Grid& g) { g.SetCellBackColor(4, 0, rot); }},
        {"sorted while shown", 2, 2, [&](QWidget&, Grid& g) {
             g.SetTextMatrix(7, 1, QStringLiteral("A"));
             g.SetCellBackColor(7, 2, rot);
             g.Sortieren(2, 9, 1, Grid::Sortierung::TextAufsteigend);
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QWidget fenster;
        fenster.resize(400, 300);
        Grid* g = new Grid(QStringLiteral("tblN1Noten"), &fenster);
        g->setGeometry(0, 0, 400, 300);
        Fuellen(*g);
        ASSERT_TRUE(Aktivieren(fenster));
        QCoreApplication::processEvents();
        f.schreiben(fenster, *g);
        QCoreApplication::processEvents();
        // What the window shows, not a fresh rendering of the grid.
        const QImage bild = fenster.screen()->grabWindow(fenster.winId()).toImage();
        const QPoint mitte(TwipsZuPixel(g->ColPos(f.spalte)) + 10, TwipsZuPixel(g->RowPos(f.zeile)) + 4);
        EXPECT_EQ(bild.pixelColor(g->mapTo(&fenster, mitte)), rot);
    }
}
