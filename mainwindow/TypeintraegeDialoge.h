#pragma once
// The dialogs that the typed entries and the student list's buttons open, each shown
// modally with the main window as owner (the wizard: NeuesFachAssistent.h).
#include <QString>

// The participation dialog of a new student; the student exists when it returns.
void NeuerSchuelerTeilnahmeZeigen(const QString& klasse, const QString& name);
// Earlier-year students for the class in UebergabeKlasse; DialogErgebnis afterwards.
void AlteKlassenZeigen();
