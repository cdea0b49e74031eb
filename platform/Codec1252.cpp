/*
 * Converts between QString and the bytes of Windows-1252 files. Decoding maps each byte through a
 * 256-entry table built at compile time, then turns "&#N;" forms back into characters. Encoding
 * writes each code point as its byte or, when no byte holds it, as "&#N;". The reader accepts only
 * forms the writer itself would produce, so other "&#" text survives a read unchanged.
 * ZeilenTrennen then splits the decoded text into lines.
 */
#include "platform/Codec1252.h"

#include <array>

namespace {
// Bytes 0x80-0x9F; the five bytes Windows-1252 leaves undefined map to the control
// character of the same number, so every byte survives a round trip.
constexpr char16_t obereSteuerzeichen[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, //
};

// Bytes below 0x80 and from 0xA0 on map to the code point of the same number; the 32 bytes between
// come from the table above.
constexpr std::array<char16_t, 256> dekodierTabelle()
{
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[b] = (b >= 0x80 && b < 0xA0) ? obereSteuerzeichen[b - 0x80] : char16_t(b);
    return t;
}
constexpr std::array<char16_t, 256> zeichenVonByte = dekodierTabelle();

// The byte for a code point, or -1 when Windows-1252 cannot hold it.
int byteVon(char32_t c)
{
    // Code points below 0x80 and from 0xA0 to 0xFF are their own byte; only the other code points
    // are looked for among the 32 table entries.
    if (c < 0x80 || (c >= 0xA0 && c < 0x100))
        return int(c);
    for (int i = 0; i < 32; ++i)
        if (obereSteuerzeichen[i] == c)
            return 0x80 + i;
    return -1;
}

// Writes the decimal digits without a locale or a temporary string: they are gathered lowest
// first, then appended in reverse. The do-loop writes "0" for zero, and twelve places hold the ten
// digits of any char32_t.
void zahlAnhaengen(QByteArray& aus, char32_t wert)
{
    char ziffern[12];
    int n = 0;
    do {
        ziffern[n++] = char('0' + wert % 10);
        wert /= 10;
    } while (wert != 0);
    while (n > 0)
        aus.append(ziffern[--n]);
}

// Reads "&#N;" at position i; the code point when it is one the writer produces:
// canonical decimal digits of a valid code point that Windows-1252 cannot hold.
bool entitaetLesen(const QString& text, qsizetype i, char32_t& zeichen, qsizetype& laenge)
{
    const qsizetype n = text.size();
    // i is at the '&', so the digits start two places on.
    qsizetype j = i + 2;
    char32_t wert = 0;
    const qsizetype anfang = j;
    // Reads at most eight digits, one more than allowed, so that an eighth digit fails the check
    // below instead of being cut off and misread as a seven-digit number; eight digits also keep
    // wert from overflowing.
    while (j < n && j - anfang < 8 && text[j] >= u'0' && text[j] <= u'9') {
        wert = wert * 10 + char32_t(text[j].unicode() - u'0');
        ++j;
    }
    const qsizetype ziffern = j - anfang;
    // Rejected: no digits, more than seven, no ';' after them, or a leading zero, so "&#0300;"
    // stays text.
    if (ziffern == 0 || ziffern > 7 || j >= n || text[j] != u';' || text[anfang] == u'0')
        return false;
    // Values beyond Unicode, surrogates, and code points that have a byte of their own stay text;
    // "&#65;" is not read as 'A'.
    if (wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF) || byteVon(wert) >= 0)
        return false;
    zeichen = wert;
    // laenge runs from the '&' through the ';'. For "&#1234;": the digits start at i+2, four are
    // read, the ';' is at i+6, so laenge = 7.
    laenge = j + 1 - i;
    return true;
}

// Returns the input itself when it holds no "&#"; otherwise it copies the text between accepted
// forms piece by piece.
QString entitaetenAufloesen(const QString& text)
{
    qsizetype start = text.indexOf(QLatin1String("&#"));
    if (start < 0)
        return text;
    QString aus;
    aus.reserve(text.size());
    qsizetype kopiertBis = 0;
    for (qsizetype i = start; i >= 0; i = text.indexOf(QLatin1String("&#"), i)) {
        char32_t zeichen;
        qsizetype laenge;
        // A rejected form skips only its '&', so the next search still finds a "&#" that starts
        // inside it, as in "&#&#300;".
        if (!entitaetLesen(text, i, zeichen, laenge)) {
            i += 1;
            continue;
        }
        aus.append(QStringView(text).mid(kopiertBis, i - kopiertBis));
        // A code point above U+FFFF needs a surrogate pair.
        if (QChar::requiresSurrogates(zeichen)) {
            aus.append(QChar(QChar::highSurrogate(zeichen)));
            aus.append(QChar(QChar::lowSurrogate(zeichen)));
        } else {
            aus.append(QChar(char16_t(zeichen)));
        }
        i += laenge;
        kopiertBis = i;
    }
    aus.append(QStringView(text).mid(kopiertBis));
    return aus;
}
}

QByteArray Windows1252Kodieren(const QString& text)
{
    QByteArray aus;
    // One byte per UTF-16 unit is the least the result takes; "&#N;" forms only make it longer.
    aus.reserve(text.size());
    Windows1252Anhaengen(aus, text);
    return aus;
}

void Windows1252Anhaengen(QByteArray& aus, QStringView text)
{
    const qsizetype n = text.size();
    const QChar* z = text.constData();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = z[i].unicode();
        if (c < 0x80) {
            aus.append(char(c));
            continue;
        }
        // A valid pair becomes one code point, so a character beyond U+FFFF is written as one
        // "&#N;", not two.
        if (QChar::isHighSurrogate(c) && i + 1 < n && z[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(z[i], z[i + 1]);
            ++i;
        } else if (QChar::isSurrogate(c)) {
            c = 0xFFFD; // a lone surrogate is no character
        }
        // U+FFFD has no byte, so a lone surrogate comes out as "&#65533;".
        const int b = byteVon(c);
        if (b >= 0) {
            aus.append(char(b));
        } else {
            aus.append("&#", 2);
            zahlAnhaengen(aus, c);
            aus.append(';');
        }
    }
}

QString Windows1252Dekodieren(const QByteArray& bytes)
{
    // Each byte gives exactly one UTF-16 unit before the forms are resolved, so the string is
    // sized once and filled in place.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* ziel = text.data();
    const auto* quelle = reinterpret_cast<const unsigned char*>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        ziel[i] = QChar(zeichenVonByte[quelle[i]]);
    // Most lines hold no "&#N;" form: a search for its first byte spares the slower search
    // for the form in the text.
    if (!bytes.contains('&'))
        return text;
    return entitaetenAufloesen(text);
}

QStringList ZeilenTrennen(const QString& text)
{
    QStringList zeilen;
    const qsizetype n = text.size();
    const QChar* z = text.constData();
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = z[i].unicode();
        if (c != u'\r' && c != u'\n')
            continue;
        zeilen.append(text.mid(anfang, i - anfang));
        // CR directly followed by LF is one line end: "a\r\nb\n" gives "a" and "b", while "a\n\nb"
        // gives "a", "" and "b".
        if (c == u'\r' && i + 1 < n && z[i + 1] == u'\n')
            ++i;
        anfang = i + 1;
    }
    // Text after the last line end becomes the last line; text that ends with a line end adds
    // nothing more, and empty text gives an empty list.
    if (anfang < n)
        zeilen.append(text.mid(anfang));
    return zeilen;
}
