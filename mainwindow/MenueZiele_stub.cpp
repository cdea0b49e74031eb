// stub: the import, printing, export and options work replace these; delete each line
// when its real definition lands.
#include "mainwindow/MenueZiele.h"

void ImportZeigen() {}
void PunkteImportieren() {}
void SchuelerlisteExportieren() {}
void NotenlisteExportieren() {}
void BeurteilungenExportieren() {}
void DruckvorschauZeigen() {}
void DruckauswahlZeigen() {}
void AusdruckStarten() {}
void OptionenZeigen() {}
