#pragma once
// One layout run without widgets: frame, page of the shown tab and the photo window.
#include "mainwindow/LayoutPlan.h"
#include "mainwindow/LayoutRahmen.h"

// Design rectangles of the controls of page T (0 to 4).
Seitenanordnung SeiteEntwurf(int T, const Masse& m);

// The page step of tab T followed by the photo window step: off the test tab,
// frmFoto follows the photo option alone.
Seitenanordnung SeiteAnordnen(int T, Seitenanordnung a, const Seiteneingaben& e);

struct Fensteranordnung {
    Rahmen Rahmen_;
    Seitengroesse Seite;
    QRect Seitenrechteck; // picAnsicht(T) in the tab strip
    Seitenanordnung Steuerelemente;
};

// The whole run from the window's outer size, with the tab strip's size read back as the
// whole pixels it was given.
Fensteranordnung FensterAnordnen(const RahmenEingaben& r, int T, int maxNote, bool passbild);
