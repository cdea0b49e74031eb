// stub: filled in by the grades and student-list work
#include "mainwindow/frmMain.h"

void frmMain::cNoten1_Validate() {}
void frmMain::cNoten2_Validate() {}
void frmMain::cPunktetabelle_Validate() {}
void frmMain::cGesamtpunktzahl_Validate() {}
void frmMain::cNGrenze_Validate(int) {}
void frmMain::cPThemaDatumDatei_Validate() {}
