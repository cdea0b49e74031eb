#pragma once
// Positions and sizes in twips. Qt widgets work in logical pixels at 96 dpi, which is
// 15 twips per pixel on every screen. Left and Top are relative to the container; for a
// top-level window Left/Top/Width/Height are its outer frame.
#include <QtGlobal>

class QWidget;

constexpr int TwipsProPixel = 15;

int TwipsZuPixel(double twips); // rounded to the nearest pixel
int PixelZuTwips(int pixel);

int Links(const QWidget* w);
int Oben(const QWidget* w);
int Breite(const QWidget* w);
int Hoehe(const QWidget* w);

void LinksSetzen(QWidget* w, int twips);
void ObenSetzen(QWidget* w, int twips);
void BreiteSetzen(QWidget* w, int twips);
void HoeheSetzen(QWidget* w, int twips);
// All four at once; one geometry change instead of four.
void Verschieben(QWidget* w, int links, int oben, int breite, int hoehe);
