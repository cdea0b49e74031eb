// Row heights and caret positions of wrapped texts, measured with a fixed-width fake and
// with the real design font.
#include <QFontMetricsF>
#include <QStringList>

#include <gtest/gtest.h>

#include "Messhilfe.h"
#include "assessments/Textmessung.h"
#include "platform/Schrift.h"

namespace {
// The shared fake gives 100 twips per character and 200 twips per line.
const Festbreitenmesser Fest;
// Usable width W = 1000 twips: ten characters.
constexpr int Spalte = 1075;
// Box width for TextPositionBeiPunkt; at 100 twips per character, ten characters fit in it.
constexpr double Kasten = 1030;

// Turns a height back into a line count by taking off 105 twips and dividing by the 200-twip line;
// e.g. 305 gives (305 - 105) / 200 = 1.
int Zeilen(int hoehe)
{
    return (hoehe - 105) / 200;
}

TEST(TextHoehe, ZaehltUmbrocheneZeilenNachDenRegeln)
{
    struct Fall {
        const char* name;
        QString text;
        int zeilen;
    };
    const QString a10(10, QLatin1Char('a'));
    // A trailing CRLF starts a counted empty line, and a lone CR breaks too, so 2000 CRLFs give
    // 2001 lines.
    const std::vector<Fall> faelle{
        {"leer", "", 1},
        {"genauW", a10, 1},
        {"einZeichenZuBreit", a10 + "a", 2},
        {"abschliessenderUmbruch", "abc\r\n", 2},
        {"ohneAbschliessendenUmbruch", "abc", 1},
        {"LeerzeileDazwischen", "abc\r\n\r\ndef", 3},
        {"zweiZeilenMitRest", "aaaa bbbb cccc", 2},
        {"dreiZeilen", "aaaa bbbbbbbb cc", 3},
        {"erstesWortMitLeerzeichenZuBreit", a10 + "a bb cc dd ee ff gg hh", 1},
        {"erstesWortGenauMitLeerzeichenZuBreit", a10 + " b", 1},
        {"zuBreiterRestZaehltZwei", "aa " + QString(12, QLatin1Char('b')), 2},
        {"CRohneLF", "ab\rcd", 2},
        {"nurUmbrueche", QStringLiteral("\r\n").repeated(2000), 2001},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Zeilen(TextHoehe(f.text, Spalte, Fest)), f.zeilen) << f.name;
    // Even an empty text gets one line: 200 + 105 = 305 twips.
    EXPECT_EQ(TextHoehe(QString(), Spalte, Fest), 305);
}

TEST(TextHoehe, SehrLangeTexteOhneUeberlauf)
{
    const QString wort(10000, QLatin1Char('x'));
    // One word ten times as long as a line still counts as two lines.
    EXPECT_EQ(Zeilen(TextHoehe(wort, Spalte, Fest)), 2);
    QString lang;
    // 100000 characters in all, to check that large counts do not overflow.
    for (int i = 0; i < 20000; ++i)
        lang += QStringLiteral("abcd ");
    // 20000 words of 4 characters: two words per line.
    EXPECT_EQ(Zeilen(TextHoehe(lang, Spalte, Fest)), 10000);
}

TEST(TextPositionBeiPunkt, FindetDieStelleUnterDemPunkt)
{
    struct Fall {
        const char* name;
        QString text;
        double x, y;
        int position;
    };
    // Characters 0 to 4 are "ab cd", CRLF takes 5 and 6, "ef" is 7 and 8, and the end is position
    // 9.
    const QString t = QStringLiteral("ab cd\r\nef");
    // With 200-twip lines, y 200 lies in line two; a y above the text counts as line one, and one
    // below the last line gives the end of the text.
    const std::vector<Fall> faelle{
        {"linksVomErstenWort", t, 0, 0, 0},
        {"ueberZweitemWort", t, 350, 10, 3},
        {"rechtsVomLetztenWortVorUmbruch", t, 700, 10, 5},
        {"zweiteZeile", t, 50, 200, 7},
        {"zweiteZeileRechts", t, 999, 250, 9},
        {"unterDerLetztenZeile", t, 0, 400, 9},
        {"oberhalbIstZeileEins", t, 350, -80, 3},
        {"leererText", "", 500, 0, 0},
        {"leererTextUnten", "", 0, 900, 0},
        {"umbruchInnerhalbAbsatz", "aaaa bbbb cccc", 0, 200, 5},
        {"dritteZeile", "aaaa bbbb cccc", 0, 400, 10},
        {"zeileEndetVorLeerzeichen", "aaaa bbbb cccc", 900, 200, 9},
        {"breitesErstesWortOhneLeerzeile", QString(12, QLatin1Char('a')) + " b", 0, 200, 13},
        {"breitesErstesWort", QString(12, QLatin1Char('a')), 0, 200, 12},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(TextPositionBeiPunkt(f.text, Kasten, f.x, f.y, Fest), f.position) << f.name;
}

TEST(TextPositionBeiPunkt, OhneGrenzeFuerZeilenUndWoerter)
{
    QString text;
    // 3000 lines of four characters, 12000 characters in all.
    for (int i = 0; i < 3000; ++i)
        text += QStringLiteral("ab\r\n");
    // Line 2501 begins at 2500 * 4.
    EXPECT_EQ(TextPositionBeiPunkt(text, Kasten, 0, 2500 * 200 + 10, Fest), 10000);
}

TEST(Schriftmesser, SummierteWortbreitenTreffenDieDirekteMessung)
{
    // Checks the real measurer against QFontMetricsF on the design font, both scaled by 15.
    const Schriftmesser messer;
    const QFontMetricsF metrik(Entwurfsschrift());
    EXPECT_DOUBLE_EQ(messer.Zeilenhoehe(), metrik.height() * 15);
    // The line height has to exceed the bounding box of an umlaut plus a descender, with 1 twip to
    // spare.
    EXPECT_GT(messer.Zeilenhoehe(), metrik.boundingRect(QStringLiteral("Äq")).height() * 15 - 1);
    const QStringList texte{QStringLiteral("Anna arbeitet im Unterricht stets aufmerksam und zuverlässig mit."),
                            QStringLiteral("Sie zeigt große Freude am Lesen; ihre Aufsätze sind fantasievoll."),
                            QStringLiteral("WWW iii MMM lll ÄÖÜ äöü ß 12345 ,.;:!?")};
    for (const QString& t : texte) {
        // Words measured one by one plus one space width per space must come within 15 twips of
        // the whole line measured at once.
        double summe = messer.Breite(QStringLiteral(" ")) * static_cast<double>(t.count(QLatin1Char(' ')));
        for (const QString& w : t.split(QLatin1Char(' ')))
            summe += messer.Breite(w);
        EXPECT_NEAR(summe, messer.Breite(t), 15) << t.toStdString();
    }
}

TEST(Schriftmesser, TextHoeheWaechstMitDerSchmalerenSpalte)
{
    const Schriftmesser messer;
    const QString t = QStringLiteral("Paul beteiligt sich rege am Unterricht und arbeitet sorgfältig mit.");
    const int breit = TextHoehe(t, 20000, messer);
    const int schmal = TextHoehe(t, 1500, messer);
    // At 20000 twips the sentence fits one line, so the height is one line plus the same 105 twips
    // as with the fake.
    EXPECT_EQ(breit, qRound(messer.Zeilenhoehe() + 105));
    EXPECT_GT(schmal, breit);
}
}
