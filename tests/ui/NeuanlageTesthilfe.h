#pragma once
// Shared by the tests of the dialogs that create subjects and students: fresh tables in
// the school year 2006/07, a mouse click into a grid cell and a grid column's texts.
#include <QApplication>
#include <QMouseEvent>
#include <QStringList>

#include <gtest/gtest.h>

#include "gradebook/Definitionen.h"
#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/Twips.h"

class NeuanlageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DefinitionenZuruecksetzen();
        Parameter.AktJahr = QStringLiteral("2006/07");
        Parameter.NaechsteSchuelerID = 10000;
        Parameter.NaechsteFachID = 50000;
    }
};

inline void Klicken(Grid* grid, int zeile, int spalte)
{
    const QPoint imGrid(TwipsZuPixel(grid->ColPos(spalte)) + 3, TwipsZuPixel(grid->RowPos(zeile)) + 3);
    const QPoint punkt = grid->viewport()->mapFrom(grid, imGrid);
    const QPointF global = grid->viewport()->mapToGlobal(QPointF(punkt));
    QMouseEvent druck(QEvent::MouseButtonPress, punkt, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &druck);
    QMouseEvent los(QEvent::MouseButtonRelease, punkt, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &los);
}

// The texts of a column below the header row.
inline QStringList Spalte(const Grid* grid, int spalte)
{
    QStringList texte;
    for (int r = 1; r < grid->Rows(); ++r)
        texte.append(grid->TextMatrix(r, spalte));
    return texte;
}
