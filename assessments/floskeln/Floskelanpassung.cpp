/*
 * Converts phrases between their stored general form and the form shown for a student. This covers
 * the first-name placeholder, a fixed table of masculine and feminine fragment pairs applied one
 * after another, and the two-character mark at the front.
 */
#include "assessments/floskeln/Floskelanpassung.h"

#include <array>
#include <utility>

namespace {
using Paar = std::pair<const char16_t*, const char16_t*>;
// Masculine (stored) and feminine (shown for a girl) fragments; the blanks belong to them.
const std::array<Paar, 18> Wortformen{{
    {u" er ", u" sie "},
    {u"Er ", u"Sie "},
    {u" sein ", u" ihr "},
    {u"Sein ", u"Ihr "},
    {u" seine ", u" ihre "},
    {u"Seine ", u"Ihre "},
    {u" seiner ", u" ihrer "},
    {u"Seiner ", u"Ihrer "},
    {u" seinen ", u" ihren "},
    {u"Seinen ", u"Ihren "},
    {u"ihm ", u"ihr "},
    {u"Ihm ", u"Ihr "},
    {u"ihn ", u"sie "},
    {u"Ihn ", u"Sie "},
    {u"ruhiger ", u"ruhige "},
    {u"loser ", u"lose "},
    {u"Sch\u00FCler ", u"Sch\u00FClerin "},
    {u"Sch\u00FCler.", u"Sch\u00FClerin."},
}};

const QString Platzhalter = QStringLiteral("*****");
}

// The search goes on after each match in the original text, so replaced text is never searched
// again; for example, replacing "aa" by "b" in "aaa" gives "ba".
QString TextErsetzen(const QString& Text, const QString& Suche, const QString& Ersatz)
{
    if (Suche.isEmpty())
        return Text;
    QString ergebnis;
    ergebnis.reserve(Text.size());
    qsizetype pos = 0;
    for (;;) {
        const qsizetype fund = Text.indexOf(Suche, pos, Qt::CaseSensitive);
        if (fund < 0)
            break;
        ergebnis += QStringView(Text).mid(pos, fund - pos);
        ergebnis += Ersatz;
        pos = fund + Suche.size();
    }
    ergebnis += QStringView(Text).mid(pos);
    return ergebnis;
}

QString WeiblichMachen(QString Text)
{
    // Each pair works on the result of the pairs before it, so the order of the table matters.
    for (const Paar& p : Wortformen)
        Text = TextErsetzen(Text, QString::fromUtf16(p.first), QString::fromUtf16(p.second));
    return Text;
}

QString MaennlichMachen(QString Text)
{
    for (const Paar& p : Wortformen)
        Text = TextErsetzen(Text, QString::fromUtf16(p.second), QString::fromUtf16(p.first));
    return Text;
}

QString FloskelZeigen(const QString& Gespeichert, const QString& Vorname, bool Maennlich)
{
    QString text = TextErsetzen(Gespeichert, Platzhalter, Vorname);
    if (!Maennlich)
        text = WeiblichMachen(text);
    // The mark and blank are dropped after the adaptation; a text of fewer than two characters
    // gives an empty one.
    return text.mid(2);
}

QString LeerzeichenAbschneiden(const QString& Text)
{
    qsizetype anfang = 0;
    qsizetype ende = Text.size();
    // Only the ' ' character is trimmed.
    while (anfang < ende && Text.at(anfang) == QLatin1Char(' '))
        ++anfang;
    while (ende > anfang && Text.at(ende - 1) == QLatin1Char(' '))
        --ende;
    return Text.mid(anfang, ende - anfang);
}

QString FloskelVerallgemeinern(const QString& Text, const QString& Vorname, bool Weiblich)
{
    // A name of blanks only would otherwise turn every blank into the placeholder.
    QString text = TextErsetzen(Text, LeerzeichenAbschneiden(Vorname), Platzhalter);
    if (Weiblich)
        text = MaennlichMachen(text);
    return text;
}

QString FloskelSpeicherform(const QString& Bisher, const QString& Allgemein, bool Neu)
{
    // For example, Bisher "+ alt" with Allgemein "neu" gives "+ neu", and Bisher "x" gives "o
    // neu".
    if (Neu || Bisher.size() < 2)
        return QStringLiteral("o ") + Allgemein;
    return Bisher.left(2) + Allgemein;
}
