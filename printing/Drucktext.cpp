#include "printing/Drucktext.h"

#include <QPageLayout>
#include <QPrinter>

#include "platform/Drucker.h"
#include "printing/Zeichenziel.h"

namespace {
// The physical page width of the printer in its current orientation, in twips.
float Seitenbreite()
{
    if (DruckerFlaeche)
        return DruckerFlaeche->AussenbreiteTwips();
    return float(Drucker().pageLayout().fullRect(QPageLayout::Point).width() * 20.0);
}

bool IstAbsatzende(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0x2028) ||
           c == QChar(0x2029);
}

// Appends the lines of one paragraph.
void AbsatzUmbrechen(QString zeile, float breite,
                     const std::function<float(const QString&)>& textbreite, QStringList& aus)
{
    if (textbreite(zeile) <= breite) {
        aus << zeile;
        return;
    }
    qsizetype b = 0; // characters up to the last break point that fits
    for (;;) {
        const qsizetype leer = zeile.indexOf(QLatin1Char(' '), b);
        if (leer < 0) {
            if (b > 0 && textbreite(zeile) > breite) {
                aus << zeile.left(b);
                zeile = zeile.mid(b);
            }
            aus << zeile;
            return;
        }
        const qsizetype q = leer + 1; // the break point includes its blank
        if (textbreite(zeile.left(q)) > breite) {
            if (b == 0)
                b = q; // a first word too wide stands alone and runs over
            aus << zeile.left(b);
            zeile = zeile.mid(b);
            b = 0;
            if (zeile.isEmpty())
                return;
        } else {
            b = q;
        }
    }
}
}

float VorschauSchriftgroesse(float punkte, float bildbreite, float seitenbreite)
{
    if (seitenbreite <= 0)
        return punkte;
    return punkte * bildbreite / seitenbreite;
}

void DruckSchriftgroesse(float punkte)
{
    if (!Zeichenziel)
        return;
    if (ZielIstVorschau())
        punkte = VorschauSchriftgroesse(punkte, Zeichenziel->AussenbreiteTwips(), Seitenbreite());
    Zeichenziel->SetFontSize(punkte);
}

void DruckeText(float X, float Y, QString text)
{
    if (!Zeichenziel)
        return;
    Zeichenziel->SetCurrentX(X);
    Zeichenziel->SetCurrentY(Y + 0.1f);
    Zeichenziel->Print(text);
}

QStringList TextUmbrechen(const QString& text, float breite,
                          const std::function<float(const QString&)>& textbreite)
{
    QStringList aus;
    qsizetype anfang = 0;
    do {
        qsizetype ende = anfang;
        while (ende < text.size() && !IstAbsatzende(text[ende]))
            ++ende;
        AbsatzUmbrechen(text.mid(anfang, ende - anfang), breite, textbreite, aus);
        anfang = ende;
        if (anfang < text.size()) {
            // CR LF is one line end; any other break character is one on its own.
            const bool crlf = text[anfang] == QLatin1Char('\r') && anfang + 1 < text.size() &&
                              text[anfang + 1] == QLatin1Char('\n');
            anfang += crlf ? 2 : 1;
        }
    } while (anfang < text.size());
    return aus;
}

void DruckeTextUmbrochen(float X, float Y, float Breite, QString text)
{
    if (!Zeichenziel)
        return;
    Zeichenflaeche* ziel = Zeichenziel;
    const float h = ziel->TextHeight(QStringLiteral("Äq"));
    const QStringList zeilen =
        TextUmbrechen(text, Breite, [ziel](const QString& s) { return ziel->TextWidth(s); });
    for (qsizetype k = 0; k < zeilen.size(); ++k)
        DruckeText(X, Y + float(k) * h, zeilen[k]);
}
