#pragma once
// The drawing surface of a chart box on the screen: draws into the picture box's picture
// at the screen's 96 dpi (15 twips a pixel) over the box's current size, and shows the
// result once when Anzeigen() is called. The box itself is never hidden: hiding a widget
// could move the focus and run commits.
#include "printing/MalerFlaeche.h"

class PictureBox;

class BildfeldFlaeche : public MalerFlaeche {
public:
    explicit BildfeldFlaeche(PictureBox* box);

    PictureBox* Box() const { return box_; }

    float AussenbreiteTwips() const override;
    void Cls() override;
    void Anzeigen() override;
    void Verbergen() override {}

protected:
    QPaintDevice* Geraet() const override;
    QSizeF Zeichengroesse() const override;
    double DpiX() const override { return 96.0; }
    double DpiY() const override { return 96.0; }

private:
    PictureBox* box_;
};

// The surface of a chart box, created at the first request and kept with the box.
Zeichenflaeche* FlaecheVon(PictureBox* box);
