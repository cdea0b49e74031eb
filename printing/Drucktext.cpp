#include "printing/Drucktext.h"

#include <QPageLayout>
#include <QPrinter>

#include "platform/Drucker.h"
#include "printing/Zeichenziel.h"

#include <vector>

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

// The first blank-ended prefix of zeile (from "von" on, ends in enden) wider than the
// width, or enden.size() when none is. Measuring every prefix in turn would shape a long
// paragraph's text many times over; the sum of the pieces' widths says where the answer
// lies, and the exact widths of the neighbouring prefixes confirm it (prefix widths grow
// with every piece, so confirming both sides gives what the scan would find).
qsizetype ErsteZuBreite(const QString& zeile, const std::vector<qsizetype>& enden, qsizetype von,
                        const std::vector<float>& stuecke, float breite,
                        const std::function<float(const QString&)>& textbreite)
{
    const qsizetype n = static_cast<qsizetype>(enden.size());
    const qsizetype anfang = von == 0 ? 0 : enden[von - 1];
    const auto zuBreit = [&](qsizetype j) { return textbreite(zeile.mid(anfang, enden[j] - anfang)) > breite; };
    qsizetype j = von;
    double summe = 0;
    while (j < n && summe + stuecke[j] <= breite)
        summe += stuecke[j++];
    if (j < n && !zuBreit(j)) {
        do
            ++j;
        while (j < n && !zuBreit(j));
        return j;
    }
    while (j > von && zuBreit(j - 1))
        --j;
    return j;
}

// Appends the lines of one paragraph.
void AbsatzUmbrechen(const QString& absatz, float breite,
                     const std::function<float(const QString&)>& textbreite, QStringList& aus)
{
    if (textbreite(absatz) <= breite) {
        aus << absatz;
        return;
    }
    // Break points: the character counts up to and including each blank.
    std::vector<qsizetype> enden;
    for (qsizetype i = 0; i < absatz.size(); ++i)
        if (absatz[i] == QLatin1Char(' '))
            enden.push_back(i + 1);
    std::vector<float> stuecke(enden.size());
    for (size_t j = 0; j < enden.size(); ++j) {
        const qsizetype a = j == 0 ? 0 : enden[j - 1];
        stuecke[j] = textbreite(absatz.mid(a, enden[j] - a));
    }
    qsizetype von = 0; // the first break point after the start of the current line
    for (;;) {
        const qsizetype anfang = von == 0 ? 0 : enden[von - 1];
        const qsizetype n = static_cast<qsizetype>(enden.size());
        if (von == n) {
            aus << absatz.mid(anfang);
            return;
        }
        const qsizetype j = ErsteZuBreite(absatz, enden, von, stuecke, breite, textbreite);
        if (j == n) {
            // Every break point fits: the line ends at the last one only when the whole
            // rest is too wide, and the rest then follows on a line of its own.
            const QString rest = absatz.mid(anfang);
            if (textbreite(rest) > breite) {
                aus << absatz.mid(anfang, enden[n - 1] - anfang);
                aus << absatz.mid(enden[n - 1]);
            } else {
                aus << rest;
            }
            return;
        }
        // The line ends at the last break point that fits; a first word too wide stands
        // alone and runs over.
        von = j == von ? j + 1 : j;
        const qsizetype ende = enden[von - 1];
        aus << absatz.mid(anfang, ende - anfang);
        if (ende == absatz.size())
            return;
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
