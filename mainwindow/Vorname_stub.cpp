// stub: filled in by the assessment page work
#include "mainwindow/frmMain.h"

void frmMain::txtBVorname_Validate(bool&) {}
