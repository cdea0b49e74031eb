#pragma once
// The start procedure and the one main window every module reaches.
class frmMain;

// Shows the splash window, creates and loads the main window, shows it and the
// first-run notice. The caller then runs the event loop.
void Main();

// The main window; set once by Main.
inline frmMain* Hauptfenster = nullptr;
