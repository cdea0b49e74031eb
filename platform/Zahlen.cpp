#include "platform/Zahlen.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace {
QString dezimalTrenner()
{
    return QLocale().decimalPoint();
}

// Puts the locale's separator and minus sign into a number written by the C library.
QString lokalisieren(const char* anfang, const char* ende)
{
    QString text = QString::fromLatin1(anfang, ende - anfang);
    text.replace(QLatin1Char('.'), dezimalTrenner());
    if (text.startsWith(QLatin1Char('-')))
        text.replace(0, 1, QLocale().negativeSign());
    return text;
}

// The one set of number texts the program accepts: optional blanks, an optional sign,
// digits with at most one "," or "." as decimal separator, at least one digit.
// No group separators, no exponent, no "nan" or "inf".
template <typename T>
bool zahlLesen(const QString& text, T& wert)
{
    qsizetype a = 0;
    qsizetype e = text.size();
    while (a < e && text[a] == u' ')
        ++a;
    while (e > a && text[e - 1] == u' ')
        --e;
    std::string ascii;
    ascii.reserve(size_t(e - a));
    bool minus = false;
    if (a < e && (text[a] == u'-' || text[a] == u'+')) {
        minus = text[a] == u'-';
        ++a;
    }
    bool trenner = false;
    bool ziffer = false;
    for (qsizetype i = a; i < e; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            ascii.push_back(char(c));
            ziffer = true;
        } else if ((c == u',' || c == u'.') && !trenner) {
            ascii.push_back('.');
            trenner = true;
        } else {
            return false;
        }
    }
    if (!ziffer)
        return false;
    T ergebnis{};
    const auto [ende, fehler] =
        std::from_chars(ascii.data(), ascii.data() + ascii.size(), ergebnis, std::chars_format::fixed);
    if (fehler != std::errc() || ende != ascii.data() + ascii.size())
        return false;
    wert = minus ? -ergebnis : ergebnis;
    return true;
}

int32_t saettigen(double wert)
{
    if (std::isnan(wert))
        return 0;
    if (wert >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (wert <= double(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return int32_t(wert);
}
}

QString SingleText(float wert)
{
    if (wert == 0.0f)
        return QStringLiteral("0"); // also -0
    char puffer[128];
    const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed);
    if (fehler != std::errc())
        return QString();
    return lokalisieren(puffer, ende);
}

bool SingleLesen(const QString& text, float& wert)
{
    return zahlLesen(text, wert);
}

bool DoubleLesen(const QString& text, double& wert)
{
    return zahlLesen(text, wert);
}

QString WahrheitText(bool wert)
{
    if (QLocale().language() == QLocale::German)
        return wert ? QStringLiteral("Wahr") : QStringLiteral("Falsch");
    return wert ? QStringLiteral("True") : QStringLiteral("False");
}

bool WahrheitWert(const QString& text)
{
    const QString gross = text.toUpper();
    return gross == QLatin1String("WAHR") || gross == QLatin1String("TRUE");
}

int32_t RundenGerade(double wert)
{
    return saettigen(std::nearbyint(wert)); // the default rounding mode: half to even
}

double RundenKaufmaennisch(double wert, int stellen)
{
    if (!std::isfinite(wert) || stellen < 0 || stellen > 15)
        return wert;
    // Round the decimal form of 15 significant digits, as the number is shown, not the
    // binary one: 0.15 (binary 0.1499999...) gives 0.2 at one place.
    char puffer[40];
    std::snprintf(puffer, sizeof puffer, "%.14e", std::fabs(wert));
    const int exponent = std::atoi(puffer + 17);
    const char ziffern[15] = {puffer[0], puffer[2], puffer[3], puffer[4], puffer[5], puffer[6], puffer[7], puffer[8],
                              puffer[9], puffer[10], puffer[11], puffer[12], puffer[13], puffer[14], puffer[15]};
    const int behalten = exponent + stellen + 1; // digits left of the rounding position
    if (behalten >= 15)
        return wert;
    if (behalten < 0)
        return 0.0;
    long long ganz = 0;
    for (int i = 0; i < behalten; ++i)
        ganz = ganz * 10 + (ziffern[i] - '0');
    if (ziffern[behalten] >= '5')
        ++ganz;
    // One division by an exact power of ten gives the double nearest to the decimal result.
    const double ergebnis = double(ganz) / std::pow(10.0, stellen);
    return wert < 0 ? -ergebnis : ergebnis;
}

int32_t Int(double wert)
{
    return saettigen(std::floor(wert));
}

QString FormatZahl(double wert, const QString& format)
{
    const qsizetype punkt = format.indexOf(QLatin1Char('.'));
    const int stellen = punkt < 0 ? 0 : int(format.size() - punkt - 1);
    double gerundet = RundenKaufmaennisch(wert, stellen);
    if (gerundet == 0.0)
        gerundet = 0.0; // no "-0,0"
    char puffer[400];
    const int laenge = std::snprintf(puffer, sizeof puffer, "%.*f", stellen, gerundet);
    if (laenge < 0 || laenge >= int(sizeof puffer))
        return QString();
    return lokalisieren(puffer, puffer + laenge);
}
