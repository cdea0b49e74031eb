/*
 * Turns a row's thirty grade values into an average for the first half-year and one for the whole
 * year. DurchschnitteBerechnen adds up the three blocks of ten slots into sums and counts per
 * block: once over all positive values and once over those before the block's half-year boundary.
 * Mittel then combines the blocks by the method and weights of a Berechnungsart, and the result is
 * formatted. BerechnungsartAktuell takes method, weights and format from the global settings and
 * parameters, and Notenwert turns a grade text into the value summed here.
 */
#include "grading/notentabellen/Durchschnitte.h"

#include <cmath>

#include "gradebook/Definitionen.h"
#include "gradebook/FktAllgemein.h"
#include "platform/Einstellungen.h"
#include "platform/Zahlen.h"

namespace {

// For each block, in index order 0..2 for P, E and M: the sum of its grade values and how many
// there are.
struct Summen {
    std::array<float, 3> S{};
    std::array<float, 3> n{};
};

// Blocks P, E, M with their weights; 0 = no average.
bool Mittel(const Summen& s, const Berechnungsart& art, float& ergebnis)
{
    const float gE = art.GewichtungE;
    const float gM = art.GewichtungM;
    float zaehler = 0;
    float nenner = 0;
    switch (art.Methode) {
    // Method 2 takes each block's own mean, weighted 1, gE and gM; a block without grades drops
    // out of both numerator and denominator. For example, a P mean of 2 and an E mean of 3 with gE
    // 2, and M empty, give (2 + 2*3) / (1 + 2) = 2.67.
    case 2: {
        const float gewicht[3] = {1.0f, gE, gM};
        for (int b = 0; b < 3; ++b) {
            if (s.n[b] > 0) {
                zaehler += gewicht[b] * (s.S[b] / s.n[b]);
                nenner += gewicht[b];
            }
        }
        break;
    }
    // Method 3 pools E and M into one mean weighted by gE, and gM is not used.
    case 3:
        if (s.n[0] > 0) {
            zaehler += s.S[0] / s.n[0];
            nenner += 1.0f;
        }
        if (s.n[1] + s.n[2] > 0) {
            zaehler += gE * ((s.S[1] + s.S[2]) / (s.n[1] + s.n[2]));
            nenner += gE;
        }
        break;
    // Method 1 and any unknown method count every grade singly, scaling E and M grades by their
    // weights. For example, P grades 2 and 4 and one E grade 3 with gE 2 give (6 + 2*3) / (2 +
    // 2*1) = 3.
    default:
        if (s.n[0] + s.n[1] + s.n[2] <= 0)
            return false;
        zaehler = s.S[0] + gE * s.S[1] + gM * s.S[2];
        nenner = s.n[0] + gE * s.n[1] + gM * s.n[2];
        break;
    }
    // Weights of 0 (only from a file) leave nothing to divide by: no average, never "nan".
    if (!(nenner > 0))
        return false;
    ergebnis = zaehler / nenner;
    // A quotient that is not finite also counts as no average.
    return std::isfinite(ergebnis);
}

} // namespace

float HalbjahresgrenzeWert(const QString& grenze)
{
    return SingleWert(grenze);
}

float Notenwert(const QString& text)
{
    // The number part as NotenwertAusText takes it: up to a "+" or "-" after the first place.
    QString zahl = text.trimmed();
    // Only a '+' or '-' after the first character cuts the text, so "2-" is checked as "2", while
    // a leading '-' stays in the checked text.
    const qsizetype plus = zahl.indexOf(QLatin1Char('+'));
    if (plus >= 1)
        zahl.truncate(plus);
    const qsizetype minus = zahl.indexOf(QLatin1Char('-'));
    if (minus >= 1)
        zahl.truncate(minus);
    // The number part must be positive before NotenwertAusText reads the whole text with its mark;
    // a result that is not positive also gives 0.
    if (!(SingleWert(zahl) > 0))
        return 0;
    const float wert = NotenwertAusText(text);
    return wert > 0 ? wert : 0;
}

Berechnungsart BerechnungsartAktuell()
{
    // As a side effect, this refreshes the global Notenformat from the settings, passing "0.0" as
    // the default.
    Notenformat = GetSetting(QStringLiteral("Notenformat"), QStringLiteral("0.0"));
    Berechnungsart art;
    art.Methode = IntegerWert(Parameter.NotenberechnenMethode);
    art.GewichtungE = Parameter.GewichtungE;
    art.GewichtungM = Parameter.GewichtungM;
    art.Format = Notenformat == QLatin1String("0.0") ? QStringLiteral("0.0") : QStringLiteral("0.00");
    return art;
}

Durchschnitte DurchschnitteBerechnen(const std::array<float, 31>& werte, const std::array<float, 3>& grenzen,
                                     const Berechnungsart& art)
{
    Summen jahr;
    Summen halbjahr;
    for (int k = 1; k <= 10; ++k) {
        for (int b = 0; b < 3; ++b) {
            // Slot k of block b is werte[k + 10*b], so P covers 1..10, E covers 11..20 and M
            // covers 21..30.
            const float v = werte[k + 10 * b];
            // Slots with a value of 0 or below, or NaN, are left out of both sums.
            if (!(v > 0))
                continue;
            jahr.S[b] += v;
            jahr.n[b] += 1;
            // The half-year test uses k, the slot within the block, and not the column; with a
            // boundary of 6, slots 1..5 count for the half-year.
            if (ErstesHalbjahr(k, grenzen[b])) {
                halbjahr.S[b] += v;
                halbjahr.n[b] += 1;
            }
        }
    }
    Durchschnitte d;
    float wert = 0;
    // When a call fails, its text stays empty.
    if (Mittel(halbjahr, art, wert))
        d.Halbjahr = FormatZahl(wert, art.Format);
    if (Mittel(jahr, art, wert))
        d.Jahr = FormatZahl(wert, art.Format);
    return d;
}
