#include "mainwindow/LayoutRahmen.h"

#include <algorithm>

namespace {
constexpr double TabLinksTwips = 120.0;  // design Left of tabAnsicht
constexpr double TabAbstandTwips = 80.0; // gap between toolbar (or client top) and tab strip
}

Rahmen RahmenBerechnen(const RahmenEingaben& e)
{
    Rahmen r;
    r.Wf = std::max(e.AussenBreite / e.M.tx, double(MindestBreitePixel));
    r.Hf = std::max(double(Pixel(e.AussenHoehe / e.M.ty)), double(MindestHoehePixel));
    double oben = TabAbstandTwips;
    if (e.Symbolleiste) {
        r.Hf = Pixel(r.Hf - e.SymbolleistenHoehe / e.M.ty);
        oben += e.SymbolleistenHoehe;
    }
    if (e.Statusleiste)
        r.Hf = Pixel(r.Hf - e.StatusleistenHoehe / e.M.ty);
    r.tabAnsicht = QRect(PixelX(TabLinksTwips, e.M), PixelY(oben, e.M), Pixel(r.Wf - 16),
                         Pixel(r.Hf - 55));
    if (!e.Arbeitsflaeche.isEmpty()) {
        // Never below the strip of the smallest page: a smaller room (a window maximised
        // on a tiny screen) cuts the strip off instead of shrinking the page.
        const QRect& f = e.Arbeitsflaeche;
        const Seitengroesse kleinste = MindestSeite(e.M);
        const int breite = std::max(RechterRand(f) - r.tabAnsicht.x(), Pixel(kleinste.W + 20));
        const int hoehe = std::max(UntererRand(f) - r.tabAnsicht.y(), Pixel(kleinste.H + 40));
        r.tabAnsicht.setWidth(std::min(r.tabAnsicht.width(), breite));
        r.tabAnsicht.setHeight(std::min(r.tabAnsicht.height(), hoehe));
    }
    return r;
}

Seitengroesse SeitengroesseBerechnen(double tabBreiteTwips, double tabHoeheTwips, const Masse& m)
{
    return {tabBreiteTwips / m.tx - 20, double(Pixel(tabHoeheTwips / m.ty - 40))};
}

QRect SeitenRechteck(const Seitengroesse& s)
{
    return QRect(10, 30, Pixel(s.W), Pixel(s.H));
}

namespace {
// Whether a window of this size (without its frame) gives at least the smallest page,
// with the tab strip inside its room.
bool reichtFuer(RahmenEingaben& e, const Fensterteile& t, int breite, int hoehe, const Seitengroesse& ziel)
{
    e.AussenBreite = (breite + t.Rahmen.width()) * e.M.tx;
    e.AussenHoehe = (hoehe + t.Rahmen.height()) * e.M.ty;
    e.Arbeitsflaeche = QRect(0, t.Oben, breite, hoehe - t.Menue - t.Oben - t.Unten);
    const QRect tab = RahmenBerechnen(e).tabAnsicht;
    const Seitengroesse s = SeitengroesseBerechnen(tab.width() * e.M.tx, tab.height() * e.M.ty, e.M);
    return s.W >= ziel.W && s.H >= ziel.H && RechterRand(tab) <= RechterRand(e.Arbeitsflaeche) &&
           UntererRand(tab) <= UntererRand(e.Arbeitsflaeche);
}
}

Seitengroesse MindestSeite(const Masse& m)
{
    RahmenEingaben e;
    e.M = m;
    e.AussenBreite = MindestBreitePixel * m.tx;
    e.AussenHoehe = MindestHoehePixel * m.ty;
    const QRect tab = RahmenBerechnen(e).tabAnsicht;
    return SeitengroesseBerechnen(tab.width() * m.tx, tab.height() * m.ty, m);
}

QSize MindestFenstergroesse(RahmenEingaben e, const Fensterteile& t)
{
    const Seitengroesse ziel = MindestSeite(e.M);
    constexpr int Gross = 100000;
    // The page width does not depend on the height, nor its height on the width.
    int breite = std::max(1, MindestBreitePixel - t.Rahmen.width());
    while (breite < Gross && !reichtFuer(e, t, breite, Gross, ziel))
        ++breite;
    int hoehe = std::max(1, MindestHoehePixel - t.Rahmen.height());
    while (hoehe < Gross && !reichtFuer(e, t, Gross, hoehe, ziel))
        ++hoehe;
    return QSize(breite, hoehe);
}
