#pragma once
// Pages 2 "Notenliste eines Faches" and 3 "Notenliste eines Schülers": a row of
// buttons in pairs above a grade table that fills the page.
#include "mainwindow/LayoutPlan.h"

Seitenanordnung NotenlisteFachEntwurf(const Masse& m);
Seitenanordnung NotenlisteFachAnordnen(Seitenanordnung a, const Seiteneingaben& e);

Seitenanordnung NotenlisteSchuelerEntwurf(const Masse& m);
Seitenanordnung NotenlisteSchuelerAnordnen(Seitenanordnung a, const Seiteneingaben& e);
