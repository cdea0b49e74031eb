#pragma once
// A recording page for the printouts: centimetres from the drawable area's top left
// corner, a character 0.02 cm per point wide and a line 0.04 cm per point high.
#include <cmath>
#include <memory>

#include "common/Aufzeichnungsflaeche.h"

inline std::unique_ptr<Aufzeichnungsflaeche> AusdruckSeite(Zeichenart art, float breiteCm, float hoeheCm)
{
    constexpr float TwipsProCm = 1440 / 2.54f;
    auto z = std::make_unique<Aufzeichnungsflaeche>(art, breiteCm * TwipsProCm, hoeheCm * TwipsProCm);
    z->zeichenbreiteTwips = 0.2f * TwipsProCm;
    z->zeilenhoeheTwips = 0.4f * TwipsProCm;
    z->SetScaleMode(Skalenmodus::Zentimeter);
    return z;
}

inline int Anzahl(const Aufzeichnungsflaeche& z, const QString& text)
{
    int n = 0;
    for (const auto& e : z.Nur(QStringLiteral("Text")))
        n += e.text == text;
    return n;
}

// A line, box ("Rechteck") or filled box ("Gefuellt") from (x1, y1) to (x2, y2), in the
// given width unless it is -1.
inline bool HatStrich(const Aufzeichnungsflaeche& z, const char* art, float x1, float y1, float x2, float y2,
                      int breite = -1)
{
    for (const auto& s : z.Nur(QString::fromLatin1(art)))
        if (std::abs(s.x1 - x1) < 1e-3 && std::abs(s.y1 - y1) < 1e-3 && std::abs(s.x2 - x2) < 1e-3 &&
            std::abs(s.y2 - y2) < 1e-3 && (breite < 0 || s.breite == breite))
            return true;
    return false;
}
