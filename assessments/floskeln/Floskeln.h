#pragma once
// The phrase library on tab 4: the tree of learning areas tvBFloskel, the phrase grid
// tblBFloskel with its rating selector, and the phrase editor txtBEingabe2 over the grid.
#include <QString>
#include <array>

class Grid;
class PictureBox;
class QWidget;
class Shape;

// The rating selector inside picSmileyContainer: picSmiley(0) to (2) and the frame.
extern std::array<PictureBox*, 3> picSmiley;
extern Shape* spSmileySelect;

// Fills the grid with the phrases of the selected area, adapted to txtBVorname and the
// sex buttons; with an empty library the tree keeps the placeholder alone.
void FloskelnAnzeigen();
// Writes the shown form of a stored phrase into the grid's row, coloured by its mark.
void FloskelAnpassen(const QString& Floskel, Grid& Tabelle, int Zeile, const QString& Vorname, bool Maennlich);
// Opens the phrase editor over the grid's current row.
void FloskelBearbeiten();
// The empty library, after the save question.
void FormulierungenNeu();

// The rating selector's pictures and frame, made once inside picSmileyContainer.
void BewertungswahlAnlegen(class frmMain& f);

// Handlers of frmMain.
void tvBFloskel_Click();
void tvBFloskel_KeyPress(int& KeyAscii);
void tvBFloskel_BeforeLabelEdit(bool& Cancel);
void tvBFloskel_AfterLabelEdit(bool& Cancel, QString& NewString);
void tvBFloskel_KeyUp(int& KeyCode, int Shift);
void tvBFloskel_MouseDown(int Button, int Shift, int X, int Y);
void tvBFloskel_MouseMove(int Button, int Shift, int X, int Y);
void tvBFloskel_LostFocus();
void tvBFloskel_DragOver(QWidget* Source, int X, int Y, int State);
void tvBFloskel_DragDrop(QWidget* Source, int X, int Y);

void tblBFloskel_MouseDown(int Button, int Shift, int X, int Y);
void tblBFloskel_DragDrop(QWidget* Source, int X, int Y);
void tblBFloskel_DragOver(QWidget* Source, int X, int Y, int State);
void tblBFloskel_DblClick();
void tblBFloskel_EnterCell();
void tblBFloskel_KeyUp(int& KeyCode, int Shift);
void tblBFloskel_LostFocus();
void tblBFloskel_Scroll();
void picSmiley_Click(int Index);
void fmFloskel_DragOver(QWidget* Source, int X, int Y, int State);
void picAnsicht_DragOver(int Index, QWidget* Source, int X, int Y, int State);

void txtBEingabe2_Change();
void txtBEingabe2_GotFocus();
void txtBEingabe2_LostFocus();
void txtBEingabe2_KeyDown(int& KeyCode, int Shift);
void txtBEingabe2_Validate();
