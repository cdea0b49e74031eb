#pragma once
// Widths and the line height of texts in twips, as the grids and edit boxes draw them.
// The wrapped-text measurement reads the installed measurer; tests install their own.
#include <QString>
#include <memory>

class Textmesser {
public:
    virtual ~Textmesser() = default;
    virtual double Breite(const QString& text) const = 0; // twips
    virtual double Zeilenhoehe() const = 0;               // twips, a full line ("Äq")
};

// Measures in the design font (platform/Schrift) with QFontMetricsF.
class Schriftmesser : public Textmesser {
public:
    Schriftmesser();
    ~Schriftmesser() override;
    double Breite(const QString& text) const override;
    double Zeilenhoehe() const override;

private:
    struct Daten;
    std::unique_ptr<Daten> d_;
};

// The installed measurer; a Schriftmesser until one is set.
const Textmesser& AktuellerTextmesser();
// nullptr goes back to the Schriftmesser (made anew, so a changed design font counts).
void TextmesserSetzen(std::unique_ptr<Textmesser> messer);
