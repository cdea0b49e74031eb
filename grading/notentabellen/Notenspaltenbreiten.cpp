/*
 * Works in pixels, W = breite / t. The name column is 0.055·W + 70, each grade column at least 18,
 * and the four result columns share what is left.
 */
#include "grading/notentabellen/Notenspaltenbreiten.h"

#include <algorithm>

#include "platform/Zahlen.h"

std::vector<int> Notenspaltenbreiten(int breite, int t, bool rollbalken)
{
    const double W = double(breite) / t;
    const auto twips = [t](double pixel) { return RundenGerade(pixel * t); };
    const int name = twips(0.055 * W + 70);
    const int note = twips(std::max(18, Int(0.03 * W - 5)));
    const double U = double(name + 30 * note) / t;
    // E.g. breite 15000, t 15: W 1000, name 125 px, grade 25 px, U 875, r = 29 px, which gives 435
    // twips per result column without a scroll bar.
    int r = RundenGerade((W - U) / 4 - 2);
    r = rollbalken ? std::max(r, 28) - 4 : std::max(r, 24);
    std::vector<int> b(35, note);
    b[0] = name;
    for (int c = 31; c <= 34; ++c)
        b[c] = twips(r);
    return b;
}

bool NotenRollbalken(int zeilenhoehe, int zeilen, int hoehe)
{
    return zeilenhoehe * zeilen >= hoehe - 45;
}
