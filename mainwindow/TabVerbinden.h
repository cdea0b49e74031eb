#pragma once
// Each page hooks its own handlers to the controls of the main window once they exist.
class frmMain;

void ProbenauswertungVerbinden(frmMain& f);  // page 1: test evaluation
void NotentabellenVerbinden(frmMain& f);     // pages 2 and 3: grade tables
void BeurteilungenVerbinden(frmMain& f);     // page 4: assessments and phrase library
