#pragma once
// The rules of a committed grade cell, the take-over of an average as certificate grade
// and the check of the half-year boundaries, on plain values.
#include <QString>
#include <array>
#include <cstdint>

struct Notenaenderung {
    bool Geaendert = false; // false: the text equals the stored one, nothing is written
    QString N;              // the grade text to store
    QString P;              // the points to store (test columns 1..20 only)
    bool Rot = false;       // the cell turns red: a grade typed by hand
};

// A grade typed into grade slot `spalte` (1..30) over the stored grade and points.
// Exact comparison. A test grade typed by hand negates the points (-0,1 where there
// are none or zero); an emptied test grade drops them.
Notenaenderung NoteEintragen(int spalte, const QString& altN, const QString& altP, const QString& text);

// The certificate grade from a shown average: rounded to a whole grade, halves away
// from zero ("2,5" gives "3"); an empty average gives the empty text.
QString ZeugnisnoteAusDurchschnitt(const QString& durchschnitt);

// The three boxes of the half-year dialog as whole numbers; true when each lies from 1
// to 11 (then werte holds them).
bool HalbjahresgrenzenPruefen(const std::array<QString, 3>& texte, std::array<int16_t, 3>& werte);
