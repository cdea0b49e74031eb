/*
 * Gives the assessment page's controls their design rectangles and resizes them to the page size
 * in pixels. The Anordner edits the arrangement's rectangles in place, so later steps read the
 * widths set by earlier ones, while column widths, the button caption and the panel width are
 * written straight into the arrangement for the window to apply.
 */
#include "mainwindow/LayoutBeurteilungen.h"

#include <algorithm>

#include "platform/Zahlen.h"

namespace {
constexpr double BewertungLinksTwips = 3615; // design Left of picSmileyContainer
}

// Offsets are twips from the page, or from fmFloskel for the controls inside the frame.
Seitenanordnung BeurteilungenEntwurf(const Masse& m)
{
    const QString seite = QStringLiteral("picAnsicht(4)");
    const QString rahmen = QStringLiteral("fmFloskel");
    Seitenanordnung a;
    auto& p = a.Plaetze;
    p["zzzL13"] = EntwurfsPlatz(seite, 45, 240, 855, 255, m);
    p["cbBKlasse"] = EntwurfsPlatz(seite, 645, 195, 855, 315, m);
    p["cbBHalbjahr"] = EntwurfsPlatz(seite, 1605, 195, 2055, 315, m);
    p["btBDatum"] = EntwurfsPlatz(seite, 3750, 195, 660, 315, m);
    p["tblBeurteilungen"] = EntwurfsPlatz(seite, 0, 645, 4410, 3975, m);
    p["txtBEingabe"] = EntwurfsPlatz(seite, 1080, 960, 975, 255, m);
    p["txtBEingabe2"] = EntwurfsPlatz(seite, 7320, 1080, 975, 255, m);
    p["fmFloskel"] = EntwurfsPlatz(seite, 4560, 90, 5775, 4575, m);
    p["txtBVorname"] = EntwurfsPlatz(rahmen, 120, 240, 1215, 285, m);
    p["zzzL51"] = EntwurfsPlatz(rahmen, 1440, 270, 255, 255, m);
    p["obBMännlich"] = EntwurfsPlatz(rahmen, 1680, 240, 975, 255, m);
    p["obBWeiblich"] = EntwurfsPlatz(rahmen, 2640, 240, 975, 255, m);
    p["picSmileyContainer"] = EntwurfsPlatz(rahmen, BewertungLinksTwips, 210, 825, 330, m);
    p["sbBFloskel"] = EntwurfsPlatz(rahmen, 120, 555, 4935, 255, m);
    p["tvBFloskel"] = EntwurfsPlatz(rahmen, 120, 840, 2520, 3495, m);
    p["tblBFloskel"] = EntwurfsPlatz(rahmen, 2640, 840, 2415, 3510, m);
    return a;
}

Seitenanordnung BeurteilungenAnordnen(Seitenanordnung a, const Seiteneingaben& e)
{
    Anordner s(a);
    const double W = e.W;
    const double H = e.H;
    const double tx = e.M.tx;

    // The half-year list widens and the date button gets its long caption on wide pages.
    s.Breite("cbBHalbjahr", (W > 632 ? 2200 : 2085) / tx);
    s.Links("btBDatum", (W > 632 ? 3900 : 3750) / tx);
    const bool lang = W > 730;
    s.Breite("btBDatum", (lang ? 1300 : 620) / tx);
    a.Beschriftungen["btBDatum"] = lang ? QStringLiteral("Datum einfügen") : QStringLiteral("Datum");

    s.Breite("tblBeurteilungen", 0.45 * W + 20);
    s.Hoehe("tblBeurteilungen", H - 46);
    // Column widths are in twips: W = 600 and tx = 15 give column 0 (72 + 30) * 15 = 1530 and,
    // with the table 290 px wide, column 1 4350 - 1530 - 345 = 2475 before RundenGerade.
    const int spalte0 = RundenGerade((0.12 * W + 30) * tx);
    a.Spaltenbreiten["tblBeurteilungen:0"] = spalte0;
    a.Spaltenbreiten["tblBeurteilungen:1"] =
        RundenGerade(s.Rechteck("tblBeurteilungen").width() * tx - spalte0 - 345);

    // The table starts at 0 and ends at 0.45 * W + 20 px, so the frame starts 15 px to the right
    // of it.
    s.Links("fmFloskel", 0.45 * W + 35);
    s.Breite("fmFloskel", 0.55 * W - 40);
    s.Hoehe("fmFloskel", H - 10);

    // Below a page width of about 615 px the frame ends before the rating images' design
    // right edge; they move left just enough to stay inside the frame's border.
    const int rahmenBreite = s.Rechteck("fmFloskel").width();
    const int bewertungBreite = s.Rechteck("picSmileyContainer").width();
    s.Links("picSmileyContainer",
            std::min(PixelX(BewertungLinksTwips, e.M), rahmenBreite - bewertungBreite - 2));

    // The header bar spans tree and grid; its first panel is as wide as the tree.
    const double tw = 0.17 * W + 35;
    s.Breite("sbBFloskel", s.Rechteck("fmFloskel").width() - 15);
    a.Panelmindestbreite = Pixel(tw);
    s.Breite("tvBFloskel", tw);
    s.Hoehe("tvBFloskel", H - 70);
    const QRect baum = s.Rechteck("tvBFloskel");
    // The grid starts 2 px right of the tree and takes the rest of the header bar's width.
    s.Links("tblBFloskel", RechterRand(baum) + 2);
    s.Breite("tblBFloskel", s.Rechteck("sbBFloskel").width() - baum.width());
    s.Hoehe("tblBFloskel", H - 68);
    a.Spaltenbreiten["tblBFloskel:0"] = RundenGerade((s.Rechteck("tblBFloskel").width() - 23) * tx);
    return a;
}
