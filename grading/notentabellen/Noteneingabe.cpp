/*
 * Rules on plain values for the grade tables: what a committed grade cell stores, the certificate
 * grade taken from an average, and the check of the three half-year boundaries.
 */
#include "grading/notentabellen/Noteneingabe.h"

#include <cmath>

#include "gradebook/FktAllgemein.h"
#include "platform/Zahlen.h"

Notenaenderung NoteEintragen(int spalte, const QString& altN, const QString& altP, const QString& text)
{
    Notenaenderung a;
    a.N = altN;
    a.P = altP;
    if (text == altN)
        return a;
    a.Geaendert = true;
    a.N = text;
    if (spalte >= 1 && spalte <= 20) {
        if (!text.isEmpty()) {
            // The stored points become negative, and none or zero become -0.1, so a hand-typed
            // test grade always leaves negative points; 12 points become -12.
            float p = -std::fabs(SingleWert(altP));
            if (p == 0)
                p = -0.1f;
            a.P = SingleText(p);
            a.Rot = true;
        } else {
            a.P.clear();
        }
    }
    return a;
}

QString ZeugnisnoteAusDurchschnitt(const QString& durchschnitt)
{
    if (durchschnitt.isEmpty())
        return QString();
    return FormatZahl(SingleWert(durchschnitt), QStringLiteral("0"));
}

bool HalbjahresgrenzenPruefen(const std::array<QString, 3>& texte, std::array<int16_t, 3>& werte)
{
    std::array<int16_t, 3> w{};
    for (int i = 0; i < 3; ++i) {
        w[i] = IntegerWert(texte[i]);
        // One box outside 1..11 rejects all three and leaves werte unchanged.
        if (w[i] < 1 || w[i] > 11)
            return false;
    }
    werte = w;
    return true;
}
