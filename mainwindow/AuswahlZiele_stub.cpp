// stub: the grades, tests and assessment work replace these; delete each
// line when its real definition lands.
#include "mainwindow/AuswahlZiele.h"

void PunktetabelleFuellen() {}
void Noten1Fuellen() {}
void Noten2Fuellen() {}
void BeurteilungenFuellen() {}
void FloskelbaumFuellen() {}
