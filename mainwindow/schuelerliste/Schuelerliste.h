#pragma once
// The student table tblSSchueler of the student-list tab: one row per student of the
// class chosen in cbSKlasse, a participation column per subject of the class and the
// fourteen data columns; the last row takes the name of a new student. The edit box
// txtSEingabe lies over the current cell.

class frmMain;

// Rebuilds the table for the chosen class, sorted by MarkierteFachspalte.
void SchuelerlisteFuellen();
// Sorts the student rows by MarkierteFachspalte and leaves row 1 of that column current.
void SchuelerlisteSortieren();
// Fits a column to the widest text of its heading and student rows (at most 2150 twips).
void SchuelerlisteSpaltenbreite(int spalte);
// Lays the edit box over the current cell again (position and size only).
void SchuelerlisteEditorPlatzieren();
// Lays the edit box over the current cell and begins its edit.
void SchuelerlisteZelleBearbeiten();
// Moves to the empty entry row after a student was created there. mitFokus false: the
// commit came from the focus leaving the box, and the control that takes it keeps it.
void SchuelerlisteEingabezeileWaehlen(bool mitFokus);

// Grid events.
void tblSSchueler_Click();
void tblSSchueler_EnterCell();
void tblSSchueler_MouseUp(int Button, int Shift, int X, int Y);
void tblSSchueler_Scroll();

// Hooks the table, its edit box, the class box and the tab's buttons to their handlers.
// Runs once per window; a second call does nothing.
void SchuelerlisteVerbinden(frmMain& f);
