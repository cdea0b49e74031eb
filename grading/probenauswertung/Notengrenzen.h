#pragma once
// The boundaries the distribution buttons compute, without a window: the table, Gauss and
// own distributions from the parameter file's tables, and "Besser" and "Schlechter",
// which move one boundary by half a point.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// Own distribution: G x percent / 100 rounded to the nearest half point, quarters going up.
double EigeneGrenze(int G, float prozent);

// Gauss distribution. Counts the points 0 < p <= G per half point into haeufigkeit and
// returns their number; the boundaries are then set from the top, one half point at most
// per boundary, where the cumulative count reaches each share. Returns the boundaries set
// (index 0 up), fewer than maxNote - 1 when the half points ran out first.
int GaussHaeufigkeit(const QStringList& punkte, int G, std::array<int16_t, 401>& haeufigkeit);
std::vector<float> GaussGrenzen(int G, const std::array<int16_t, 401>& haeufigkeit, int n,
                                const float anteile[5], int maxNote);

// Plausibility as "Besser" and "Schlechter" check it: B(0..maxNote-2) from the boxes,
// B(maxNote-1) = 0. Empty when not plausible.
struct Grenzenstand {
    float gesamt = 0;
    std::array<float, 6> B{};
};
std::optional<Grenzenstand> GrenzenPruefen(const QString& gesamt, const std::array<QString, 5>& grenzen, int maxNote);

// The boundary to move and its new value; empty when no band is wider than half a point.
struct Verschiebung {
    int index = 0;
    float wert = 0;
};
std::optional<Verschiebung> BesserVerschieben(const Grenzenstand& s, int maxNote);
std::optional<Verschiebung> SchlechterVerschieben(const Grenzenstand& s, int maxNote);
