/*
 * Helpers for editing a distribution row with a scroll bar. EditorBereichBerechnen takes a cell's
 * bounds from its neighbours, so a boundary cannot pass the columns beside it. The bar runs
 * reversed (value = min + max − cell), and EditorZellText turns a bar value back into cell text.
 * Tabelle values are doubled so the bar moves in half steps. GaussSchritt changes one percentage
 * and balances another so the row stays at 100, and EditorTaste maps arrow keys to moving the
 * cursor or stepping the value.
 */
#include "grading/optionen/Verteilungseditor.h"

#include <algorithm>
#include <cmath>

#include "gradebook/FktAllgemein.h"
#include "platform/Zahlen.h"
#include "platform/steuerelemente/Tasten.h"

namespace {
QString zelle(const QStringList& zeile, int spalte)
{
    // A column outside the row gives an empty text.
    return spalte >= 0 && spalte < zeile.size() ? zeile.at(spalte) : QString();
}

// Rounded as the bar's 16-bit properties take a number; kept inside their range.
int ganz(double wert)
{
    // NaN or infinite values give 0 instead of reaching the clamp.
    if (!std::isfinite(wert))
        return 0;
    return RundenGerade(std::clamp(wert, -32768.0, 32767.0));
}
}

EditorBereich EditorBereichBerechnen(Verteilung art, const QStringList& zeile, int spalte, int maxNote)
{
    EditorBereich b;
    const int letzte = maxNote - 1; // last boundary column of the table and own grids
    switch (art) {
    case Verteilung::Tabelle: {
        const auto v = [&](int c) { return double(SingleWert(zelle(zeile, c))); };
        // E.g. spalte 2 with values 40, 35 and 30 in columns 1..3: max = 79, min = 61, wert = 61 +
        // 79 − 70 = 70, and EditorZellText turns 70 back into 35.
        b.maximum = spalte == 1 ? ganz(2 * v(0)) : ganz(2 * v(spalte - 1) - 1);
        b.minimum = spalte == letzte ? 0 : ganz(2 * v(spalte + 1) + 1);
        b.wert = ganz(double(b.minimum) + b.maximum - 2 * v(spalte));
        break;
    }
    case Verteilung::Gauss:
        b.maximum = 100;
        b.minimum = 0;
        // The bar shows 100 minus the percentage, so moving up raises the share.
        b.wert = 100 - IntegerWert(zelle(zeile, spalte));
        break;
    case Verteilung::Eigene: {
        const auto v = [&](int c) { return int(IntegerWert(zelle(zeile, c))); };
        b.maximum = spalte == 1 ? 100 : v(spalte - 1) - 1;
        b.minimum = spalte == letzte ? 0 : v(spalte + 1) + 1;
        b.wert = ganz(double(b.minimum) + b.maximum - v(spalte));
        break;
    }
    }
    // If the neighbours have crossed, the range shrinks to the single value minimum.
    if (b.minimum > b.maximum)
        b.maximum = b.minimum;
    b.wert = std::clamp(b.wert, b.minimum, b.maximum);
    return b;
}

QString EditorZellText(Verteilung art, const EditorBereich& bereich, int wert)
{
    const int summe = bereich.minimum + bereich.maximum - wert;
    if (art == Verteilung::Tabelle)
        return SingleText(float(summe) / 2);
    return QString::number(summe);
}

bool GaussSchritt(QStringList& zeile, int spalte, int wert, int maxNote)
{
    if (spalte < 1 || spalte > maxNote || zeile.size() <= maxNote)
        return false;
    // Holds columns up to 6, so maxNote must not exceed 6.
    int anteil[7] = {};
    for (int c = 1; c <= maxNote; ++c)
        anteil[c] = IntegerWert(zeile.at(c));
    anteil[spalte] = 100 - wert;
    // The worst grade balances the others; when it is the one changed, grade 1 does.
    const int ausgleich = spalte == maxNote ? 1 : maxNote;
    int summe = 0;
    for (int c = 1; c <= maxNote; ++c)
        if (c != ausgleich)
            summe += anteil[c];
    // If the other shares already exceed 100 the row is left unchanged and false is returned.
    if (summe > 100)
        return false;
    zeile[ausgleich] = QString::number(100 - summe);
    zeile[spalte] = QString::number(100 - wert);
    return true;
}

EditorStand EditorTaste(Verteilung art, int KeyCode, int Shift, const EditorStand& stand, const EditorBereich& bereich,
                        int letzteZeile, int maxNote)
{
    EditorStand neu = stand;
    // Only plain Shift steps the value; without it the arrows move between rows.
    const bool nurShift = Shift == Umschaltung::Shift;
    // Gauss edits every grade column; the other kinds edit only the boundary columns up to maxNote
    // − 1.
    const int letzteSpalte = art == Verteilung::Gauss ? maxNote : maxNote - 1;
    if (art != Verteilung::Tabelle)
        letzteZeile = 6;
    switch (KeyCode) {
    case Taste::Hoch:
        if (nurShift) {
            if (stand.wert > bereich.minimum)
                neu.wert = stand.wert - 1;
        } else if (stand.zeile > 2) {
            neu.zeile = stand.zeile - 1;
        }
        break;
    case Taste::Runter:
        if (nurShift) {
            if (stand.wert < bereich.maximum)
                neu.wert = stand.wert + 1;
        } else if (stand.zeile < letzteZeile) {
            neu.zeile = stand.zeile + 1;
        }
        break;
    case Taste::Links:
        if (stand.spalte > 1)
            neu.spalte = stand.spalte - 1;
        break;
    case Taste::Rechts:
        if (stand.spalte < letzteSpalte)
            neu.spalte = stand.spalte + 1;
        break;
    default:
        break;
    }
    return neu;
}
