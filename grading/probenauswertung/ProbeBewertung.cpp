/*
 * Turns a test's raw texts into grades. The total and boundaries are parsed and checked once. Each
 * row is then marked absent, kept as a hand-entered grade, graded from its points, or left as it
 * was. The grade counts and the average come only from graded and hand-entered rows. A computed
 * grade can carry a minus near its lower boundary and a plus near the next one up.
 */
#include "grading/probenauswertung/ProbeBewertung.h"

#include "gradebook/FktAllgemein.h"
#include "platform/Zahlen.h"

namespace {
// Only spaces count as empty; a tab or any other character makes the text non-empty.
bool Leer(const QString& text)
{
    for (QChar c : text)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

void Zaehlen(std::array<int, 7>& haeufigkeit, const QString& note)
{
    // Only grade values that round to 0..6 are counted; any other value is dropped.
    const int g = RundenGerade(NotenwertAusText(note));
    if (g >= 0 && g <= 6)
        ++haeufigkeit[g];
}
}

namespace {
// The boundaries as numbers, G(maxNote-1) = -1; false when total or boundaries are not
// plausible: a total from 1 to 200 and boundaries above 0, at most the total, falling.
bool Grenzen(const Bewertungseingaben& e, std::array<float, 6>& G)
{
    const int maxNote = e.maxNote == 5 ? 5 : 6;
    const float T = SingleWert(e.gesamtpunktzahl);
    bool plausibel = !(T < 1 || T > 200);
    for (int k = 0; k <= maxNote - 2; ++k) {
        G[k] = SingleWert(e.grenzen[k]);
        if (G[k] <= 0 || G[k] > T || (k > 0 && G[k] >= G[k - 1]))
            plausibel = false;
    }
    // The grade loop never compares against this entry. Here -1 only means the lowest grade gets a
    // minus when P < abstand - 1.
    G[maxNote - 1] = -1;
    return plausibel;
}
}

bool ProbePlausibel(const Bewertungseingaben& e)
{
    std::array<float, 6> G{};
    return Grenzen(e, G);
}

QString NichtPlausibelText()
{
    return QStringLiteral("Die Werte für Gesamtpunkte und/oder Notengrenzen sind nicht plausibel!");
}

QString NoteAusPunkten(float P, const std::array<float, 6>& G, int maxNote, bool grenznoten, float abstand)
{
    int k = 0;
    // Stops at the first boundary that P reaches; if none is reached, k ends at maxNote-1, the
    // lowest grade. For example, G = 20,16,12,8,4 with P=15.5 gives k=2 and "3". With abstand 1
    // there is no minus (15.5 < 13 is false), but there is a plus because 15.5 ≥ 16-1, giving
    // "3+".
    while (k < maxNote - 1 && !(P >= G[k]))
        ++k;
    QString note = QString::number(k + 1);
    if (grenznoten && P < G[k] + abstand)
        note += QLatin1Char('-');
    // A band narrower than twice abstand can give both suffixes, as in "3-+".
    if (k > 0 && grenznoten && P >= G[k - 1] - abstand)
        note += QLatin1Char('+');
    return note;
}

Bewertungsergebnis ProbeBewerten(const Bewertungseingaben& e, const std::vector<Bewertungszeile>& zeilen)
{
    const int maxNote = e.maxNote == 5 ? 5 : 6;
    Bewertungsergebnis r;
    r.noten.reserve(zeilen.size());
    // Every row starts with its own grade text and colour Unveraendert, so a row that no case
    // below matches comes back as it was.
    r.farben.assign(zeilen.size(), Notenfarbe::Unveraendert);
    for (const Bewertungszeile& z : zeilen)
        r.noten.push_back(z.note);

    std::array<float, 6> G{};
    const bool plausibel = Grenzen(e, G);
    r.plausibel = plausibel;

    for (const Bewertungszeile& z : zeilen)
        if (!Leer(z.punkte)) {
            r.punkteDa = true;
            break;
        }

    if (!r.punkteDa) {
        for (QString& n : r.noten)
            n.clear();
    } else {
        const QString ne = QStringLiteral("ne");
        for (size_t i = 0; i < zeilen.size(); ++i) {
            const Bewertungszeile& z = zeilen[i];
            if (Leer(z.punkte)) {
                r.noten[i] = ne;
                r.farben[i] = Notenfarbe::NichtErschienen;
                continue;
            }
            const float P = SingleWert(z.punkte);
            // Negative points mark a hand-entered grade. The row keeps its text, turns red, and
            // counts under that grade but not in the points counts.
            if (P < 0) {
                r.farben[i] = Notenfarbe::VonHand;
                Zaehlen(r.notenHaeufigkeit, z.note);
            } else if (plausibel && P <= 200) {
                r.noten[i] = NoteAusPunkten(P, G, maxNote, e.grenznotenBerechnen, e.grenznotenAbstand);
                r.farben[i] = Notenfarbe::Berechnet;
                Zaehlen(r.notenHaeufigkeit, r.noten[i]);
                const int h = RundenGerade(2.0 * double(P));
                if (h >= 0 && h <= 400)
                    ++r.punkteHaeufigkeit[h];
            }
        }
    }

    int S = 0;
    double summe = 0;
    // Grade 0 and grades above maxNote are counted but left out of the average. For example, two
    // 1s and one 4 give 6/3 = 2.0.
    for (int g = 1; g <= maxNote; ++g) {
        S += r.notenHaeufigkeit[g];
        summe += double(g) * r.notenHaeufigkeit[g];
    }
    r.schnitt = S > 0 ? summe / S : 0;
    return r;
}
