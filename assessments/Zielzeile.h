#pragma once
// The row under a dragged pointer, Y twips below a grid's top edge: the heights are
// summed from the top visible row down; a pointer over the grid's last row (the entry
// row) or below all rows gives the row above the last.
#include <functional>

int ZielzeileBeiY(int Zeilen, int ObersteZeile, double Y, const std::function<int(int)>& Zeilenhoehe);
