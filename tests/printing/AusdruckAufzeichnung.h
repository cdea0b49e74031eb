/*
 * Records every text and stroke drawn on a Zeichenflaeche into the public vectors, for tests to
 * inspect after a printout has run. Print stamps each text with the position and font state in
 * force at the time, then moves the position to the start of the next line. Font, size and pen
 * setters only change the state copied into later records. Colour setting, scale mode, clearing,
 * showing and hiding do nothing.
 */
#pragma once
// A drawing target that records what a printout draws, with fixed text metrics: a
// character is 0.02 cm per point wide, a line 0.04 cm per point high. Positions are in
// the target's units (centimetres on a page of the given size).
#include <QColor>
#include <QString>
#include <vector>

#include "printing/Zeichenziel.h"

// One Print call: the text with the position and font settings current when it was printed.
struct AufgezeichneterText {
    QString text;
    float x;
    float y;
    float groesse;
    bool fett;
    bool kursiv;
    QString schrift;
};

struct AufgezeichneterStrich {
    // art tells which call made the record: Linie, Rechteck (Rahmen) or RechteckGefuellt
    // (Flaeche). breite is the pen width when the stroke was drawn.
    enum Art { Linie, Rahmen, Flaeche } art;
    float x1;
    float y1;
    float x2;
    float y2;
    int breite;
    QColor farbe;
};

class Aufzeichnungsziel : public Zeichenflaeche {
public:
    Aufzeichnungsziel(Zeichenart art, float breite, float hoehe) : art_(art), breite_(breite), hoehe_(hoehe) {}

    std::vector<AufgezeichneterText> texte;
    std::vector<AufgezeichneterStrich> striche;
    // Returned by AussenbreiteTwips. It is public so a test can change it, and it is independent
    // of the scale width.
    float aussenbreite = 11906;

    // The texts printed, in order.
    std::vector<QString> Texte() const
    {
        std::vector<QString> t;
        for (const auto& a : texte)
            t.push_back(a.text);
        return t;
    }
    // The first text equal to t, or null.
    const AufgezeichneterText* Text(const QString& t) const
    {
        for (const auto& a : texte)
            if (a.text == t)
                return &a;
        return nullptr;
    }
    int Anzahl(const QString& t) const
    {
        int n = 0;
        for (const auto& a : texte)
            n += a.text == t;
        return n;
    }

    Zeichenart Art() const override { return art_; }
    QString FontName() const override { return schrift_; }
    void SetFontName(const QString& name) override { schrift_ = name; }
    float FontSize() const override { return groesse_; }
    void SetFontSize(float punkte) override { groesse_ = punkte; }
    bool FontBold() const override { return fett_; }
    void SetFontBold(bool an) override { fett_ = an; }
    bool FontItalic() const override { return kursiv_; }
    void SetFontItalic(bool an) override { kursiv_ = an; }
    // Always black, because SetForeColor discards its argument. Strokes drawn without a colour are
    // also recorded as black.
    QColor ForeColor() const override { return Qt::black; }
    void SetForeColor(const QColor&) override {}
    int DrawWidth() const override { return breiteStift_; }
    void SetDrawWidth(int pixel) override { breiteStift_ = pixel; }
    void Linie(float x1, float y1, float x2, float y2) override { Linie(x1, y1, x2, y2, Qt::black); }
    void Linie(float x1, float y1, float x2, float y2, const QColor& farbe) override
    {
        striche.push_back({AufgezeichneterStrich::Linie, x1, y1, x2, y2, breiteStift_, farbe});
    }
    void Rechteck(float x1, float y1, float x2, float y2, const QColor& farbe) override
    {
        striche.push_back({AufgezeichneterStrich::Rahmen, x1, y1, x2, y2, breiteStift_, farbe});
    }
    void RechteckGefuellt(float x1, float y1, float x2, float y2, const QColor& farbe) override
    {
        striche.push_back({AufgezeichneterStrich::Flaeche, x1, y1, x2, y2, breiteStift_, farbe});
    }
    float CurrentX() const override { return x_; }
    void SetCurrentX(float x) override { x_ = x; }
    float CurrentY() const override { return y_; }
    void SetCurrentY(float y) override { y_ = y; }
    void Print(const QString& text) override
    {
        texte.push_back({text, x_, y_, groesse_, fett_, kursiv_, schrift_});
        // After each Print, x returns to 0 and y advances by one line height (0.4 at 10 pt). The
        // next Print without a SetCurrentX/Y call therefore starts at the left edge of the
        // following line.
        x_ = 0;
        y_ += TextHeight(text);
    }
    // Width grows with the number of UTF-16 units: "Adler" at 10 pt is 0.02 × 10 × 5 = 1.0.
    float TextWidth(const QString& text) const override { return 0.02f * groesse_ * text.size(); }
    float TextHeight(const QString&) const override { return 0.04f * groesse_; }
    // Always centimetres; SetScaleMode is ignored. The scale width and height, however, do change
    // with their setters.
    Skalenmodus ScaleMode() const override { return Skalenmodus::Zentimeter; }
    void SetScaleMode(Skalenmodus) override {}
    float ScaleWidth() const override { return breite_; }
    void SetScaleWidth(float b) override { breite_ = b; }
    float ScaleHeight() const override { return hoehe_; }
    void SetScaleHeight(float h) override { hoehe_ = h; }
    float AussenbreiteTwips() const override { return aussenbreite; }
    void Cls() override {}
    void Anzeigen() override {}
    void Verbergen() override {}

private:
    Zeichenart art_;
    float breite_;
    float hoehe_;
    QString schrift_;
    // 10 pt until a test or printout sets another size.
    float groesse_ = 10;
    bool fett_ = false;
    bool kursiv_ = false;
    int breiteStift_ = 1;
    float x_ = 0;
    float y_ = 0;
};
