/*
 * Adds row heights from ObersteZeile down until they pass Y, stopping short of the last row.
 */
#include "assessments/Zielzeile.h"

int ZielzeileBeiY(int Zeilen, int ObersteZeile, double Y, const std::function<int(int)>& Zeilenhoehe)
{
    double h = 0;
    int r = ObersteZeile;
    do {
        h += Zeilenhoehe(r);
        ++r;
    } while (r < Zeilen && !(h > Y));
    return r >= Zeilen ? r - 2 : r - 1;
}
