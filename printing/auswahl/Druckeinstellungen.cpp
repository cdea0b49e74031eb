/*
 * Turns stored setting texts into a button index or a tick, and checks a number box's text against
 * a range.
 */
#include "printing/auswahl/Druckeinstellungen.h"

#include "gradebook/FktAllgemein.h"
#include "platform/Zahlen.h"

#include <cmath>

int OptionsIndex(const QString& gespeichert, int anzahl, int vorgabeIndex)
{
    double wert = 0;
    // Values beyond a million are rejected before rounding, so the result fits an int. Example:
    // "3" gives 3 − 1 = index 2.
    if (!DoubleLesen(gespeichert, wert) || std::abs(wert) > 1e6)
        return vorgabeIndex;
    const int index = RundenGerade(wert - 1);
    return index >= 0 && index < anzahl ? index : vorgabeIndex;
}

bool LeertabelleAngekreuzt(const QString& gespeichert)
{
    double wert = 0;
    // A text that is not a number gives the default, ticked.
    if (!DoubleLesen(gespeichert, wert))
        return true;
    return wert != 0;
}

bool ImBereich(const QString& text, float min, float max)
{
    const float v = SingleWert(text);
    return v >= min && v <= max;
}
