#pragma once
// Page 4 "Beurteilungen": the assessment table on the left 45 % of the page, the phrase
// frame (tree of learning areas and phrase grid) on the rest.
#include "mainwindow/LayoutPlan.h"

Seitenanordnung BeurteilungenEntwurf(const Masse& m);
// Also sets the caption of "btBDatum", the column widths "tblBeurteilungen:0",
// "tblBeurteilungen:1", "tblBFloskel:0" and the first panel's minimum width of sbBFloskel.
Seitenanordnung BeurteilungenAnordnen(Seitenanordnung a, const Seiteneingaben& e);
