#pragma once
// Captions of the print choice whose runs of blanks were laid out to push the rest onto
// the next line ("Leer-Formular" + blanks + "(mit Schülernamen, ...)" puts the
// description below the form's name). Fonts differ in the width of a blank, so a caption
// that needs more than one line ends a line at every run of five or more blanks (the run
// dropped); a caption that fits keeps its blanks, as the gaps left for text boxes need.
// Other lines break after the last word that fits, blanks counting with their width.
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class QPainter;

QStringList BeschriftungUmbrechen(const QString& text, double breite,
                                  const std::function<double(const QString&)>& textbreite);

// Draws the caption's lines into the rectangle, as a block at its top or centred in it;
// returns the block (the rectangle's width, the lines' height), as a focus frame needs.
QRect BeschriftungZeichnen(QPainter& p, const QRect& rechteck, const QString& text, bool mittig);
