#pragma once
// The grade table of a subject (tblN1Noten, tab 2) and of a student (tblN2Noten, tab 3):
// fill, sort, headings and colours, averages and column widths. Noten1Fuellen and
// Noten2Fuellen are declared with the other table fillers in mainwindow/AuswahlZiele.h.

void Noten1Sortieren();
void Noten1Kopfzeile();
void Noten1Berechnen();
void Noten1Spaltenbreiten();

void Noten2Kopfzeile();
void Noten2Berechnen();
void Noten2Spaltenbreiten();

// Starts a cell edit at the current cell of the table.
void Noten1ZelleBearbeiten();
void Noten2ZelleBearbeiten();
