#pragma once
// The two averages of a grade row (first half-year and whole year) from its thirty
// grade texts, and the half-year rule that the headings, colours and averages share.
#include <QString>
#include <array>

// A half-year boundary as stored (a number 1..11, or text from a file); a text that is
// no number counts as 0.
float HalbjahresgrenzeWert(const QString& grenze);

// Slot k (1..10) of a block belongs to the first half-year when k is less than the
// block's boundary.
inline bool ErstesHalbjahr(int k, float grenze)
{
    return static_cast<float>(k) < grenze;
}

// The value a grade text counts with, 0 when it is no grade: its number part must be a
// grade ("-" alone or "ne-" is none, whatever its mark).
float Notenwert(const QString& text);

struct Berechnungsart {
    int Methode = 1;          // 1 every grade singly, 2 block means, 3 short tests and oral together
    float GewichtungE = 1;
    float GewichtungM = 1;
    QString Format;           // "0.0" or "0.00"
};

// The method, weights and format as the settings and parameters give them now; any
// format other than "0.0" gives two decimals.
Berechnungsart BerechnungsartAktuell();

struct Durchschnitte {
    QString Halbjahr; // column 31; empty when nothing could be averaged
    QString Jahr;     // column 33
};

// werte[j] is the value (Notenwert) of grade slot j, 1..30; index 0 is unused. grenzen
// are the boundaries of the blocks P, E and M.
Durchschnitte DurchschnitteBerechnen(const std::array<float, 31>& werte, const std::array<float, 3>& grenzen,
                                     const Berechnungsart& art);
