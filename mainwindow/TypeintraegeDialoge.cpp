/*
 * Opens the new-student participation dialog with the main window, read from Hauptfenster, as
 * owner; Hauptfenster must already be set.
 */
#include "mainwindow/TypeintraegeDialoge.h"

#include "mainwindow/Start.h"
#include "mainwindow/schuelerliste/dlgNeuerSchueler2.h"
#include "mainwindow/frmMain.h"

void NeuerSchuelerTeilnahmeZeigen(const QString& klasse, const QString& name)
{
    NeuerSchueler2Zeigen(Hauptfenster, klasse, name);
}
