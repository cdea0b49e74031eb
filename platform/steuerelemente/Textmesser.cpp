/*
 * Schriftmesser turns QFontMetricsF pixel measures of the design font into twips by multiplying by
 * TwipsProPixel. The installed measurer lives in a function-local static that AktuellerTextmesser
 * fills when it is first needed.
 */
#include "platform/steuerelemente/Textmesser.h"

#include <QFontMetricsF>

#include "platform/Schrift.h"
#include "platform/steuerelemente/Twips.h"

struct Schriftmesser::Daten {
    QFontMetricsF metrik{Entwurfsschrift()};
};

Schriftmesser::Schriftmesser() : d_(std::make_unique<Daten>()) {}
Schriftmesser::~Schriftmesser() = default;

double Schriftmesser::Breite(const QString& text) const
{
    return d_->metrik.horizontalAdvance(text) * TwipsProPixel;
}

double Schriftmesser::Zeilenhoehe() const
{
    // The full line height of the font, never a tight bounding box of "Äq".
    return d_->metrik.height() * TwipsProPixel;
}

namespace {
std::unique_ptr<Textmesser>& installiert()
{
    static std::unique_ptr<Textmesser> messer;
    return messer;
}
}

const Textmesser& AktuellerTextmesser()
{
    auto& m = installiert();
    // Also rebuilds the default after TextmesserSetzen(nullptr) has cleared it.
    if (!m)
        m = std::make_unique<Schriftmesser>();
    return *m;
}

void TextmesserSetzen(std::unique_ptr<Textmesser> messer)
{
    installiert() = std::move(messer);
}
