/*
 * Free helpers that turn typed or stored texts into numbers, names and class parts; none signals
 * an error, and bad input gives 0, false, an empty text or the input itself. The number helpers
 * build on SingleLesen and DoubleLesen. KlassenZerlegen writes its result into the global
 * Klassenteile, and NotenwertAusText and NamenUmstellen read Parameter and VornameZuerst.
 */
#include "gradebook/FktAllgemein.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "gradebook/Definitionen.h"
#include "platform/Zahlen.h"

namespace {

bool IstZiffer(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Blanks only: TAB, CR and LF are part of the text.
QString BlankTrimmen(const QString& text)
{
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && text[anfang] == QLatin1Char(' '))
        ++anfang;
    while (ende > anfang && text[ende - 1] == QLatin1Char(' '))
        --ende;
    return text.mid(anfang, ende - anfang);
}

} // namespace

float SingleWert(const QString& wert)
{
    float zahl = 0;
    // An infinity or NaN that parses as a number is turned into 0, like unreadable text.
    if (!SingleLesen(wert, zahl) || !std::isfinite(zahl))
        return 0;
    return zahl;
}

int16_t IntegerWert(const QString& wert)
{
    double zahl = 0;
    // The bounds keep RundenGerade inside its range; -32768.5 rounds to -32768.
    if (!DoubleLesen(wert, zahl) || !(zahl >= -32768.5 && zahl < 32767.5))
        return 0;
    // Half to even: "2.5" gives 2 and "3.5" gives 4.
    const int32_t gerundet = RundenGerade(zahl);
    if (gerundet < INT16_MIN || gerundet > INT16_MAX)
        return 0;
    return static_cast<int16_t>(gerundet);
}

QString TabsErsetzen(QString& text)
{
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return text;
}

QString DateinameAusPfad(const QString& pfad)
{
    // lastIndexOf gives -1 for a missing separator, so with neither present mid(0) returns the
    // whole path.
    const qsizetype trenner = std::max(pfad.lastIndexOf(QLatin1Char('\\')), pfad.lastIndexOf(QLatin1Char('/')));
    return pfad.mid(trenner + 1);
}

bool DateiExistiert(const QString& pfad)
{
    if (pfad.isEmpty())
        return false;
    const QFileInfo info(pfad);
    // A directory or a hidden file counts as absent.
    return info.isFile() && !info.isHidden();
}

void KlassenZerlegen(const QString& bezeichnung)
{
    // Without a blank indexOf gives -1, and left(-1) returns the whole designation.
    QString rest = bezeichnung.left(bezeichnung.indexOf(QLatin1Char(' ')));
    QString buchstaben; // in the order of stripping, the last letter first
    // At least one character is kept as rest, so a designation of letters only keeps its first
    // letter. For "3bc", c and then b are stripped and rest is "3".
    while (rest.size() >= 2 && !IstZiffer(rest.back())) {
        buchstaben.append(rest.back());
        rest.chop(1);
    }
    // Without letters the number part is the only class, e.g. "10" gives "10" followed by an empty
    // entry.
    if (buchstaben.isEmpty()) {
        Klassenteile[0] = rest;
        Klassenteile[1].clear();
        return;
    }
    // Room for ten classes and the ending empty entry; further letters are dropped.
    const qsizetype anzahl = std::min<qsizetype>(buchstaben.size(), Klassenteile.size() - 1);
    for (qsizetype i = 0; i < anzahl; ++i)
        Klassenteile[i] = rest + buchstaben[i];
    Klassenteile[anzahl].clear();
}

float NotenwertAusText(const QString& text)
{
    const QString getrimmt = BlankTrimmen(text);
    const qsizetype plus = getrimmt.indexOf(QLatin1Char('+'));
    const qsizetype minus = getrimmt.indexOf(QLatin1Char('-'));
    QString zahlteil = getrimmt;
    // A sign in the first place belongs to the number ("-2").
    if (plus >= 1)
        zahlteil = zahlteil.left(plus);
    if (minus >= 1)
        zahlteil = zahlteil.left(minus);
    // Clamping follows the cut. "2-" with a distance of 0.3 gives 2.3 when the adjustment is on.
    // "-2" is clamped to 0, yet still gains the distance, because minus is 0 and so not below 0.
    float wert = std::clamp(SingleWert(zahlteil), 0.0f, 6.0f);
    if (Parameter.GrenznotenBeruecksichtigen) {
        if (plus >= 0)
            wert -= Parameter.GrenznotenNotenAbstand;
        if (minus >= 0)
            wert += Parameter.GrenznotenNotenAbstand;
    }
    return wert;
}

int16_t JahrgangsstufeAusKlasse(const QString& name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!IstZiffer(name[i]))
            continue;
        // Only the first run of digits counts, and only two of its digits: "123" gives 12.
        int16_t stufe = static_cast<int16_t>(name[i].unicode() - '0');
        if (i + 1 < name.size() && IstZiffer(name[i + 1]))
            stufe = static_cast<int16_t>(stufe * 10 + (name[i + 1].unicode() - '0'));
        return stufe;
    }
    return 0;
}

QString NamenUmstellen(QString& name)
{
    name = BlankTrimmen(name);
    // The first blank splits while VornameZuerst is true, the last one otherwise: "A B C" becomes
    // "C A B" when false and "B C A" when true.
    const qsizetype blank = VornameZuerst ? name.indexOf(QLatin1Char(' ')) : name.lastIndexOf(QLatin1Char(' '));
    if (blank < 0)
        return name;
    return name.mid(blank + 1) + QLatin1Char(' ') + name.left(blank);
}
