#pragma once
// The buttons and the class box of the student-list tab.

void btSNeueKlasse_Click();
void btSKlasseLoeschen_Click();
void btSNeuesFach_Click();
void btSFachLoeschen_Click();
void btSNeuerSchueler_Click();
void btSSchuelerLoeschen_Click();
void btSAlteKlassen_Click();

void cbSKlasse_Click();
void cbSKlasse_GotFocus();
void cbSKlasse_KeyDown(int& KeyCode, int Shift);
void cbSKlasse_Validate();
