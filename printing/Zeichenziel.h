#pragma once
// The drawing surface that the charts of the test page, the print preview and the printer
// share. Drawing routines draw in the surface's units through these operations only and
// never ask where they draw, except through Art() for the few choices that depend on it
// (font scaling on the preview, printer line weights, page ends, clearing screen boxes).
//
// Units: the scale mode picks twips or centimetres from the top left corner of the
// drawable area; ScaleWidth/ScaleHeight give the area in those units. Setting ScaleWidth
// or ScaleHeight makes a user scale in which the drawable area is that wide or high.
// Switching the mode to twips or centimetres resets width and height to the area.
#include <QColor>
#include <QString>

#include "gradebook/Definitionen.h"

enum class Zeichenart { Drucker, Vorschau, Bildschirm };

// Values as the drawing routines store and restore them.
enum class Skalenmodus { Benutzer = 0, Twips = 1, Zentimeter = 7 };

class Zeichenflaeche {
public:
    virtual ~Zeichenflaeche() = default;

    virtual Zeichenart Art() const = 0;

    // ---- Font of the next text ----
    virtual QString FontName() const = 0;
    virtual void SetFontName(const QString& name) = 0;
    virtual float FontSize() const = 0;       // points
    virtual void SetFontSize(float punkte) = 0;
    virtual bool FontBold() const = 0;
    virtual void SetFontBold(bool an) = 0;
    virtual bool FontItalic() const = 0;
    virtual void SetFontItalic(bool an) = 0;

    // ---- Pen ----
    virtual QColor ForeColor() const = 0;
    virtual void SetForeColor(const QColor& farbe) = 0;
    virtual int DrawWidth() const = 0;        // device pixels
    virtual void SetDrawWidth(int pixel) = 0;

    // ---- Shapes, in the surface's units ----
    // A straight line in the foreground colour, or in the given colour.
    virtual void Linie(float x1, float y1, float x2, float y2) = 0;
    virtual void Linie(float x1, float y1, float x2, float y2, const QColor& farbe) = 0;
    // An open box (outline in the pen width) and a box filled with a colour.
    virtual void Rechteck(float x1, float y1, float x2, float y2, const QColor& farbe) = 0;
    virtual void RechteckGefuellt(float x1, float y1, float x2, float y2, const QColor& farbe) = 0;

    // ---- Text ----
    // The top left corner of the next printed text.
    virtual float CurrentX() const = 0;
    virtual void SetCurrentX(float x) = 0;
    virtual float CurrentY() const = 0;
    virtual void SetCurrentY(float y) = 0;
    // Prints the text in the current font, its top left corner at the current position,
    // then moves to the left edge one text line lower.
    virtual void Print(const QString& text) = 0;
    virtual float TextWidth(const QString& text) const = 0;
    virtual float TextHeight(const QString& text) const = 0;

    // ---- Scale ----
    virtual Skalenmodus ScaleMode() const = 0;
    virtual void SetScaleMode(Skalenmodus modus) = 0;
    virtual float ScaleWidth() const = 0;
    virtual void SetScaleWidth(float breite) = 0;
    virtual float ScaleHeight() const = 0;
    virtual void SetScaleHeight(float hoehe) = 0;

    // The outer width in twips: for a picture its width in its window, for the printer the
    // physical page width of the current orientation (the preview scales fonts by the two).
    virtual float AussenbreiteTwips() const = 0;

    // ---- Whole surface ----
    virtual void Cls() = 0;        // clears to the background
    virtual void Anzeigen() = 0;   // shows what was drawn (a screen box repaints once)
    virtual void Verbergen() = 0;  // hides it while many shapes are drawn
};

// The printer's and the preview picture's surfaces, registered by the print job and by
// the preview window when they exist; Zeichenziel is compared with them for identity.
inline Zeichenflaeche* DruckerFlaeche = nullptr;
inline Zeichenflaeche* VorschauFlaeche = nullptr;

inline bool ZielIstDrucker() { return Zeichenziel && Zeichenziel == DruckerFlaeche; }
inline bool ZielIstVorschau() { return Zeichenziel && Zeichenziel == VorschauFlaeche; }
