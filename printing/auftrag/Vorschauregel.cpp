/*
 * Chooses from the client size in twips and the page size to draw a picture of a given size, ask
 * for a new client width, or do nothing. Example: client 4035 x 5955 leaves 3855 x 5775; a page
 * 11906 x 16838 wants width 5775 x 0.7071 ≈ 4083, off by 228, so a free window is asked for 4083 +
 * 180 = 4263 twips.
 */
#include "printing/auftrag/Vorschauregel.h"

#include <cmath>

Vorschaumass VorschauRegel(int clientBreite, int clientHoehe, int seitenBreite, int seitenHoehe, bool breiteFest)
{
    Vorschaumass m;
    const int rand = VorschauRandOben + VorschauRandUnten;
    const double breite = clientBreite - rand;
    const double hoehe = clientHoehe - rand;
    // Too low a client or an empty page size returns Nichts.
    if (hoehe < 1 || seitenBreite <= 0 || seitenHoehe <= 0)
        return m;
    const double verhaeltnis = double(seitenBreite) / seitenHoehe;
    const double soll = hoehe * verhaeltnis;
    if (std::abs(breite - soll) < 10 && breite >= 1) {
        m.art = Vorschaumass::Zeichnen;
        m.bildBreite = int(breite);
        m.bildHoehe = int(hoehe);
        return m;
    }
    if (!breiteFest) {
        m.art = Vorschaumass::BreiteSetzen;
        m.clientBreite = int(std::lround(float(soll)) + rand);
        return m;
    }
    double w = soll;
    double h = hoehe;
    // With the width fixed and too narrow, the height shrinks to keep the proportions.
    if (breite < soll) {
        w = breite;
        h = breite / verhaeltnis;
    }
    if (w < 1 || h < 1)
        return m;
    m.art = Vorschaumass::Zeichnen;
    m.bildBreite = int(std::lround(w));
    m.bildHoehe = int(std::lround(h));
    return m;
}
