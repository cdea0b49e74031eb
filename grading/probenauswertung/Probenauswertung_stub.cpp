// stub: the test evaluation page replaces this file.
#include "mainwindow/AuswahlZiele.h"
#include "mainwindow/MenueZiele.h"
#include "mainwindow/TabVerbinden.h"
#include "mainwindow/frmMain.h"

// Each body is empty: filling the table, importing, hooking up the tab and every header commit
// return at once without effect.
void PunktetabelleFuellen() {}
void PunkteImportieren() {}
void ProbenauswertungVerbinden(frmMain&) {}
void frmMain::cPunktetabelle_Validate() {}
void frmMain::cGesamtpunktzahl_Validate() {}
void frmMain::cNGrenze_Validate(int) {}
void frmMain::cPThemaDatumDatei_Validate() {}
