#pragma once
// The exports of the File menu's "E&xportieren": what a tab's grid shows goes into a
// CSV or HTML file chosen in the main window's save dialog. Declared for the main window
// in mainwindow/MenueZiele.h; here the one skeleton the three share.
#include <QString>

class CommonDialog;
class Grid;
class QWidget;

struct Exportauftrag {
    const Grid* tabelle = nullptr;
    int ersteZeile = 0;      // rows ersteZeile .. Rows - 2 are written
    bool beurteilungen = false;
    QString titel;
    QString dialogTitel;
    QString filter;
};

// Asks for the file (and, for an existing one, whether to replace it), then writes it
// atomically; a failed write is reported and leaves the old file whole.
void Exportieren(const Exportauftrag& auftrag, CommonDialog& dialog, QWidget* eltern);
