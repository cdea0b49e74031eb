/*
 * Builds the text and caret of a phrase insertion; for example, caret 1 in "ab" with phrase "X"
 * gives "aX b" with the caret at 3.
 */
#include "assessments/beurteilungen/FloskelEinfuegen.h"

#include <QtGlobal>

Einfuegung FloskelEinfuegen(const QString& Text, int Caret, const QString& Floskel)
{
    const int s = qBound(0, Caret, static_cast<int>(Text.size()));
    if (s > 0 && s == Text.size())
        return {Text + QLatin1Char(' ') + Floskel, static_cast<int>(Text.size() + 1 + Floskel.size())};
    return {Text.left(s) + Floskel + QLatin1Char(' ') + Text.mid(s), static_cast<int>(s + Floskel.size() + 1)};
}
