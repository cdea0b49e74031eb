#pragma once
// The edit box laid over the current cell of a grade table: one editor for both tables.
// The table of a subject (rows are students) and of a student (rows are subjects)
// differ only in what the table below names.
#include <QString>
#include <cstdint>

class Grid;
class QPushButton;
class TextBox;

struct Notentabelle {
    Grid* g = nullptr;
    TextBox* box = nullptr;
    int slot = 0;                   // countdown of the deferred commit
    QPushButton* loeschen = nullptr; // enabled on a data row
    bool zeilenSindSchueler = true; // tblN1Noten
    void (*berechnen)() = nullptr;
};

class frmMain;
Notentabelle Notentabelle1(frmMain& f);
Notentabelle Notentabelle2(frmMain& f);

// Empties the table for a refill: painting paused and the grid hidden, the edit box
// hidden, the delete button off, events off; the two heading rows and a blank entry row
// remain.
void NotentabelleLeeren(const Notentabelle& t);

// Student and subject of a data row.
int32_t NotenSchueler(const Notentabelle& t, int zeile);
int32_t NotenFach(const Notentabelle& t, int zeile);

// Lays the box over the current cell (text, place, size), shows it and gives it the
// focus unless a refill after a commit on leaving it must not take the focus back.
void EditorUeberZelle(const Notentabelle& t);
void EditorPlatzieren(const Notentabelle& t);

// Whether a cell edit takes the focus (off while the row after an entry-row commit is
// chosen and the box had lost the focus already).
void EditorFokusErlauben(bool an);

void NotenEditorKeyDown(const Notentabelle& t, void (*commit)(), int& KeyCode, int Shift);
void NotenEditorKeyPress(const Notentabelle& t, int& KeyAscii);
void NotenEditorGotFocus(const Notentabelle& t);
void NotenEditorDblClick(const Notentabelle& t);
void NotenEnterCell(const Notentabelle& t, void (*bearbeiten)());
void NotenClick(const Notentabelle& t);
void NotenMouseUp(const Notentabelle& t, int X);
void NotenScroll(const Notentabelle& t);

// Stores a typed grade or certificate grade of row r, column c (1..30, 32, 34) into
// the record of the pair; true when something changed.
bool NotenzelleUebernehmen(const Notentabelle& t, int r, int c, const QString& text);
