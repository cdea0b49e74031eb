#pragma once
// A drawing surface over any paint device (an image, a printer). It converts twips,
// centimetres and user scales into device pixels itself: a world transform would scale
// point-sized fonts as well. The painter begins at the first drawing (on a printer that
// starts the job) and ends on Beenden().
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPointF>
#include <QSizeF>
#include <memory>
#include <optional>

#include "printing/Zeichenziel.h"

class QPaintDevice;

class MalerFlaeche : public Zeichenflaeche {
public:
    // geraet may be null until drawing starts; dpi and groesse (the drawable area in device
    // pixels) are the device's unless given otherwise; ursprung is the drawable area's top
    // left corner in device pixels.
    MalerFlaeche(Zeichenart art, QPaintDevice* geraet, double dpiX, double dpiY, QSizeF groesse,
                 float aussenbreiteTwips);
    ~MalerFlaeche() override;

    // Change the device only while no painter is active (after Beenden()).
    void GeraetSetzen(QPaintDevice* geraet, double dpiX, double dpiY, QSizeF groesse,
                      QPointF ursprung = {});
    void AussenbreiteSetzen(float twips) { aussenbreite_ = twips; }
    void HintergrundSetzen(const QColor& farbe) { hintergrund_ = farbe; }
    QColor Hintergrund() const { return hintergrund_; }

    // Ends the painter; the next drawing begins it again.
    void Beenden();
    bool Aktiv() const { return maler_ && maler_->isActive(); }

    Zeichenart Art() const override { return art_; }

    QString FontName() const override { return schriftName_; }
    void SetFontName(const QString& name) override;
    float FontSize() const override { return schriftGroesse_; }
    void SetFontSize(float punkte) override;
    bool FontBold() const override { return fett_; }
    void SetFontBold(bool an) override;
    bool FontItalic() const override { return kursiv_; }
    void SetFontItalic(bool an) override;

    QColor ForeColor() const override { return farbe_; }
    void SetForeColor(const QColor& farbe) override { farbe_ = farbe; }
    int DrawWidth() const override { return linienbreite_; }
    void SetDrawWidth(int pixel) override { linienbreite_ = pixel < 1 ? 1 : pixel; }

    void Linie(float x1, float y1, float x2, float y2) override;
    void Linie(float x1, float y1, float x2, float y2, const QColor& farbe) override;
    void Rechteck(float x1, float y1, float x2, float y2, const QColor& farbe) override;
    void RechteckGefuellt(float x1, float y1, float x2, float y2, const QColor& farbe) override;

    float CurrentX() const override { return aktX_; }
    void SetCurrentX(float x) override { aktX_ = x; }
    float CurrentY() const override { return aktY_; }
    void SetCurrentY(float y) override { aktY_ = y; }
    void Print(const QString& text) override;
    float TextWidth(const QString& text) const override;
    float TextHeight(const QString& text) const override;

    Skalenmodus ScaleMode() const override { return modus_; }
    void SetScaleMode(Skalenmodus modus) override;
    float ScaleWidth() const override;
    void SetScaleWidth(float breite) override;
    float ScaleHeight() const override;
    void SetScaleHeight(float hoehe) override;

    float AussenbreiteTwips() const override { return aussenbreite_; }

    void Cls() override;
    void Anzeigen() override {}
    void Verbergen() override {}

    // Device pixels of a point in the surface's units (for tests and subclasses).
    QPointF ZuPixel(float x, float y) const;

protected:
    // The device, its resolution and its drawable area in device pixels, as last set.
    // A subclass over a widget that can be resized answers with its current values.
    virtual QPaintDevice* Geraet() const { return geraet_; }
    virtual QSizeF Zeichengroesse() const { return groesse_; }
    virtual double DpiX() const { return dpiX_; }
    virtual double DpiY() const { return dpiY_; }
    // Begins the painter on the device; a printer subclass may start its job or page here.
    virtual bool Beginnen(QPainter& maler);

    // The active painter, begun at the first call; null when the device refuses.
    QPainter* Maler();

private:
    double einheitenProPixel(bool waagrecht) const; // units of the current scale per device pixel
    QFont schrift() const;             // the current font, sized for the device
    void schriftAnwenden();
    // The metrics of the current font on the current device, kept until either changes:
    // building them for every measurement cost more than the measuring.
    const QFontMetricsF& masse() const;

    Zeichenart art_;
    QPaintDevice* geraet_;
    double dpiX_, dpiY_;
    QSizeF groesse_;
    QPointF ursprung_;
    float aussenbreite_;
    QColor hintergrund_ = Qt::white;
    std::unique_ptr<QPainter> maler_;
    mutable std::optional<QFontMetricsF> masse_;
    mutable const QPaintDevice* masseGeraet_ = nullptr;

    QString schriftName_;
    float schriftGroesse_ = 8.25f;
    bool fett_ = false;
    bool kursiv_ = false;
    QColor farbe_ = Qt::black;
    int linienbreite_ = 1;
    float aktX_ = 0, aktY_ = 0;

    Skalenmodus modus_ = Skalenmodus::Twips;
    float benutzerBreite_ = 1, benutzerHoehe_ = 1;
};
