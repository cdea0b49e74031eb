#pragma once
// The printer as a drawing surface: the painter surface over the one QPrinter, in its
// current orientation and 600 dpi. The job begins at the first drawing; DruckseiteBeenden
// separates pages of the one job; the print job procedure ends the job.
#include "printing/MalerFlaeche.h"

class Druckerflaeche : public MalerFlaeche {
public:
    Druckerflaeche();

    void AuftragBeginnen(); // before a printout
    void SeiteBeenden();    // the next drawing begins a new page, in regular weight
    void AuftragBeenden();  // ends the job; nothing drawn, no job
    bool Fehlgeschlagen() const { return fehlgeschlagen_; }

    float AussenbreiteTwips() const override;

    void Linie(float x1, float y1, float x2, float y2) override;
    void Linie(float x1, float y1, float x2, float y2, const QColor& farbe) override;
    void Rechteck(float x1, float y1, float x2, float y2, const QColor& farbe) override;
    void RechteckGefuellt(float x1, float y1, float x2, float y2, const QColor& farbe) override;
    void Print(const QString& text) override;
    void Cls() override;

protected:
    QPaintDevice* Geraet() const override;
    QSizeF Zeichengroesse() const override;
    double DpiX() const override;
    double DpiY() const override;
    bool Beginnen(QPainter& maler) override;

private:
    void seiteOeffnen();

    bool fehlgeschlagen_ = false;
    bool neueSeite_ = false;
};

// The printer's surface, registered in DruckerFlaeche at first need.
Druckerflaeche& DruckerflaecheHolen();
