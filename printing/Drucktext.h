#pragma once
// The text functions every printout shares. They draw on Zeichenziel and do nothing while
// it is empty.
#include <QString>
#include <QStringList>
#include <functional>

// Sets the font size of Zeichenziel; on the preview picture scaled by the picture's width
// over the printer page's width, so that texts keep their size relative to the page.
void DruckSchriftgroesse(float punkte);
// The size the preview draws for a size in points (both widths in twips).
float VorschauSchriftgroesse(float punkte, float bildbreite, float seitenbreite);

// Prints a text, its top left corner at (X, Y + 0.1).
void DruckeText(float X, float Y, QString text);

// Prints a text wrapped to a width as a block of lines, line k at Y + k x the height of "Äq".
void DruckeTextUmbrochen(float X, float Y, float Breite, QString text);

// The lines DruckeTextUmbrochen prints. A paragraph ends at CR LF, a lone CR, a lone LF,
// U+2028 or U+2029; a text ending in one adds no empty line, an empty text is one empty
// line. A paragraph wider than the width breaks after the last blank that fits (the blank
// stays on its line); a word wider than the width stands alone on its line.
QStringList TextUmbrechen(const QString& text, float breite,
                          const std::function<float(const QString&)>& textbreite);
