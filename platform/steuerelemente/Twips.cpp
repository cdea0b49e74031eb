/*
 * Reads and writes widget positions and sizes in twips by converting to and from Qt pixels at a
 * fixed 15 twips per pixel. Getters and setters go through one outer rectangle: the frame for
 * windows and the geometry for child controls. Each setter reads that rectangle, changes one side
 * in pixels and writes it back through aussenSetzen. Pixel rounding means a round trip need not
 * return the same twips: 1000 twips gives 67 pixels, which reads back as 1005.
 */
#include "platform/steuerelemente/Twips.h"

#include <QWidget>
#include <cmath>

int TwipsZuPixel(double twips)
{
    // Rounds half away from zero: 7.5 twips (0.5 px) gives 1 pixel, and -7.5 gives -1.
    return static_cast<int>(std::lround(twips / TwipsProPixel));
}

int PixelZuTwips(int pixel)
{
    return pixel * TwipsProPixel;
}

namespace {
// Outer rectangle: the frame for windows, the geometry for child controls.
QRect aussen(const QWidget* w)
{
    return w->isWindow() ? w->frameGeometry() : w->geometry();
}

// A window is sized by its client area; the frame adds a fixed amount.
void aussenSetzen(QWidget* w, const QRect& r)
{
    if (w->isWindow()) {
        const QRect rahmen = w->frameGeometry();
        const QRect innen = w->geometry();
        const int zusatzB = rahmen.width() - innen.width();
        const int zusatzH = rahmen.height() - innen.height();
        w->move(r.topLeft());
        // The frame's extra size is taken off the requested outer size. With a frame of 816x639
        // around a client area of 800x600, the extra is 16x39, so an outer width of 1000 px
        // resizes the client to 984. Sizes smaller than the frame clamp to 0.
        w->resize(qMax(0, r.width() - zusatzB), qMax(0, r.height() - zusatzH));
    } else {
        // Negative widths or heights from negative twips are clamped to 0.
        w->setGeometry(r.x(), r.y(), qMax(0, r.width()), qMax(0, r.height()));
    }
}
}

// Values read are always multiples of 15, because they come from whole pixels.
int Links(const QWidget* w) { return PixelZuTwips(aussen(w).x()); }
int Oben(const QWidget* w) { return PixelZuTwips(aussen(w).y()); }
int Breite(const QWidget* w) { return PixelZuTwips(aussen(w).width()); }
int Hoehe(const QWidget* w) { return PixelZuTwips(aussen(w).height()); }

void LinksSetzen(QWidget* w, int twips)
{
    QRect r = aussen(w);
    r.moveLeft(TwipsZuPixel(twips));
    aussenSetzen(w, r);
}

void ObenSetzen(QWidget* w, int twips)
{
    QRect r = aussen(w);
    r.moveTop(TwipsZuPixel(twips));
    aussenSetzen(w, r);
}

void BreiteSetzen(QWidget* w, int twips)
{
    QRect r = aussen(w);
    r.setWidth(TwipsZuPixel(twips));
    aussenSetzen(w, r);
}

void HoeheSetzen(QWidget* w, int twips)
{
    QRect r = aussen(w);
    r.setHeight(TwipsZuPixel(twips));
    aussenSetzen(w, r);
}

void Verschieben(QWidget* w, int links, int oben, int breite, int hoehe)
{
    aussenSetzen(w, QRect(TwipsZuPixel(links), TwipsZuPixel(oben), TwipsZuPixel(breite),
                          TwipsZuPixel(hoehe)));
}
