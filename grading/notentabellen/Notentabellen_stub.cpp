// stub: the grade tables replace this file.
#include "mainwindow/AuswahlZiele.h"
#include "mainwindow/TabVerbinden.h"
#include "mainwindow/frmMain.h"

void Noten1Fuellen() {}
void Noten2Fuellen() {}
void NotentabellenVerbinden(frmMain&) {}
void frmMain::cNoten1_Validate() {}
void frmMain::cNoten2_Validate() {}
