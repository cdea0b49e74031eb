/*
 * Builds the text of an export file. formatFuer picks a Format from the export kind and the filter
 * index: head, cell and row separators, and the end. Exporttext then walks the rows, escaping each
 * cell either as HTML or as a CSV field. A null csvTrenner marks HTML, and that is how the cell
 * lambda chooses between the two. The head and the end are each followed by CR LF, and so is every
 * row but the last.
 */
#include "printing/export/Exporttext.h"

#include "platform/Codec1252.h"

namespace {
struct Format {
    QString kopf;
    QString zellentrenner;
    QString zeilentrenner;
    QString ende;
    QChar csvTrenner; // null for HTML
};

const QString CRLF = QStringLiteral("\r\n");

// Replaces &, <, > and " with entities and copies every other character, so "a<b" becomes
// "a&lt;b". The extra 8 in the reserve only covers small growth.
QString htmlText(const QString& text)
{
    QString aus;
    aus.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': aus += QLatin1String("&amp;"); break;
        case '<': aus += QLatin1String("&lt;"); break;
        case '>': aus += QLatin1String("&gt;"); break;
        case '"': aus += QLatin1String("&quot;"); break;
        default: aus += c; break;
        }
    }
    return aus;
}

// Judged on what the file will hold: the codec writes a character beyond Windows-1252
// as "&#N;", whose ';' is the first format's separator.
bool csvQuoten(const QString& text, QChar trenner)
{
    // A separator, quote, CR or LF decides at once. Only when none is found and some character is
    // at 0x80 or above is the whole text encoded, to test whether the written bytes hold the
    // separator.
    bool kodiert = false;
    for (const QChar c : text) {
        if (c == trenner || c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return true;
        kodiert |= c.unicode() >= 0x80;
    }
    // With ';' a cell whose character the codec writes as a numeric reference gets quoted. With
    // TAB or ',' the same cell stays bare.
    return kodiert && Windows1252Kodieren(text).contains(char(trenner.unicode()));
}

void csvAnhaengen(QString& aus, const QString& text, QChar trenner)
{
    if (!csvQuoten(text, trenner)) {
        aus += text;
        return;
    }
    aus += QLatin1Char('"');
    // Inner quotes are doubled inside the surrounding pair, so a"b is written as "a""b".
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            aus += QLatin1Char('"');
        aus += c;
    }
    aus += QLatin1Char('"');
}

Format formatFuer(Exportart art, const QString& titel, int filterIndex)
{
    const QString htmlTitel = htmlText(titel);
    // Assessments ignore the filter index and always get the HTML table with a Name/Beurteilung
    // header row.
    if (art == Exportart::Beurteilungen)
        return {QStringLiteral("<body><p>") + htmlTitel +
                    QStringLiteral("</p><table BORDER><tr><td>Name</td><td>Beurteilung</td></tr><tr><td>"),
                QStringLiteral("</td><td>"), QStringLiteral("</td></tr><tr><td>"),
                QStringLiteral("</td></tr></table></body>"), QChar()};
    // Index 2 is TAB, 3 is comma and 4 is HTML. CSV formats have an empty row separator, because
    // each cell is already followed by the separator and the rows are split by CR LF alone.
    switch (filterIndex) {
    case 2:
    case 3: {
        const QChar trenner = filterIndex == 2 ? QLatin1Char('\t') : QLatin1Char(',');
        QString kopf;
        csvAnhaengen(kopf, titel, trenner);
        // The head is the title as one CSV field plus CR LF. Exporttext appends one more CR LF, so
        // an empty line follows the title.
        return {kopf + CRLF, QString(trenner), QString(), CRLF, trenner};
    }
    case 4:
        return {QStringLiteral("<body><p>") + htmlTitel + QStringLiteral("</p><table BORDER><tr><td>"),
                QStringLiteral("</td><td>"), QStringLiteral("</td></tr><tr><td>"),
                QStringLiteral("</td></tr></table></body>"), QChar()};
    default: {
        // The dialog reports 1 to 4; anything else is the first format.
        QString kopf;
        csvAnhaengen(kopf, titel, QLatin1Char(';'));
        return {kopf + CRLF, QStringLiteral(";"), QString(), CRLF, QLatin1Char(';')};
    }
    }
}
}

QString Exporttext(Exportart art, const QString& titel, const QList<QStringList>& zeilen, int filterIndex)
{
    const Format f = formatFuer(art, titel, filterIndex);
    // Estimates the size as each cell plus a separator plus 2 spare characters, plus the head and
    // the end. It is only a reserve, so a low guess costs nothing but reallocations.
    qsizetype groesse = f.kopf.size() + f.ende.size() + 4;
    for (const QStringList& zeile : zeilen)
        for (const QString& zelle : zeile)
            groesse += zelle.size() + f.zellentrenner.size() + 2;
    QString aus;
    aus.reserve(groesse + zeilen.size() * (f.zeilentrenner.size() + 2));

    const auto zelle = [&](const QString& text) {
        if (f.csvTrenner.isNull())
            aus += htmlText(text);
        else
            csvAnhaengen(aus, text, f.csvTrenner);
    };

    aus += f.kopf;
    aus += CRLF;
    for (qsizetype z = 0; z < zeilen.size(); ++z) {
        const QStringList& zellen = zeilen[z];
        // Assessment rows write exactly two cells, with value() giving an empty string for a
        // missing one. List rows write every cell followed by the separator, so cells a and b with
        // ';' become "a;b;".
        if (art == Exportart::Beurteilungen) {
            zelle(zellen.value(0));
            aus += f.zellentrenner;
            zelle(zellen.value(1));
        } else {
            for (const QString& text : zellen) {
                zelle(text);
                aus += f.zellentrenner;
            }
        }
        // Separators go only between rows. With ';', rows [a] and [b] give "a;" CR LF "b;", then
        // the end's CR LF and the final CR LF.
        if (z + 1 < zeilen.size()) {
            aus += f.zeilentrenner;
            aus += CRLF;
        }
    }
    aus += f.ende;
    aus += CRLF;
    return aus;
}
