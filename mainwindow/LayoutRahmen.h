#pragma once
// The frame of the main window's layout: from the window's outer size and the
// visibility of toolbar and status bar to the tab strip, and from the tab strip's
// size as read back to the page size W x H and the page rectangle.
#include <QRect>

#include "mainwindow/LayoutPlan.h"

// The smallest window the layout computes for, pixels.
constexpr int MindestBreitePixel = 640;
constexpr int MindestHoehePixel = 400;

struct RahmenEingaben {
    double AussenBreite = 0.0; // the window's outer size, twips
    double AussenHoehe = 0.0;
    Masse M;
    bool Symbolleiste = true;
    double SymbolleistenHoehe = 420.0; // twips
    bool Statusleiste = true;
    double StatusleistenHoehe = 270.0; // twips
    // The room the tab strip's container offers, pixels of the client area; empty: no
    // limit. The offsets of the computation assume a window frame and menu bar of the
    // original platform's height; where they are higher the tab strip would run under
    // the status bar, so it is kept inside this room.
    QRect Arbeitsflaeche;
};

struct Rahmen {
    double Wf = 0.0; // pixels, not rounded
    double Hf = 0.0; // pixels, whole
    // tabAnsicht in pixels of the window's client area (the toolbar begins at its top);
    // Left keeps its design value.
    QRect tabAnsicht;
};

Rahmen RahmenBerechnen(const RahmenEingaben& e);

// The page size from the tab strip's width and height as read back (twips).
struct Seitengroesse {
    double W = 0.0;
    double H = 0.0;
};
Seitengroesse SeitengroesseBerechnen(double tabBreiteTwips, double tabHoeheTwips, const Masse& m);

// picAnsicht(T): 10 px from the tab strip's left, 30 px from its top, W x H.
QRect SeitenRechteck(const Seitengroesse& s);

// The smallest page the layout is designed for: the page of a 640 x 400 px window with
// toolbar and status bar at their design heights (604 x 259 px).
Seitengroesse MindestSeite(const Masse& m);

// The parts of the window around the tab strip's container, pixels.
struct Fensterteile {
    QSize Rahmen;   // outer size minus the window's own size (title bar, borders)
    int Menue = 0;  // menu bar, above the client area
    int Oben = 0;   // between the client area's top and the container (toolbar)
    int Unten = 0;  // below the container (status bar)
};

// The smallest size of the window (without its frame) at which the page is still
// MindestSeite: 640 x 400 px outer size where the bars have their design heights, more
// where they are higher.
QSize MindestFenstergroesse(RahmenEingaben e, const Fensterteile& t);
