#pragma once
// Column widths of the grade tables (name, 30 grade columns, 4 result columns) from the
// grid's width, in twips.
#include <vector>

// breite: the grid's width in twips; t: twips per pixel; rollbalken: the rows do not fit
// the grid's height, so a vertical scroll bar takes room. Returns 35 widths.
std::vector<int> Notenspaltenbreiten(int breite, int t, bool rollbalken);

// The rows need a scroll bar when row 1's height times the number of rows is at least
// the grid's height less 45 twips.
bool NotenRollbalken(int zeilenhoehe, int zeilen, int hoehe);
