#pragma once
// Colour values as the program writes them: &HBBGGRR, red in the lowest byte
// (255 is pure red, &HDDFFDD a pale green).
#include <QColor>

inline QColor Farbwert(unsigned int bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

inline unsigned int FarbwertVon(const QColor& farbe)
{
    return static_cast<unsigned int>(farbe.red()) | (static_cast<unsigned int>(farbe.green()) << 8) |
           (static_cast<unsigned int>(farbe.blue()) << 16);
}
