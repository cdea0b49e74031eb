#include "printing/BildfeldFlaeche.h"

#include <QObject>

#include "platform/steuerelemente/PictureBox.h"
#include "platform/steuerelemente/Twips.h"

BildfeldFlaeche::BildfeldFlaeche(PictureBox* box)
    : MalerFlaeche(Zeichenart::Bildschirm, nullptr, 96.0, 96.0, {}, 0), box_(box)
{
    SetFontName(box->font().family());
    SetFontSize(float(box->font().pointSizeF()));
}

QPaintDevice* BildfeldFlaeche::Geraet() const
{
    return &box_->Bild();
}

QSizeF BildfeldFlaeche::Zeichengroesse() const
{
    return QSizeF(box_->width(), box_->height());
}

float BildfeldFlaeche::AussenbreiteTwips() const
{
    return float(PixelZuTwips(box_->width()));
}

void BildfeldFlaeche::Cls()
{
    // The box clears its own picture (background and loaded picture); a resize may have
    // replaced that picture, so the painter begins anew afterwards.
    Beenden();
    box_->Cls();
    SetCurrentX(0);
    SetCurrentY(0);
}

void BildfeldFlaeche::Anzeigen()
{
    Beenden();
    box_->Anzeigen();
}

namespace {
// Owns a box's surface and dies with the box; a target left pointing at it is cleared.
class FlaechenHalter : public QObject {
public:
    FlaechenHalter(PictureBox* box) : QObject(box), flaeche(box) {}
    ~FlaechenHalter() override
    {
        if (Zeichenziel == &flaeche)
            Zeichenziel = nullptr;
    }
    BildfeldFlaeche flaeche;
};
}

Zeichenflaeche* FlaecheVon(PictureBox* box)
{
    if (!box)
        return nullptr;
    // The holder has no meta-object of its own, so it is told from other children by type.
    for (QObject* kind : box->children())
        if (auto* h = dynamic_cast<FlaechenHalter*>(kind))
            return &h->flaeche;
    return &(new FlaechenHalter(box))->flaeche;
}
