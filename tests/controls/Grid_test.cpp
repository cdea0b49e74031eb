#include <QImage>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "platform/steuerelemente/Farbwert.h"
#include "platform/steuerelemente/Fokus.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/TextBox.h"
#include "platform/steuerelemente/Twips.h"
#include "tests/controls/Eingaben.h"

namespace {

// A grade-table-like grid: two heading rows, the name column fixed, 10 x 6 cells.
struct Tabelle {
    QWidget fenster;
    Grid* g = new Grid(QStringLiteral("tblN1Noten"), &fenster);
    QStringList ereignisse;

    Tabelle(int zeilen = 10, int spalten = 6)
    {
        fenster.resize(400, 300);
        g->setGeometry(0, 0, 400, 300);
        g->SetRows(zeilen);
        g->SetCols(spalten);
        g->SetFixedRows(2);
        g->SetFixedCols(1);
        for (int z = 0; z < zeilen; ++z)
            for (int s = 0; s < spalten; ++s)
                g->SetTextMatrix(z, s, QStringLiteral("%1/%2").arg(z).arg(s));
        g->LeaveCell = [this] { ereignisse << QStringLiteral("Leave %1,%2").arg(g->Row()).arg(g->Col()); };
        g->EnterCell = [this] { ereignisse << QStringLiteral("Enter %1,%2").arg(g->Row()).arg(g->Col()); };
    }

    // Centre of a cell in the grid's pixels, from the twips the grid reports.
    QPoint mitte(int zeile, int spalte) const
    {
        return QPoint(TwipsZuPixel(g->ColPos(spalte)) + TwipsZuPixel(g->ColWidth(spalte)) / 2,
                      TwipsZuPixel(g->RowPos(zeile)) + TwipsZuPixel(g->RowHeight(zeile)) / 2);
    }
};

}

TEST(Grid, EnterCellEinmalJeAenderung)
{
    Tabelle t;
    ASSERT_TRUE(Aktivieren(t.fenster));
    t.g->setFocus(Qt::TabFocusReason); // Qt's own current index raises nothing
    EXPECT_TRUE(t.ereignisse.isEmpty());
    EXPECT_EQ(t.g->Row(), 2);
    EXPECT_EQ(t.g->Col(), 1);

    t.g->SetRow(2); // unchanged
    t.g->SetRow(5);
    t.g->SetCol(3);
    EXPECT_EQ(t.ereignisse, QStringList({QStringLiteral("Leave 2,1"), QStringLiteral("Enter 5,1"),
                                         QStringLiteral("Leave 5,1"), QStringLiteral("Enter 5,3")}));

    // A handler that moves on (the entry row is edited in the name column only).
    t.ereignisse.clear();
    auto enter = t.g->EnterCell;
    t.g->EnterCell = [&] {
        enter();
        if (t.g->Row() == t.g->Rows() - 1 && t.g->Col() != 0)
            t.g->SetCol(0);
    };
    t.g->SetRow(9);
    EXPECT_EQ(t.ereignisse, QStringList({QStringLiteral("Leave 5,3"), QStringLiteral("Enter 9,3"),
                                         QStringLiteral("Leave 9,3"), QStringLiteral("Enter 9,0")}));

    // Structural changes keep the numbers and raise nothing.
    t.ereignisse.clear();
    t.g->AddItem(QStringLiteral("neu"), 2);
    t.g->RemoveItem(3);
    t.g->SetRows(5);
    EXPECT_TRUE(t.ereignisse.isEmpty());
    EXPECT_EQ(t.g->Row(), 4);
    EXPECT_EQ(t.g->Col(), 0);
}

TEST(Grid, FesteZellenWerdenDurchBenutzerNichtAktuell)
{
    Tabelle t;
    ASSERT_TRUE(Aktivieren(t.fenster));
    struct Fall {
        int zeile, spalte;      // clicked
        int neuZeile, neuSpalte; // current afterwards
    };
    const Fall faelle[] = {
        {4, 3, 4, 3}, // a free cell
        {6, 0, 6, 1}, // the name column: first free cell of the row
        {1, 4, 2, 4}, // a heading: first free cell of the column
        {0, 0, 2, 4}, // the corner: nothing changes
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(f.zeile).arg(f.spalte).toStdString());
        Klicken(t.g, t.mitte(f.zeile, f.spalte));
        EXPECT_EQ(t.g->Row(), f.neuZeile);
        EXPECT_EQ(t.g->Col(), f.neuSpalte);
    }
    // Keys stop at the headings.
    t.g->setFocus();
    TasteDruecken(t.g, Qt::Key_Up);
    for (int i = 0; i < 4; ++i)
        TasteDruecken(t.g, Qt::Key_Left);
    EXPECT_EQ(t.g->Row(), 2);
    EXPECT_EQ(t.g->Col(), 1);
    // Code may make a heading current (the subject names are edited there).
    t.g->SetRow(1);
    t.g->SetCol(0);
    EXPECT_EQ(t.g->Row(), 1);
    EXPECT_EQ(t.g->Col(), 0);
}

// The name cell is made current by code; the keys then move from there as from any cell:
// Up and Down in the name column (stopping at the headings), Right into the first free
// cell, Left nowhere.
TEST(Grid, TastenBewegenAusDerFestenSpalte)
{
    Tabelle t;
    ASSERT_TRUE(Aktivieren(t.fenster));
    t.g->setFocus();
    const struct {
        int zeile;
        int taste;
        int neuZeile, neuSpalte;
    } faelle[] = {
        {4, Qt::Key_Down, 5, 0}, {4, Qt::Key_Up, 3, 0},    {2, Qt::Key_Up, 2, 0}, {9, Qt::Key_Down, 9, 0},
        {4, Qt::Key_Right, 4, 1}, {4, Qt::Key_Left, 4, 0}, {4, Qt::Key_End, 4, 5},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(QStringLiteral("Zeile %1, Taste %2").arg(f.zeile).arg(f.taste).toStdString());
        t.g->SetRow(f.zeile);
        t.g->SetCol(0);
        t.ereignisse.clear();
        TasteDruecken(t.g, f.taste);
        EXPECT_EQ(t.g->Row(), f.neuZeile);
        EXPECT_EQ(t.g->Col(), f.neuSpalte);
        const bool bewegt = f.neuZeile != f.zeile || f.neuSpalte != 0;
        EXPECT_EQ(t.ereignisse.contains(QStringLiteral("Enter %1,%2").arg(f.neuZeile).arg(f.neuSpalte)), bewegt);
    }
}

TEST(Grid, MausereignisseInTwipsUndReihenfolge)
{
    Tabelle t;
    ASSERT_TRUE(Aktivieren(t.fenster));
    QStringList folge;
    t.g->MouseDown = [&](int b, int s, int x, int y) {
        folge << QStringLiteral("Down %1 %2 at %3,%4 cell %5,%6").arg(b).arg(s).arg(x).arg(y).arg(t.g->Row()).arg(t.g->Col());
    };
    t.g->MouseUp = [&](int b, int, int, int) { folge << QStringLiteral("Up %1").arg(b); };
    t.g->Click = [&] { folge << QStringLiteral("Click"); };
    t.g->DblClick = [&] { folge << QStringLiteral("DblClick"); };
    const QPoint p = t.mitte(3, 2);
    Klicken(t.g, p, Qt::LeftButton, Qt::ShiftModifier);
    const QString wo = QStringLiteral("at %1,%2").arg(p.x() * 15).arg(p.y() * 15);
    EXPECT_EQ(folge, QStringList({QStringLiteral("Down 1 1 ") + wo + QStringLiteral(" cell 3,2"),
                                  QStringLiteral("Up 1"), QStringLiteral("Click")}));
    // The right button moves no cell and is no click; a double click ends without one.
    folge.clear();
    Klicken(t.g, t.mitte(5, 4), Qt::RightButton);
    QWidget* vp = t.g->viewport();
    const QPoint q = vp->mapFrom(t.g, p);
    Maus(vp, QEvent::MouseButtonDblClick, q, Qt::LeftButton);
    Maus(vp, QEvent::MouseButtonRelease, q, Qt::LeftButton);
    EXPECT_EQ(t.g->Row(), 3);
    ASSERT_EQ(folge.size(), 4);
    EXPECT_TRUE(folge[0].startsWith(QStringLiteral("Down 2 0")));
    EXPECT_EQ(folge.mid(1), QStringList({QStringLiteral("Up 2"), QStringLiteral("DblClick"), QStringLiteral("Up 1")}));
}

TEST(Grid, KlickInAndereZelleSchreibtErstInDieAlte)
{
    Tabelle t;
    TextBox box(QStringLiteral("txtN1Eingabe"), &t.fenster);
    box.hide();
    // The editor laid over the current cell, committing into the current cell.
    t.g->EnterCell = [&] {
        Verschieben(&box, t.g->CellLeft(), t.g->CellTop(), t.g->CellWidth(), t.g->CellHeight());
        box.SetText(t.g->Text());
        box.show();
        box.setFocus();
    };
    int commits = 0;
    box.Validate = [&] {
        ++commits;
        t.g->SetText(box.Text());
    };
    ASSERT_TRUE(Aktivieren(t.fenster));
    t.g->SetRow(3);
    ASSERT_TRUE(box.hasFocus());
    box.SetText(QStringLiteral("2-"));
    Klicken(&t.fenster, t.mitte(6, 4));
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(t.g->TextMatrix(3, 1), QStringLiteral("2-"));
    EXPECT_EQ(t.g->Row(), 6);
    EXPECT_EQ(t.g->Col(), 4);
    EXPECT_EQ(box.Text(), QStringLiteral("6/4"));
    EXPECT_TRUE(box.hasFocus());
}

TEST(Grid, FesteZeilenUndSpaltenBleibenImBild)
{
    Tabelle t(60, 30);
    t.g->SetBackColorFixed(Farbwert(0x0000FF));
    for (int z = 2; z < 60; ++z)
        for (int s = 1; s < 30; ++s)
            t.g->SetCellBackColor(z, s, Farbwert(0xFF0000));
    ASSERT_TRUE(Aktivieren(t.fenster));
    int scrolls = 0;
    t.g->Scroll = [&] { ++scrolls; };
    const QPoint kopf = t.mitte(1, 3);
    const QPoint name = t.mitte(40, 0);

    t.g->SetTopRow(40);
    t.g->horizontalScrollBar()->setValue(10);
    EXPECT_EQ(t.g->TopRow(), 40);
    EXPECT_EQ(t.g->LeftCol(), 11);
    EXPECT_EQ(scrolls, 2);
    EXPECT_EQ(t.mitte(1, 3).y(), kopf.y());  // headings stay at the top
    EXPECT_EQ(t.mitte(40, 0).x(), name.x()); // names stay at the left
    EXPECT_EQ(t.g->RowPos(40), t.g->RowPos(1) + t.g->RowHeight(1));
    EXPECT_EQ(t.g->ColPos(11), t.g->ColPos(0) + t.g->ColWidth(0));

    // What is shown there is the fixed cells, not the scrolled ones below them.
    const QImage bild = t.g->grab().toImage();
    EXPECT_EQ(bild.pixelColor(t.mitte(1, 12) + QPoint(0, 4)), Farbwert(0x0000FF));
    EXPECT_EQ(bild.pixelColor(t.mitte(41, 0) + QPoint(0, 4)), Farbwert(0x0000FF));
    EXPECT_EQ(bild.pixelColor(t.mitte(41, 12) + QPoint(0, 4)), Farbwert(0xFF0000));

    // A click on a shown cell reaches that cell.
    Klicken(t.g, t.mitte(45, 13));
    EXPECT_EQ(t.g->Row(), 45);
    EXPECT_EQ(t.g->Col(), 13);
    // Making a cell current by code brings it into view.
    t.g->SetRow(3);
    EXPECT_EQ(t.g->TopRow(), 3);
}

TEST(Grid, TopRowGiltAuchImVerstecktGefuelltenGrid)
{
    Tabelle t(3, 2);
    ASSERT_TRUE(Aktivieren(t.fenster));
    t.g->hide();
    for (int i = 0; i < 60; ++i)
        t.g->AddItem(QStringLiteral("Zeile"), 2);
    t.g->SetTopRow(30);
    t.g->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(t.g->TopRow(), 30);
}

TEST(Grid, VerbundeneKopfzellen)
{
    Tabelle t(4, 6);
    t.g->SetBackColorFixed(Farbwert(0xFFFFFF));
    t.g->SetMergeRow(0, true);
    for (int s = 1; s < 6; ++s)
        t.g->SetTextMatrix(0, s, s < 3 ? QString() : QStringLiteral("Halbjahr"));
    t.g->SetTextMatrix(1, 3, QStringLiteral("x"));
    t.g->SetTextMatrix(1, 4, QStringLiteral("x")); // row 1 is not merged
    ASSERT_TRUE(Aktivieren(t.fenster));
    const QImage bild = t.g->grab().toImage();
    const auto linieZwischen = [&](int zeile, int spalte) {
        const int x = TwipsZuPixel(t.g->ColPos(spalte + 1)) - 1;
        const int y = TwipsZuPixel(t.g->RowPos(zeile)) + 2;
        return bild.pixelColor(x, y) != Farbwert(0xFFFFFF);
    };
    EXPECT_TRUE(linieZwischen(0, 1));  // empty cells stay apart
    EXPECT_FALSE(linieZwischen(0, 3)); // "Halbjahr" over columns 3 to 5
    EXPECT_FALSE(linieZwischen(0, 4));
    EXPECT_TRUE(linieZwischen(1, 3));
}

TEST(Grid, SortierenBehaeltZeilendatenUndFarben)
{
    Grid g(QStringLiteral("tblPPunkte"));
    g.SetCols(4);
    g.SetFixedCols(0);
    g.SetRows(1);
    const char* namen[] = {"Meier", "ähnlich", "Bauer", "apfel"};
    const char* punkte[] = {"2", "12,5", "", "-17"};
    for (int i = 0; i < 4; ++i) {
        g.AddItem(QStringLiteral("%1\t%2\t\t%3").arg(QString::fromUtf8(namen[i]), QString::fromUtf8(punkte[i])).arg(i));
        g.SetRowData(i + 1, 100 + i);
        g.SetCellForeColor(i + 1, 0, Farbwert(0x10 * (i + 1)));
    }
    g.AddItem(QString()); // the entry row stays below
    const auto pruefen = [&](const std::vector<int>& reihenfolge) {
        for (int z = 0; z < 4; ++z) {
            const int i = reihenfolge[z];
            SCOPED_TRACE(z);
            EXPECT_EQ(g.TextMatrix(z + 1, 0), QString::fromUtf8(namen[i]));
            EXPECT_EQ(g.TextMatrix(z + 1, 3), QString::number(i));
            EXPECT_EQ(g.RowData(z + 1), 100 + i);
            EXPECT_EQ(g.CellForeColor(z + 1, 0), Farbwert(0x10 * (i + 1)));
        }
        EXPECT_EQ(g.TextMatrix(5, 0), QString());
    };
    g.Sortieren(1, 4, 0, Grid::Sortierung::TextAufsteigend);
    pruefen({1, 3, 2, 0}); // ähnlich, apfel, Bauer, Meier: case and umlauts as the locale sorts
    g.Sortieren(1, 4, 1, Grid::Sortierung::ZahlAbsteigend);
    pruefen({1, 0, 2, 3}); // 12,5 > 2 > (empty = 0) > -17
}

TEST(Grid, BreiteNullVerbirgtSpalteUndZeilenEinfuegen)
{
    Tabelle t(4, 5);
    t.g->SetColWidth(2, 0);
    ASSERT_TRUE(Aktivieren(t.fenster));
    t.g->setFocus();
    TasteDruecken(t.g, Qt::Key_Right);
    EXPECT_EQ(t.g->Col(), 3);
    EXPECT_EQ(t.g->ColPos(3), t.g->ColPos(2));
    EXPECT_EQ(t.g->ColWidth(2), 0);

    t.g->AddItem(QStringLiteral("Neu\ta\tb"), 3);
    EXPECT_EQ(t.g->TextMatrix(3, 0), QStringLiteral("Neu"));
    EXPECT_EQ(t.g->TextMatrix(3, 2), QStringLiteral("b"));
    EXPECT_EQ(t.g->TextMatrix(4, 0), QStringLiteral("3/0"));
    // The last row below the headings stays.
    EXPECT_TRUE(t.g->RemoveItem(2));
    EXPECT_TRUE(t.g->RemoveItem(2));
    EXPECT_FALSE(t.g->RemoveItem(2));
    EXPECT_EQ(t.g->Rows(), 3);
}
