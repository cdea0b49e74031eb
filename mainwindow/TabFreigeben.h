#pragma once
// Enable or disable together the controls of one tab of the main window.

void TabSFreigeben(bool Aktiv);
void TabPFreigeben(bool Aktiv);
void TabN1Freigeben(bool Aktiv);
void TabN2Freigeben(bool Aktiv);
void TabBFreigeben(bool Aktiv);
