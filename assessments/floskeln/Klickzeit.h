#pragma once
// A second click on the same phrase opens it for editing only when it comes slowly:
// more than 1E-05 day (0.864 s) after the first, by the time of day.
#include <QDateTime>

bool KlickOeffnetEditor(int Zeile, int KlickZeile, const QDateTime& KlickZeit, const QDateTime& Jetzt);
