#pragma once
// The result of one layout run as plain data: for every control of a page its
// rectangle in pixels relative to its container, and which parts of it the layout
// assigns (the others keep their design value). Computed without widgets, applied
// by frmMain::SteuerelementeAnordnen.
#include <QHash>
#include <QRect>
#include <QString>
#include <initializer_list>

// Parts of a rectangle the layout assigns.
enum LayoutTeil : unsigned {
    KeinTeil = 0,
    TeilLinks = 1,
    TeilOben = 2,
    TeilBreite = 4,
    TeilHoehe = 8,
};

struct Platz {
    QString Container;       // name of the containing control
    QRect Rechteck;          // pixels, relative to the container
    unsigned Gesetzt = KeinTeil;
    bool Sichtbar = true;    // false only where the layout hides the control
};

// Twips per pixel of the screen (15 on a 96-dpi screen, and always for Qt's logical pixels).
struct Masse {
    double tx = 15.0;
    double ty = 15.0;
};

// What the layout computes for one page besides the rectangles.
struct Seitenanordnung {
    QHash<QString, Platz> Plaetze;
    // Visibility the layout decides ("picPFoto", "frmFoto", the fifth boundary row).
    QHash<QString, bool> Sichtbarkeit;
    // Column widths in whole twips, keyed "grid:column" (e.g. "tblBeurteilungen:1").
    QHash<QString, int> Spaltenbreiten;
    // Captions the layout sets ("btBDatum").
    QHash<QString, QString> Beschriftungen;
    // Minimum width of the first panel of sbBFloskel, pixels; -1 when not set.
    int Panelmindestbreite = -1;
};

// What a page step needs beyond its design: page size and options.
struct Seiteneingaben {
    double W = 0.0; // page width, pixels, not rounded
    double H = 0.0; // page height, pixels, whole
    Masse M;
    int MaxNote = 6;
    bool Passbild = false;
};

// A length computed in pixels as the control holds it after the assignment: the
// toolkit keeps whole pixels, so every value read back is the rounded one.
int Pixel(double px);

// A design length in twips as whole pixels.
int PixelX(double twips, const Masse& m);
int PixelY(double twips, const Masse& m);

// Right and bottom edge as read back (Left + Width, Top + Height).
inline int RechterRand(const QRect& r) { return r.x() + r.width(); }
inline int UntererRand(const QRect& r) { return r.y() + r.height(); }

// Builds a design entry from twips.
Platz EntwurfsPlatz(const QString& container, double links, double oben, double breite,
                    double hoehe, const Masse& m);

// Assigns one part of a control's rectangle, in pixels, and marks it as set.
class Anordner {
public:
    explicit Anordner(Seitenanordnung& a) : a_(a) {}
    void Links(const QString& name, double px);
    void Oben(const QString& name, double px);
    void Breite(const QString& name, double px);
    void Hoehe(const QString& name, double px);
    // Shows or hides a control of the page and records the decision for the window.
    void Sichtbar(const QString& name, bool sichtbar);
    QRect Rechteck(const QString& name) const;

private:
    Platz& platz(const QString& name);
    Seitenanordnung& a_;
};

// A row of buttons of one width, each starting at the previous one's right edge as
// read back plus Abstand pixels; the first keeps its Left.
struct Reihenknopf {
    const char* Name;
    int Abstand;
};
void KnopfreiheAnordnen(Anordner& s, std::initializer_list<Reihenknopf> reihe, double breite);
