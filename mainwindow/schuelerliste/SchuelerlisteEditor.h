#pragma once
// The edit box txtSEingabe over the student table: its keys, characters and double
// click. Its commit is frmMain::cSchuelerliste_Validate.

void txtSEingabe_KeyDown(int& KeyCode, int Shift);
void txtSEingabe_KeyPress(int& KeyAscii);
void txtSEingabe_DblClick();
