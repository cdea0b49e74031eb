/*
 * Computes grade boundaries in half-point steps without touching a window. The Gauss path first
 * counts valid point texts per half point (index = twice the points) and then walks those counts
 * from the top. The two shifting functions take only a Grenzenstand that passed the check, and
 * each moves one boundary by half a point.
 */
#include "grading/probenauswertung/Notengrenzen.h"

#include "gradebook/FktAllgemein.h"
#include "platform/Zahlen.h"

#include <algorithm>

double EigeneGrenze(int G, float prozent)
{
    // Rounds on a half-point scale. For example, G=25 at 87 %: 25·87/50 = 43.5 half points, +0.5
    // gives 44, and halving gives 22, so 21.75 goes up to 22.
    return Int(double(G) * double(prozent) / 50.0 + 0.5) / 2.0;
}

int GaussHaeufigkeit(const QStringList& punkte, int G, std::array<int16_t, 401>& haeufigkeit)
{
    haeufigkeit.fill(0);
    int n = 0;
    for (const QString& text : punkte) {
        if (text.trimmed().isEmpty())
            continue;
        const float p = SingleWert(text);
        // Zero or negative points and points above G are left out of both the counts and n.
        if (p > 0 && p <= float(G)) {
            const int h = RundenGerade(2.0 * double(p));
            if (h < 0 || h > 400)
                continue;
            ++n;
            ++haeufigkeit[h];
        }
    }
    return n;
}

std::vector<float> GaussGrenzen(int G, const std::array<int16_t, 401>& haeufigkeit, int n,
                                const float anteile[5], int maxNote)
{
    std::vector<float> grenzen;
    // With maxNote 5, grades 1..4 need boundaries, so four; any other value counts as 6 and needs
    // five.
    const int anzahl = (maxNote == 5 ? 5 : 6) - 1;
    int kumuliert = 0;
    // A boundary is set at the first half point where the running count reaches anteile[k] % of n.
    // For example, n=20 and anteile[0]=10 puts grade 1's boundary where 2 students are reached.
    for (int h = std::min(2 * G, 400); h >= 1 && int(grenzen.size()) < anzahl; --h) {
        kumuliert += haeufigkeit[h];
        const int k = int(grenzen.size());
        if (float(kumuliert) >= float(n) * anteile[k] / 100)
            grenzen.push_back(float(h) / 2);
    }
    return grenzen;
}

std::optional<Grenzenstand> GrenzenPruefen(const QString& gesamt, const std::array<QString, 5>& grenzen, int maxNote)
{
    maxNote = maxNote == 5 ? 5 : 6;
    Grenzenstand s;
    s.gesamt = SingleWert(gesamt);
    bool plausibel = !(s.gesamt < 1 || s.gesamt > 200);
    for (int k = 0; k <= maxNote - 2; ++k) {
        s.B[k] = SingleWert(grenzen[k]);
        if (s.B[k] <= 0 || s.B[k] > s.gesamt || (k > 0 && s.B[k] >= s.B[k - 1]))
            plausibel = false;
    }
    // The lowest boundary is 0, so the last band in the width loops runs down to zero.
    s.B[maxNote - 1] = 0;
    if (!plausibel)
        return std::nullopt;
    return s;
}

std::optional<Verschiebung> BesserVerschieben(const Grenzenstand& s, int maxNote)
{
    maxNote = maxNote == 5 ? 5 : 6;
    float w = 0;
    int j = 0;
    // Takes the widest band B[k]-B[k+1], the first one on ties, and lowers its upper boundary so
    // that more points reach the better grade.
    for (int k = 0; k <= maxNote - 2; ++k)
        if (s.B[k] - s.B[k + 1] > w) {
            w = s.B[k] - s.B[k + 1];
            j = k;
        }
    if (!(w > 0.5f))
        return std::nullopt;
    return Verschiebung{j, s.B[j] - 0.5f};
}

std::optional<Verschiebung> SchlechterVerschieben(const Grenzenstand& s, int maxNote)
{
    maxNote = maxNote == 5 ? 5 : 6;
    // Starts with the room above the top boundary plus half a point. A band replaces it when it is
    // at least as wide, so on ties the lower band wins. The boundary below that band is raised.
    // For example, total 21 and B = 20,16,12,8,4,0 give a start of 1.5; bands k=0..3 of width 4
    // each take over, ending at j=4, and 4 becomes 4.5.
    float w = s.gesamt - s.B[0] + 0.5f;
    int j = 0;
    for (int k = 0; k <= maxNote - 3; ++k)
        if (s.B[k] - s.B[k + 1] >= w) {
            w = s.B[k] - s.B[k + 1];
            j = k + 1;
        }
    if (!(w > 0.5f))
        return std::nullopt;
    return Verschiebung{j, s.B[j] + 0.5f};
}
