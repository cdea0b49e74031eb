#include "assessments/floskeln/Klickzeit.h"

bool KlickOeffnetEditor(int Zeile, int KlickZeile, const QDateTime& KlickZeit, const QDateTime& Jetzt)
{
    if (Zeile != KlickZeile || !KlickZeit.isValid())
        return false;
    // Times of day as fractions of a day; past midnight the difference is negative.
    const double jetzt = Jetzt.time().msecsSinceStartOfDay() / 86400000.0;
    const double damals = KlickZeit.time().msecsSinceStartOfDay() / 86400000.0;
    return jetzt - damals > 1E-05;
}
