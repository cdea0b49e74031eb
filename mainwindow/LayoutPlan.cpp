/*
 * Converts design lengths in twips to whole pixels and builds a design entry for each control.
 * Anordner holds a reference to one Seitenanordnung and writes single parts of a control's
 * rectangle into it. Each value is rounded through Pixel and its part is flagged in Gesetzt.
 * KnopfreiheAnordnen chains a row of buttons by reading back each previous rectangle. Because
 * later steps read back values that earlier steps already rounded, the order of the calls changes
 * the result.
 */
#include "mainwindow/LayoutPlan.h"

#include "platform/Zahlen.h"

int Pixel(double px)
{
    return RundenGerade(px);
}

int PixelX(double twips, const Masse& m)
{
    // Twips per pixel are divided out separately for each axis; with tx = 15, a design width of
    // 975 twips gives 65 px.
    return Pixel(twips / m.tx);
}

int PixelY(double twips, const Masse& m)
{
    return Pixel(twips / m.ty);
}

Platz EntwurfsPlatz(const QString& container, double links, double oben, double breite,
                    double hoehe, const Masse& m)
{
    Platz p;
    p.Container = container;
    // Position and size each go through the same axis factor, so a 1695 x 315 twip control becomes
    // 113 x 21 px.
    p.Rechteck = QRect(PixelX(links, m), PixelY(oben, m), PixelX(breite, m), PixelY(hoehe, m));
    return p;
}

Platz& Anordner::platz(const QString& name)
{
    // The name must already be in Plaetze from the page's design; the Anordner never creates
    // entries.
    Q_ASSERT(a_.Plaetze.contains(name));
    return a_.Plaetze[name];
}

void Anordner::Links(const QString& name, double px)
{
    Platz& p = platz(name);
    // moveLeft shifts the rectangle and keeps its width; setLeft would move only the left edge and
    // change the width.
    p.Rechteck.moveLeft(Pixel(px));
    p.Gesetzt |= TeilLinks;
}

void Anordner::Oben(const QString& name, double px)
{
    Platz& p = platz(name);
    // moveTop keeps the height, so an earlier Hoehe assignment survives a later Oben.
    p.Rechteck.moveTop(Pixel(px));
    p.Gesetzt |= TeilOben;
}

void Anordner::Breite(const QString& name, double px)
{
    Platz& p = platz(name);
    // setWidth keeps Left, so the right edge read back is Left + the rounded width.
    p.Rechteck.setWidth(Pixel(px));
    p.Gesetzt |= TeilBreite;
}

void Anordner::Hoehe(const QString& name, double px)
{
    Platz& p = platz(name);
    p.Rechteck.setHeight(Pixel(px));
    p.Gesetzt |= TeilHoehe;
}

void Anordner::Sichtbar(const QString& name, bool sichtbar)
{
    platz(name).Sichtbar = sichtbar;
    // Written both to the control's entry and to the page's visibility map, which the window
    // reads.
    a_.Sichtbarkeit[name] = sichtbar;
}

QRect Anordner::Rechteck(const QString& name) const
{
    Q_ASSERT(a_.Plaetze.contains(name));
    return a_.Plaetze.value(name).Rechteck;
}

void KnopfreiheAnordnen(Anordner& s, std::initializer_list<Reihenknopf> reihe, double breite)
{
    QString vorher;
    for (const Reihenknopf& k : reihe) {
        // The row holds plain C strings; each is turned into the key the design used.
        const QString name = QString::fromLatin1(k.Name);
        s.Breite(name, breite);
        // The first button keeps its current Left. Each later one starts at the previous button's
        // right edge as read back, after rounding. For example, a first button at Left 126 with
        // width 64 puts the next one at 190 + Abstand.
        if (!vorher.isEmpty())
            s.Links(name, RechterRand(s.Rechteck(vorher)) + k.Abstand);
        vorher = name;
    }
}
