#pragma once
// How texts wrap in the assessment table, the phrase grid and their edit boxes: the row
// height a text needs, and the caret position under a point of the assessment edit box.
// Both measure with a Textmesser in twips (the installed one unless one is passed).
#include <QString>
#include <cstdint>

class Textmesser;

// Height in twips of a grid row that shows the text wrapped at Breite - 75 twips.
int32_t TextHoehe(const QString& Text, int32_t Breite);
int32_t TextHoehe(const QString& Text, int32_t Breite, const Textmesser& Messer);

// Caret position (characters before it, a CR LF counting two) under the point (x, y) of a
// box Breite twips wide that wraps the text at Breite - 30 twips; the length of the text
// below its last line.
int TextPositionBeiPunkt(const QString& Text, double Breite, double x, double y);
int TextPositionBeiPunkt(const QString& Text, double Breite, double x, double y, const Textmesser& Messer);
