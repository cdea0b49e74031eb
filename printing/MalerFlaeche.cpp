/*
 * A drawing surface over a QPaintDevice. It begins a QPainter lazily on Geraet() and keeps it
 * until Beenden. Coordinates in twips, centimetres or a user scale become pixels through
 * einheitenProPixel and the DPI, offset by ursprung_. Font changes update the open painter and
 * drop the cached font metrics, which Print, TextWidth and TextHeight use. Print draws at the
 * current position and moves it down one text height.
 */
#include "printing/MalerFlaeche.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>

namespace {
// Twips per inch.
constexpr double TwipsProZoll = 1440.0;
constexpr double ZentimeterProZoll = 2.54;
}

MalerFlaeche::MalerFlaeche(Zeichenart art, QPaintDevice* geraet, double dpiX, double dpiY,
                           QSizeF groesse, float aussenbreiteTwips)
    : art_(art), geraet_(geraet), dpiX_(dpiX), dpiY_(dpiY), groesse_(groesse),
      aussenbreite_(aussenbreiteTwips), schriftName_(QApplication::font().family())
{
}

MalerFlaeche::~MalerFlaeche()
{
    // Ends any open painter, so the device is not left with an active painter.
    Beenden();
}

void MalerFlaeche::GeraetSetzen(QPaintDevice* geraet, double dpiX, double dpiY, QSizeF groesse,
                                QPointF ursprung)
{
    // The open painter is bound to the old device, so it ends before the device changes.
    Beenden();
    geraet_ = geraet;
    dpiX_ = dpiX;
    dpiY_ = dpiY;
    groesse_ = groesse;
    ursprung_ = ursprung;
}

void MalerFlaeche::Beenden()
{
    masse_.reset(); // a device may change its resolution between two drawings
    if (maler_ && maler_->isActive())
        maler_->end();
    maler_.reset();
}

bool MalerFlaeche::Beginnen(QPainter& maler)
{
    QPaintDevice* g = Geraet();
    return g && maler.begin(g);
}

QPainter* MalerFlaeche::Maler()
{
    if (maler_ && maler_->isActive())
        return maler_.get();
    maler_ = std::make_unique<QPainter>();
    // With no device, or a failed begin, this returns nullptr and every drawing call returns
    // without drawing.
    if (!Beginnen(*maler_)) {
        maler_.reset();
        return nullptr;
    }
    maler_->setRenderHint(QPainter::Antialiasing, false);
    maler_->setRenderHint(QPainter::TextAntialiasing, true);
    // A new painter starts with the device's default font, so the surface's font is set on each
    // one.
    schriftAnwenden();
    return maler_.get();
}

// ---- Scale ----

double MalerFlaeche::einheitenProPixel(bool waagrecht) const
{
    const double dpi = waagrecht ? DpiX() : DpiY();
    switch (modus_) {
    case Skalenmodus::Twips:
        // At 96 dpi, 1440 / 96 = 15 twips per pixel. For centimetres it is 2.54 / 96 ≈ 0.0265 per
        // pixel.
        return TwipsProZoll / dpi;
    case Skalenmodus::Zentimeter:
        return ZentimeterProZoll / dpi;
    case Skalenmodus::Benutzer:
        break;
    }
    const QSizeF flaeche = Zeichengroesse();
    const double pixel = waagrecht ? flaeche.width() : flaeche.height();
    // A user width of 1000 over 500 px gives 2 units per pixel. A zero-sized area gives 0, and
    // ZuPixel then maps every coordinate onto the origin.
    return pixel > 0 ? (waagrecht ? benutzerBreite_ : benutzerHoehe_) / pixel : 0;
}

void MalerFlaeche::SetScaleMode(Skalenmodus modus)
{
    // Switching to the user scale keeps the current extent, so existing coordinates keep their
    // place.
    if (modus == Skalenmodus::Benutzer && modus_ != Skalenmodus::Benutzer) {
        // The user scale starts as the area measured in the old units.
        benutzerBreite_ = ScaleWidth();
        benutzerHoehe_ = ScaleHeight();
    }
    modus_ = modus;
}

float MalerFlaeche::ScaleWidth() const
{
    if (modus_ == Skalenmodus::Benutzer)
        return benutzerBreite_;
    return float(Zeichengroesse().width() * einheitenProPixel(true));
}

float MalerFlaeche::ScaleHeight() const
{
    if (modus_ == Skalenmodus::Benutzer)
        return benutzerHoehe_;
    return float(Zeichengroesse().height() * einheitenProPixel(false));
}

void MalerFlaeche::SetScaleWidth(float breite)
{
    // Restoring the width the area already has keeps a twips or centimetre scale, so
    // that it still follows the area when that changes.
    if (modus_ != Skalenmodus::Benutzer && breite == ScaleWidth())
        return;
    // The scale mode is switched before the assignment, because the switch overwrites both user
    // extents with the old measured ones. The height therefore keeps its old extent.
    SetScaleMode(Skalenmodus::Benutzer);
    benutzerBreite_ = breite;
}

void MalerFlaeche::SetScaleHeight(float hoehe)
{
    if (modus_ != Skalenmodus::Benutzer && hoehe == ScaleHeight())
        return;
    SetScaleMode(Skalenmodus::Benutzer);
    benutzerHoehe_ = hoehe;
}

QPointF MalerFlaeche::ZuPixel(float x, float y) const
{
    const double ex = einheitenProPixel(true);
    const double ey = einheitenProPixel(false);
    return {ursprung_.x() + (ex > 0 ? x / ex : 0), ursprung_.y() + (ey > 0 ? y / ey : 0)};
}

// ---- Font ----

QFont MalerFlaeche::schrift() const
{
    QFont f(schriftName_);
    // Point sizes are meant at the surface's resolution; the device resolves them at its
    // own logical resolution, which an injected resolution may differ from.
    double faktor = 1.0;
    // With DpiY 96 and a device logical DPI of 72, the factor is 1.333, so 12 pt is set as 16 pt.
    // The size never goes below 0.5 pt.
    if (const QPaintDevice* g = Geraet(); g && g->logicalDpiY() > 0)
        faktor = DpiY() / g->logicalDpiY();
    f.setPointSizeF(std::max(0.5, schriftGroesse_ * faktor));
    f.setBold(fett_);
    f.setItalic(kursiv_);
    return f;
}

const QFontMetricsF& MalerFlaeche::masse() const
{
    const QPaintDevice* g = Geraet();
    // The metrics are rebuilt when the device changes, or after a font change or Beenden has reset
    // them.
    if (!masse_ || masseGeraet_ != g) {
        // QFontMetricsF takes a non-const device pointer.
        masse_.emplace(schrift(), const_cast<QPaintDevice*>(g));
        masseGeraet_ = g;
    }
    return *masse_;
}

void MalerFlaeche::schriftAnwenden()
{
    masse_.reset();
    if (maler_ && maler_->isActive())
        maler_->setFont(schrift());
}

void MalerFlaeche::SetFontName(const QString& name)
{
    schriftName_ = name;
    schriftAnwenden();
}

void MalerFlaeche::SetFontSize(float punkte)
{
    schriftGroesse_ = punkte;
    schriftAnwenden();
}

void MalerFlaeche::SetFontBold(bool an)
{
    fett_ = an;
    schriftAnwenden();
}

void MalerFlaeche::SetFontItalic(bool an)
{
    kursiv_ = an;
    schriftAnwenden();
}

// ---- Shapes ----

void MalerFlaeche::Linie(float x1, float y1, float x2, float y2)
{
    Linie(x1, y1, x2, y2, farbe_);
}

void MalerFlaeche::Linie(float x1, float y1, float x2, float y2, const QColor& farbe)
{
    QPainter* p = Maler();
    if (!p)
        return;
    QPen stift(farbe, linienbreite_);
    // Lines wider than 1 px get round caps; 1-px lines get square caps.
    stift.setCapStyle(linienbreite_ > 1 ? Qt::RoundCap : Qt::SquareCap);
    p->setPen(stift);
    p->drawLine(ZuPixel(x1, y1), ZuPixel(x2, y2));
}

void MalerFlaeche::Rechteck(float x1, float y1, float x2, float y2, const QColor& farbe)
{
    QPainter* p = Maler();
    if (!p)
        return;
    // Normalized, so the two corners may be given in any order.
    const QRectF r = QRectF(ZuPixel(x1, y1), ZuPixel(x2, y2)).normalized();
    if (r.width() == 0 || r.height() == 0) {
        // A box of no height or width is a line ending where a box's corners would; its
        // mitred outline would reach a pen's width and more beyond its ends.
        QPen stift(farbe, linienbreite_, Qt::SolidLine, Qt::SquareCap);
        p->setPen(stift);
        p->drawLine(r.topLeft(), r.bottomRight());
        return;
    }
    QPen stift(farbe, linienbreite_);
    // Mitred joins keep the outline's corners square.
    stift.setJoinStyle(Qt::MiterJoin);
    p->setPen(stift);
    p->setBrush(Qt::NoBrush);
    p->drawRect(r);
}

void MalerFlaeche::RechteckGefuellt(float x1, float y1, float x2, float y2, const QColor& farbe)
{
    QPainter* p = Maler();
    if (!p)
        return;
    // Fills without an outline; the pen width does not add to the size.
    p->fillRect(QRectF(ZuPixel(x1, y1), ZuPixel(x2, y2)).normalized(), farbe);
}

// ---- Text ----

void MalerFlaeche::Print(const QString& text)
{
    // drawText places the baseline, so the ascent is added to make (aktX_, aktY_) the text's
    // top-left corner.
    if (QPainter* p = Maler(); p && !text.isEmpty()) {
        const QPointF oben = ZuPixel(aktX_, aktY_);
        p->setPen(farbe_);
        p->drawText(QPointF(oben.x(), oben.y() + masse().ascent()), text);
    }
    // The position moves even for empty text or without a painter. "a\nb" moves it down two line
    // heights.
    aktY_ += TextHeight(text);
    // Returns to x 0, as a new line does.
    aktX_ = 0;
}

float MalerFlaeche::TextWidth(const QString& text) const
{
    return float(masse().horizontalAdvance(text) * einheitenProPixel(true));
}

float MalerFlaeche::TextHeight(const QString& text) const
{
    // The line count is the number of LF characters plus one.
    const qsizetype zeilen = std::max<qsizetype>(1, text.count(QLatin1Char('\n')) + 1);
    return float(masse().height() * zeilen * einheitenProPixel(false));
}

// ---- Whole surface ----

void MalerFlaeche::Cls()
{
    // Fills the area from the origin with the background colour. The position is reset even when
    // no painter could begin.
    if (QPainter* p = Maler())
        p->fillRect(QRectF(ursprung_, Zeichengroesse()), hintergrund_);
    aktX_ = 0;
    aktY_ = 0;
}
