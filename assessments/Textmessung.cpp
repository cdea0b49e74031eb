#include "assessments/Textmessung.h"

#include <QHash>
#include <QStringView>
#include <climits>
#include <cmath>
#include <vector>

#include "platform/steuerelemente/Textmesser.h"

namespace {
// A text's width is taken as the sum of its words' widths and its blanks; each distinct
// word is measured once, so a whole text costs linear time.
class Wortbreiten {
public:
    explicit Wortbreiten(const Textmesser& m) : messer_(m), leer_(m.Breite(QStringLiteral(" "))) {}
    double Leerzeichen() const { return leer_; }
    double operator()(QStringView wort)
    {
        if (wort.isEmpty())
            return 0;
        const QString schluessel = wort.toString();
        auto it = cache_.constFind(schluessel);
        if (it != cache_.constEnd())
            return *it;
        const double b = messer_.Breite(schluessel);
        cache_.insert(schluessel, b);
        return b;
    }

private:
    const Textmesser& messer_;
    double leer_;
    QHash<QString, double> cache_;
};

struct Wort {
    qsizetype anfang; // position in the whole text
    qsizetype laenge;
    double breite;
};

// Splits at every blank; two blanks give an empty word, a trailing blank an empty last word.
void WoerterLesen(const QString& text, qsizetype von, qsizetype bis, Wortbreiten& breiten, std::vector<Wort>& woerter)
{
    woerter.clear();
    qsizetype anfang = von;
    for (;;) {
        qsizetype leer = text.indexOf(QLatin1Char(' '), anfang);
        if (leer < 0 || leer >= bis)
            leer = bis;
        const QStringView wort = QStringView(text).mid(anfang, leer - anfang);
        woerter.push_back({anfang, leer - anfang, breiten(wort)});
        if (leer == bis)
            return;
        anfang = leer + 1;
    }
}

double GanzeTwips(double wert)
{
    return std::nearbyint(wert);
}
}

int32_t TextHoehe(const QString& Text, int32_t Breite)
{
    return TextHoehe(Text, Breite, AktuellerTextmesser());
}

int32_t TextHoehe(const QString& Text, int32_t Breite, const Textmesser& Messer)
{
    const double W = static_cast<double>(Breite) - 75;
    const double h = Messer.Zeilenhoehe();
    Wortbreiten breiten(Messer);
    const double b = breiten.Leerzeichen();
    std::vector<Wort> woerter;

    int64_t zeilen = 0;
    const qsizetype n = Text.size();
    qsizetype pos = 0;
    bool erster = true;
    while (erster || pos < n) {
        erster = false;
        // The next paragraph ends at a CR; the character after the CR is skipped.
        qsizetype bis = Text.indexOf(QLatin1Char('\r'), pos);
        qsizetype weiter;
        if (bis >= 0) {
            weiter = bis + 2;
            if (weiter >= n)
                ++zeilen; // the empty line after a closing line break
        } else {
            bis = n;
            weiter = n;
        }
        WoerterLesen(Text, pos, bis, breiten, woerter);
        pos = weiter;

        double ganz = b * static_cast<double>(woerter.size() - 1);
        for (const Wort& w : woerter)
            ganz += w.breite;
        if (GanzeTwips(ganz) <= W) {
            ++zeilen;
            continue;
        }

        // Wrap: each display line takes words while they fit together with their blank.
        const size_t letztes = woerter.size() - 1;
        size_t i = 0;
        double bisher = 0;     // width of the line's part that fits, blanks included
        bool amAnfang = true;  // no word fits on this display line yet
        bool abgebrochen = false;
        while (i < letztes) {
            const double mit = bisher + woerter[i].breite + b;
            if (mit <= W) {
                bisher = mit;
                amAnfang = false;
                ++i;
                continue;
            }
            ++zeilen;
            if (amAnfang) {
                // The first word and its blank are already too wide: the rest of the
                // paragraph is not counted.
                abgebrochen = true;
                break;
            }
            bisher = 0;
            amAnfang = true;
        }
        if (!abgebrochen)
            zeilen += bisher + woerter[letztes].breite <= W ? 1 : 2;
    }

    const double hoehe = GanzeTwips(static_cast<double>(zeilen) * h + 105);
    return hoehe >= static_cast<double>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(hoehe);
}

int TextPositionBeiPunkt(const QString& Text, double Breite, double x, double y)
{
    return TextPositionBeiPunkt(Text, Breite, x, y, AktuellerTextmesser());
}

int TextPositionBeiPunkt(const QString& Text, double Breite, double x, double y, const Textmesser& Messer)
{
    const double W = Breite - 30;
    Wortbreiten breiten(Messer);
    const double b = breiten.Leerzeichen();
    const double h = GanzeTwips(Messer.Zeilenhoehe());

    // The wanted display line only; the lines before it are counted, not kept.
    const double yGanz = GanzeTwips(y);
    int64_t zeile = 1;
    if (yGanz > 0 && h > 0)
        zeile = static_cast<int64_t>(std::floor(yGanz / h)) + 1;

    std::vector<Wort> woerter;
    std::vector<Wort> gesucht;
    int64_t nummer = 0;
    const qsizetype n = Text.size();
    qsizetype pos = 0;
    while (pos <= n && gesucht.empty()) {
        qsizetype bis = Text.indexOf(QStringLiteral("\r\n"), pos);
        if (bis < 0)
            bis = n;
        WoerterLesen(Text, pos, bis, breiten, woerter);
        double laufend = 0;
        for (size_t j = 0; j < woerter.size(); ++j) {
            laufend += woerter[j].breite + b;
            const bool neueZeile = j == 0 || laufend >= W;
            if (neueZeile) {
                if (j > 0)
                    laufend = b + woerter[j].breite;
                if (nummer == zeile)
                    break; // the wanted line is complete
                ++nummer;
            }
            if (nummer == zeile)
                gesucht.push_back(woerter[j]);
        }
        pos = bis + 2;
    }
    if (gesucht.empty())
        return static_cast<int>(n); // below the last line: the end of the text

    size_t i = 0;
    double laufend = b + gesucht[0].breite;
    while (x > laufend && i + 1 < gesucht.size()) {
        ++i;
        laufend += b + gesucht[i].breite;
    }
    if (x <= laufend)
        return static_cast<int>(gesucht[i].anfang);
    const Wort& letztes = gesucht.back();
    return static_cast<int>(letztes.anfang + letztes.laenge);
}
