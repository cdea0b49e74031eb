#pragma once
// The test tab "Probenauswertung": the points table tblPPunkte of the chosen test with its
// edit box txtEingabe, the test header and the distribution buttons. PunktetabelleFuellen
// is declared in mainwindow/AuswahlZiele.h, PunkteImportieren in mainwindow/MenueZiele.h.
#include <QString>
#include <cstdint>

// Grades every row of the points table from the total and boundaries in the boxes, stores
// the grades that changed, counts, shows the average and redraws the charts.
void ProbeAuswerten();
// The status-bar hint of the evaluation for the chosen test, from the header's boxes:
// empty, or "… nicht plausibel!"; nothing when no test is chosen.
void ProbenHinweisZeigen();
// Pause the points table while it is refilled or graded: its painting and the events stop,
// the edit box is hidden and "Schüler löschen" disabled. The grid is not hidden: hiding a
// focused grid moves the focus and runs commits.
void PunktetabelleAnhalten();
void PunktetabelleFortsetzen();
// Starts the edit of the current cell, or on the entry row the new-student dialog.
void PunktetabelleZelleBearbeiten();
// Columns 0 to 2 share the grid's width: 60/19/19 %, or 56/16/16 % beside a scroll bar.
void PunktetabelleSpaltenbreiten();
// 0 by name, 1 by first name (first names shown first), 2 by points, best first.
void PunktetabelleSortieren(int Art);

// The chosen subject's ID (0 when none), its index in Faecher (-1 when none) and the test
// slot 1..20 (0 when none).
int32_t ProbeFachID();
int ProbeFachIndex();
int ProbeSlot();

// Handlers of the tab's controls, hooked up by ProbenauswertungVerbinden.
void cbPKlasseFach_Click();
void cbPKlasseFach_GotFocus();
void cbPProbe_Click();
void cbPSortierung_Click();
void btPFachLoeschen_Click();
void btPNeuesFach_Click();
void btPTempSchueler_Click();
void btPTempSchuelerLoeschen_Click();
void tblPPunkte_Click();
void tblPPunkte_KeyDown(int& KeyCode, int Shift);
void tblPPunkte_Scroll();
void txtEingabe_KeyDown(int& KeyCode, int Shift);
void btPBLLV_Click();
void btGaussverteilung_Click(int Index);
void btEigeneVerteilung_Click(int Index);
void btPBesser_Click();
void btPSchlechter_Click();
