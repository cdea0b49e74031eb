// The bulk paths of the grid give what the single-row and single-cell calls give.
#include <gtest/gtest.h>

#include "platform/steuerelemente/Grid.h"

namespace {

// Builds a 4 x 5 grid with two fixed rows, one fixed column, names in column 0 and row data 7 and
// 9 on the free rows, so both compared grids start alike.
Grid* neu(QWidget& fenster)
{
    Grid* g = new Grid(QStringLiteral("tblN1Noten"), &fenster);
    g->SetRows(4);
    g->SetCols(5);
    g->SetFixedRows(2);
    g->SetFixedCols(1);
    for (int z = 0; z < 4; ++z)
        g->SetTextMatrix(z, 0, QStringLiteral("z%1").arg(z));
    g->SetRowData(2, 7);
    g->SetRowData(3, 9);
    return g;
}

// Flattens each cell into text, row data, background colour and row height, so two grids compare
// equal only if all four agree cell by cell.
QStringList zustand(const Grid& g)
{
    QStringList z;
    for (int r = 0; r < g.Rows(); ++r)
        for (int c = 0; c < g.Cols(); ++c)
            z << QStringLiteral("%1|%2|%3|%4")
                     .arg(g.TextMatrix(r, c))
                     .arg(g.RowData(r))
                     .arg(g.CellBackColor(r, c).name())
                     .arg(g.RowHeight(r));
    return z;
}

} // namespace

TEST(GridStapel, WieEinzelneAufrufe)
{
    QWidget fenster;
    Grid* einzeln = neu(fenster);
    Grid* stapel = neu(fenster);

    for (int i = 0; i < 3; ++i)
        einzeln->AddItem(QString(), 2);
    stapel->ZeilenEinfuegen(2, 3);
    EXPECT_EQ(zustand(*stapel), zustand(*einzeln));

    for (int r = 3; r <= 5; ++r)
        for (int c = 1; c <= 3; ++c)
            einzeln->SetCellBackColor(r, c, QColor(221, 238, 255));
    stapel->SetCellBackColorBereich(3, 5, 1, 3, QColor(221, 238, 255));
    EXPECT_EQ(zustand(*stapel), zustand(*einzeln));

    // Removing keeps the last row below the fixed ones, as RemoveItem does.
    while (einzeln->RemoveItem(2)) {
    }
    // A count of 100 removes only the rows that exist, and the grid keeps three rows: two fixed
    // and one below them.
    stapel->ZeilenEntfernen(2, 100);
    EXPECT_EQ(stapel->Rows(), 3);
    EXPECT_EQ(zustand(*stapel), zustand(*einzeln));

    // The listed widths set the first columns in order; column 2 keeps the width it had.
    stapel->SetColWidths({300, 450});
    EXPECT_EQ(stapel->ColWidth(0), 300);
    EXPECT_EQ(stapel->ColWidth(1), 450);
    EXPECT_EQ(stapel->ColWidth(2), einzeln->ColWidth(2));
}
