/*
 * Aufzeichnungsflaeche implements Zeichenflaeche without drawing anything: each drawing call
 * appends an Eintrag through neu, which copies the current font, colour, draw width and scale
 * mode, so a test can check afterwards what was drawn in which state. Text metrics and the scale
 * width and height are computed from the scale mode. Twips count 1 per unit and centimetres 1440 /
 * 2.54. In user mode the area's twips are divided by the user extent. Switching into user mode
 * keeps the current extents, so changing only one extent leaves the other scale as it was.
 */
#pragma once
// A drawing surface for tests: records every drawing with the state it was drawn in and
// measures texts with fixed metrics (each character zeichenbreite wide, every text
// zeilenhoehe high, both in the current units at font size 10, proportional to the size).
// The area is breiteTwips x hoeheTwips; centimetres and user scales convert from it.
#include <QColor>
#include <QString>
#include <vector>

#include "printing/Zeichenziel.h"

class Aufzeichnungsflaeche : public Zeichenflaeche {
public:
    // One record per call; for Text, x2 and y2 are where the text ends; Cls, Anzeigen and
    // Verbergen record zeros for all four coordinates.
    struct Eintrag {
        QString art; // "Linie", "Rechteck", "Gefuellt", "Text", "Cls", "Anzeigen", "Verbergen"
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        QColor farbe;
        QString text;
        float groesse = 0;
        bool fett = false;
        bool kursiv = false;
        QString schrift;
        int breite = 0;
        Skalenmodus modus = Skalenmodus::Twips;
    };

    Aufzeichnungsflaeche(Zeichenart art, float breiteTwips, float hoeheTwips)
        : art_(art), breiteTwips_(breiteTwips), hoeheTwips_(hoeheTwips) {}

    std::vector<Eintrag> eintraege;
    float zeichenbreiteTwips = 100; // per character at 10 pt
    float zeilenhoeheTwips = 200;   // at 10 pt
    // Returned as the outer width; 0 unless the test sets it.
    float aussenbreite = 0;

    std::vector<Eintrag> Nur(const QString& art) const
    {
        std::vector<Eintrag> aus;
        for (const Eintrag& e : eintraege)
            if (e.art == art)
                aus.push_back(e);
        return aus;
    }
    // The pointer points into eintraege and no longer holds once another entry is recorded, since
    // push_back may move the vector's storage.
    const Eintrag* TextEintrag(const QString& text) const
    {
        for (const Eintrag& e : eintraege)
            if (e.art == QLatin1String("Text") && e.text == text)
                return &e;
        return nullptr;
    }

    Zeichenart Art() const override { return art_; }
    QString FontName() const override { return name_; }
    void SetFontName(const QString& n) override { name_ = n; }
    float FontSize() const override { return groesse_; }
    void SetFontSize(float p) override { groesse_ = p; }
    bool FontBold() const override { return fett_; }
    void SetFontBold(bool an) override { fett_ = an; }
    bool FontItalic() const override { return kursiv_; }
    void SetFontItalic(bool an) override { kursiv_ = an; }
    QColor ForeColor() const override { return farbe_; }
    void SetForeColor(const QColor& f) override { farbe_ = f; }
    int DrawWidth() const override { return breite_; }
    void SetDrawWidth(int p) override { breite_ = p; }

    // Without a colour argument the current fore colour is recorded.
    void Linie(float x1, float y1, float x2, float y2) override { Linie(x1, y1, x2, y2, farbe_); }
    void Linie(float x1, float y1, float x2, float y2, const QColor& f) override
    {
        neu(QStringLiteral("Linie"), x1, y1, x2, y2, f);
    }
    void Rechteck(float x1, float y1, float x2, float y2, const QColor& f) override
    {
        neu(QStringLiteral("Rechteck"), x1, y1, x2, y2, f);
    }
    void RechteckGefuellt(float x1, float y1, float x2, float y2, const QColor& f) override
    {
        neu(QStringLiteral("Gefuellt"), x1, y1, x2, y2, f);
    }

    float CurrentX() const override { return x_; }
    void SetCurrentX(float x) override { x_ = x; }
    float CurrentY() const override { return y_; }
    void SetCurrentY(float y) override { y_ = y; }
    // The text is recorded at the current position, then the position moves down by one text
    // height and back to x 0; e.g. at 10 pt in twips, y goes from 0 to 200.
    void Print(const QString& text) override
    {
        Eintrag& e = neu(QStringLiteral("Text"), x_, y_, x_ + TextWidth(text), y_ + TextHeight(text), farbe_);
        e.text = text;
        y_ += TextHeight(text);
        x_ = 0;
    }
    float TextWidth(const QString& text) const override
    {
        // Width scales with the character count and the font size; e.g. "abc" at 12 pt is 3 * 100
        // * 12 / 10 = 360 twips, or about 0.635 in centimetre mode.
        return float(text.size()) * zeichenbreiteTwips * groesse_ / 10 / twipsProEinheitX();
    }
    float TextHeight(const QString&) const override
    {
        return zeilenhoeheTwips * groesse_ / 10 / twipsProEinheitY();
    }

    Skalenmodus ScaleMode() const override { return modus_; }
    // Only a switch into user mode from another mode copies the current extents, so the scale
    // stays the same; calls while already in user mode keep the extents already set.
    void SetScaleMode(Skalenmodus m) override
    {
        if (m == Skalenmodus::Benutzer && modus_ != Skalenmodus::Benutzer) {
            bw_ = ScaleWidth();
            bh_ = ScaleHeight();
        }
        modus_ = m;
    }
    float ScaleWidth() const override { return modus_ == Skalenmodus::Benutzer ? bw_ : breiteTwips_ / twipsProEinheitX(); }
    // The switch to user mode comes first, so the height keeps its former extent; e.g. on an area
    // 14400 twips wide, SetScaleWidth(100) makes one unit 144 twips.
    void SetScaleWidth(float w) override { SetScaleMode(Skalenmodus::Benutzer); bw_ = w; }
    float ScaleHeight() const override { return modus_ == Skalenmodus::Benutzer ? bh_ : hoeheTwips_ / twipsProEinheitY(); }
    void SetScaleHeight(float h) override { SetScaleMode(Skalenmodus::Benutzer); bh_ = h; }
    float AussenbreiteTwips() const override { return aussenbreite; }

    // Clearing also puts the print position back to 0, 0.
    void Cls() override { neu(QStringLiteral("Cls"), 0, 0, 0, 0, farbe_); x_ = y_ = 0; }
    void Anzeigen() override { neu(QStringLiteral("Anzeigen"), 0, 0, 0, 0, farbe_); }
    void Verbergen() override { neu(QStringLiteral("Verbergen"), 0, 0, 0, 0, farbe_); }

private:
    // Twips per unit along x: 1 for twips, about 566.93 for centimetres, and area width over user
    // width in user mode.
    float twipsProEinheitX() const
    {
        switch (modus_) {
        case Skalenmodus::Twips: return 1;
        case Skalenmodus::Zentimeter: return 1440 / 2.54f;
        case Skalenmodus::Benutzer: break;
        }
        return breiteTwips_ / bw_;
    }
    float twipsProEinheitY() const
    {
        switch (modus_) {
        case Skalenmodus::Twips: return 1;
        case Skalenmodus::Zentimeter: return 1440 / 2.54f;
        case Skalenmodus::Benutzer: break;
        }
        return hoeheTwips_ / bh_;
    }
    // Records the current drawing state with the entry and returns the stored entry, so that Print
    // can add its text to it.
    Eintrag& neu(const QString& art, float x1, float y1, float x2, float y2, const QColor& f)
    {
        Eintrag e;
        e.art = art;
        e.x1 = x1; e.y1 = y1; e.x2 = x2; e.y2 = y2;
        e.farbe = f;
        e.groesse = groesse_;
        e.fett = fett_;
        e.kursiv = kursiv_;
        e.schrift = name_;
        e.breite = breite_;
        e.modus = modus_;
        eintraege.push_back(e);
        return eintraege.back();
    }

    Zeichenart art_;
    float breiteTwips_, hoeheTwips_;
    QString name_ = QStringLiteral("Times New Roman");
    float groesse_ = 10;
    bool fett_ = false, kursiv_ = false;
    QColor farbe_ = Qt::black;
    int breite_ = 1;
    float x_ = 0, y_ = 0;
    Skalenmodus modus_ = Skalenmodus::Twips;
    // User extents are 1 until the first switch into user mode copies the real ones.
    float bw_ = 1, bh_ = 1;
};
