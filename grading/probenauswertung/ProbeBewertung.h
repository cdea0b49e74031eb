#pragma once
// The evaluation of a test, without a window: from the total, the boundaries and each
// row's points and grade text it derives every row's grade and colour, the counts per
// grade and per half point, the average and whether total and boundaries are plausible.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

enum class Notenfarbe { Unveraendert, Berechnet, NichtErschienen, VonHand };

struct Bewertungseingaben {
    QString gesamtpunktzahl;
    std::array<QString, 5> grenzen;  // minimum points for grades 1..5
    int maxNote = 6;                 // 5 or 6; anything else counts as 6
    bool grenznotenBerechnen = false;
    float grenznotenAbstand = 0;     // points
};

struct Bewertungszeile {
    QString punkte;
    QString note;
};

struct Bewertungsergebnis {
    bool plausibel = false;
    bool punkteDa = false;           // some row has points
    std::vector<QString> noten;      // the grade text of every row afterwards
    std::vector<Notenfarbe> farben;
    std::array<int, 7> notenHaeufigkeit{};      // 0..6; 1..maxNote are the result
    std::array<int16_t, 401> punkteHaeufigkeit{}; // per half point
    double schnitt = 0;
};

Bewertungsergebnis ProbeBewerten(const Bewertungseingaben& e, const std::vector<Bewertungszeile>& zeilen);
// Whether total and boundaries are plausible, as ProbeBewerten finds it.
bool ProbePlausibel(const Bewertungseingaben& e);

// The grade text for points P with the boundaries G(0..maxNote-2) (G(maxNote-1) = -1).
QString NoteAusPunkten(float P, const std::array<float, 6>& G, int maxNote, bool grenznoten, float abstand);

// "Die Werte für Gesamtpunkte und/oder Notengrenzen sind nicht plausibel!"
QString NichtPlausibelText();
