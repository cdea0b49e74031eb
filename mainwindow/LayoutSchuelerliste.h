#pragma once
// Page 0 "Schüler- und Fächerliste": a row of seven buttons in three groups and the
// student table filling the rest of the page.
#include "mainwindow/LayoutPlan.h"

Seitenanordnung SchuelerlisteEntwurf(const Masse& m);
// Lays out the page from its design (or current) rectangles.
Seitenanordnung SchuelerlisteAnordnen(Seitenanordnung a, const Seiteneingaben& e);
