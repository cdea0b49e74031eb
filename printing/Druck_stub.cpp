// stub: printing and preview replace this file.
#include "mainwindow/MenueZiele.h"
#include "printing/auftrag/Druckansicht.h"
#include "printing/auftrag/Druckauftrag.h"

void DruckvorschauZeigen() {}
void AusdruckStarten() {}
void VorschauVorbereiten() {}
void DruckansichtOeffnen() {}
// Reports the print view as not shown. Nothing in these functions opens or draws one.
bool DruckansichtSichtbar() { return false; }
void DruckansichtZeichnen() {}
void DruckansichtVerbergen() {}
void DruckseiteBeenden() {}
