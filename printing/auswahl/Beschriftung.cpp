/*
 * Breaks a caption into lines that fit a width and draws them. BeschriftungUmbrechen takes the
 * measuring function from its caller, so it needs no painter. It walks the text in alternating
 * runs of blanks and words and adds each run to the current line or starts a new one.
 * BeschriftungZeichnen measures with the painter's font and stacks the lines one line spacing
 * apart.
 */
#include "printing/auswahl/Beschriftung.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {
// Blank runs this long were laid out to fill the rest of their line.
constexpr qsizetype LangeFolge = 5;
}

QStringList BeschriftungUmbrechen(const QString& text, double breite,
                                  const std::function<double(const QString&)>& textbreite)
{
    QStringList zeilen;
    // A caption that fits is returned as one line with all its blanks, long runs included.
    if (textbreite(text) <= breite)
        return {text};
    QString zeile;
    const auto umbrechen = [&] {
        zeilen << zeile;
        zeile.clear();
    };
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] == QLatin1Char(' ')) {
            qsizetype ende = i;
            while (ende < text.size() && text[ende] == QLatin1Char(' '))
                ++ende;
            // The long run is dropped. It ends a line that has text; at the start of a line it
            // just vanishes.
            if (ende - i >= LangeFolge) {
                if (!zeile.isEmpty())
                    umbrechen();
                i = ende;
                continue;
            }
            // Blanks one by one while they fit; the first that does not ends the line.
            for (; i < ende; ++i) {
                if (textbreite(zeile + QLatin1Char(' ')) > breite) {
                    umbrechen();
                    break;
                }
                zeile += QLatin1Char(' ');
            }
            // Blanks of the run left over after a break are skipped, so the next line never starts
            // with them.
            i = ende;
            continue;
        }
        qsizetype ende = i;
        while (ende < text.size() && text[ende] != QLatin1Char(' '))
            ++ende;
        const QString wort = text.mid(i, ende - i);
        // A word on an empty line is kept even when it alone is wider than breite.
        if (!zeile.isEmpty() && textbreite(zeile + wort) > breite)
            umbrechen();
        zeile += wort;
        i = ende;
    }
    // Makes sure there is at least one line, for example when the text is only one long run of
    // blanks.
    if (!zeile.isEmpty() || zeilen.isEmpty())
        zeilen << zeile;
    return zeilen;
}

QRect BeschriftungZeichnen(QPainter& p, const QRect& rechteck, const QString& text, bool mittig)
{
    const QFontMetricsF fm(p.font());
    const QStringList zeilen =
        BeschriftungUmbrechen(text, rechteck.width(), [&fm](const QString& s) { return fm.horizontalAdvance(s); });
    const double hoehe = fm.lineSpacing() * zeilen.size();
    // Example: a rectangle 40 high and two lines of spacing 16 put the block's top 4 below the
    // rectangle's top.
    const double oben = rechteck.top() + (mittig ? (rechteck.height() - hoehe) / 2 : 0);
    double y = oben;
    for (const QString& z : zeilen) {
        // drawText takes the baseline, so the ascent is added to the line's top.
        p.drawText(QPointF(rechteck.left(), y + fm.ascent()), z);
        y += fm.lineSpacing();
    }
    return QRectF(rechteck.left(), oben, rechteck.width(), hoehe).toAlignedRect();
}
