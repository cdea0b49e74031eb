#pragma once
// The scroll-bar editor of the distribution grids, without widgets: the range and value
// of the bar for a cell, what a new bar value writes into the row, and the keys.
// The bar's value V stands for minimum + maximum - V (halved in the table grid), so its
// left end is the highest value the cell may take.
#include <QStringList>

#include "grading/optionen/Verteilungsraster.h"

struct EditorBereich {
    int minimum = 0;
    int maximum = 0;
    int wert = 0;
};

// Range and value for column spalte of a data row (cell texts, column 0 first). A row
// that breaks the ordering gets the value brought into its range, and a range whose
// minimum lies above its maximum shrinks to the minimum, so the cell cannot move.
EditorBereich EditorBereichBerechnen(Verteilung art, const QStringList& zeile, int spalte, int maxNote);

// The cell text for a new bar value in the table or own grid.
QString EditorZellText(Verteilung art, const EditorBereich& bereich, int wert);

// A new bar value in the Gauss grid: the row keeps adding up to 100 by taking from or
// giving to the worst grade (or, when the worst grade changes, to grade 1). False, and
// the row unchanged, when that would need more than there is.
bool GaussSchritt(QStringList& zeile, int spalte, int wert, int maxNote);

// The current cell and the bar value after a key; every key is swallowed.
struct EditorStand {
    int zeile = 2;
    int spalte = 1;
    int wert = 0;
};
EditorStand EditorTaste(Verteilung art, int KeyCode, int Shift, const EditorStand& stand, const EditorBereich& bereich,
                        int letzteZeile, int maxNote);
