#pragma once
// Drawing elements the printouts share, all on Zeichenziel in its units (centimetres on
// the page): boxes, lines and aligned texts, line widths by target, print settings.
#include <QString>
#include <cstdint>
#include <functional>

// The line width: the printer weight on the printer, the screen width on any other target.
void Linienbreite(int16_t druckerBreite, int sonstBreite);

// The outline of the rectangle from (x, y) to (x + b, y + h) in the foreground colour.
void Kasten(float x, float y, float b, float h);
// The same rectangle filled with Graufarbe of Ausdruckstaerke, its outline grey too.
void GrauerKasten(float x, float y, float b, float h);
// The same rectangle filled white, outline white.
void WeisserKasten(float x, float y, float b, float h);
// A line from (x, y) to (x + dx, y + dy).
void Strecke(float x, float y, float dx, float dy);

// "Times New Roman" in this size (through DruckSchriftgroesse) and weight.
void Schrift(float punkte, bool fett);
// Texts through DruckeText: centred over the span from start of the given width, and
// right-aligned at x.
void TextZentriert(float start, float breite, float y, const QString& text);
void TextRechts(float x, float y, const QString& text);

// Draws pages 1 to seiten of a paged printout, ending each on the printer (the next
// drawing begins the next page); any other target gets the first page only.
void Seitenweise(int seiten, const std::function<void(int)>& seite);

// A print setting as a number: its stored text through SingleWert, vorgabe when absent.
float AusdruckEinstellung(const QString& schluessel, const QString& vorgabe);

// The class designation before the first blank of a class-subject text and the subject
// name after it; a text without a blank is all designation.
void KlasseUndFach(const QString& text, QString& klasse, QString& fach);
