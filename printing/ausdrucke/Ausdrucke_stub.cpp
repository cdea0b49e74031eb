// stub: the printouts replace this file.
#include "printing/ausdrucke/Ausdrucke.h"

void ProbenauswertungDrucken() {}
void SchuelerlisteDrucken() {}
void NotenuebersichtKlasseDrucken() {}
void NotenuebersichtSchuelerDrucken() {}
void BeurteilungenDrucken() {}
