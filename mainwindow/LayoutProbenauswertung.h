#pragma once
// Page 1 "Probenauswertung": left column of lists and buttons with the photo between
// them, the points table, the test header, the boundary and distribution block and
// the two charts, all by fixed fractions of the page size.
#include "mainwindow/LayoutPlan.h"

Seitenanordnung ProbenauswertungEntwurf(const Masse& m);
// Also decides "picPFoto" and "frmFoto" in Sichtbarkeit.
Seitenanordnung ProbenauswertungAnordnen(Seitenanordnung a, const Seiteneingaben& e);

// The charts stand one above the other on a page less than twice as wide as high.
bool DiagrammeUntereinander(double W, double H);
