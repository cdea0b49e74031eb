#include "mainwindow/TypeintraegeDialoge.h"

#include "mainwindow/Start.h"
#include "mainwindow/schuelerliste/dlgNeuerSchueler2.h"
#include "mainwindow/frmMain.h"

void NeuerSchuelerTeilnahmeZeigen(const QString& klasse, const QString& name)
{
    NeuerSchueler2Zeigen(Hauptfenster, klasse, name);
}

// PENDING: dlgAlteKlassen belongs to a later step; until then the button opens nothing.
void AlteKlassenZeigen() {}
