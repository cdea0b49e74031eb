// stub: printing, preview and exports replace this file.
#include "mainwindow/MenueZiele.h"

void SchuelerlisteExportieren() {}
void NotenlisteExportieren() {}
void BeurteilungenExportieren() {}
void DruckvorschauZeigen() {}
void DruckauswahlZeigen() {}
void AusdruckStarten() {}
