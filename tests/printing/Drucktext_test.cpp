/*
 * Tests the text helpers used when printing. Line wrapping by TextUmbrechen is checked against a
 * table of fixed cases and, with a real font, against Schrittweise, a literal step-by-step version
 * of the same break rule. Font sizes are checked to scale on the preview target only, and
 * DruckeText and DruckeTextUmbrochen are checked to place text one tenth of a unit low, with
 * wrapped lines one "Äq" height apart. ZielWechsel saves the global drawing targets and puts them
 * back, so a test that repoints them leaves them as it found them.
 */
#include <QImage>
#include <QStringList>

#include <gtest/gtest.h>

#include "common/Aufzeichnungsflaeche.h"
#include "printing/Drucktext.h"
#include "printing/MalerFlaeche.h"

namespace {
// One unit per character.
float Zeichen(const QString& s)
{
    // Width is the character count, so "aaa bbb" fits a width of 7 exactly but not 6.9.
    return float(s.size());
}

// name labels a failing case in the output; zeilen is the expected list of lines in order.
struct Umbruchfall {
    const char* name;
    QString text;
    float breite;
    QStringList zeilen;
};

// Points Zeichenziel (and the printer) at test surfaces and puts them back.
struct ZielWechsel {
    // The old targets are captured when the object is made and restored in the destructor, so they
    // come back even when an assertion leaves the test early.
    Zeichenflaeche* altZiel = Zeichenziel;
    Zeichenflaeche* altDrucker = DruckerFlaeche;
    Zeichenflaeche* altVorschau = VorschauFlaeche;
    ~ZielWechsel()
    {
        Zeichenziel = altZiel;
        DruckerFlaeche = altDrucker;
        VorschauFlaeche = altVorschau;
    }
};
}

TEST(Drucktext, UmbruchNachDerLetztenPassendenLuecke)
{
    const QString crlf = QStringLiteral("\r\n");
    const std::vector<Umbruchfall> faelle = {
        {"passt", "aaa bbb", 7, {"aaa bbb"}},
        {"knapp zu breit", "aaa bbb", 6.9f, {"aaa ", "bbb"}},
        {"drei Woerter", "aaa bbb ccc", 9, {"aaa bbb ", "ccc"}},
        {"breites Wort allein", "ab verylongword cd", 5, {"ab ", "verylongword ", "cd"}},
        {"breites erstes Wort", "verylongword cd ef", 5, {"verylongword ", "cd ef"}},
        {"Luecke zaehlt mit", "aaa bbbb cc", 8, {"aaa ", "bbbb cc"}},
        {"letztes Wort ohne Luecke", "aaa bbbb", 8, {"aaa bbbb"}},
        {"Leerzeile", "eins" + crlf + crlf + "zwei", 20, {"eins", "", "zwei"}},
        {"Zeilenende am Schluss", "eins" + crlf, 20, {"eins"}},
        {"leerer Text", "", 20, {""}},
        {"einzelnes CR", "eins\rzwei", 20, {"eins", "zwei"}},
        {"einzelnes LF", "eins\nzwei", 20, {"eins", "zwei"}},
        {"LF LF", "eins\n\nzwei\n", 20, {"eins", "", "zwei"}},
        {"U+2028", QStringLiteral("eins\u2028zwei"), 20, {"eins", "zwei"}},
        {"U+2029", QStringLiteral("eins\u2029zwei"), 20, {"eins", "zwei"}},
        {"Absatz umbrochen", "aaa bbb" + crlf + "c", 5, {"aaa ", "bbb", "c"}},
    };
    for (const Umbruchfall& f : faelle)
        EXPECT_EQ(TextUmbrechen(f.text, f.breite, Zeichen), f.zeilen) << f.name;
}

// The break rule taken literally: every blank-ended prefix measured in turn.
QStringList Schrittweise(QString zeile, float breite, const std::function<float(const QString&)>& textbreite)
{
    // A line that fits as a whole is returned without looking at its blanks.
    if (textbreite(zeile) <= breite)
        return {zeile};
    QStringList aus;
    // b is the index just past the last blank whose prefix fitted; 0 means no prefix has fitted
    // yet on this line.
    qsizetype b = 0;
    for (;;) {
        const qsizetype leer = zeile.indexOf(QLatin1Char(' '), b);
        // No blanks are left. If a prefix fitted earlier and the whole rest is still too wide, the
        // rest is split at b. The last word stays on its own line even when it is wider than
        // breite.
        if (leer < 0) {
            if (b > 0 && textbreite(zeile) > breite) {
                aus << zeile.left(b);
                zeile = zeile.mid(b);
            }
            return aus << zeile;
        }
        // The prefix through this blank is too wide, so the line is cut at the last fitting
        // prefix. If none fitted, the cut goes right after this blank, which leaves an over-wide
        // first word alone with its blank.
        if (textbreite(zeile.left(leer + 1)) > breite) {
            aus << zeile.left(b == 0 ? leer + 1 : b);
            zeile = zeile.mid(b == 0 ? leer + 1 : b);
            b = 0;
            // Text that ended in the blank just cut leaves nothing behind, so no empty last line
            // is added.
            if (zeile.isEmpty())
                return aus;
        } else {
            b = leer + 1;
        }
    }
}

// With a real font the lines are those of measuring every prefix in turn, also where a
// prefix is within a hair of the width, blanks come in runs or a word is too wide.
TEST(Drucktext, UmbruchWieSchrittweiseGemessenMitEchterSchrift)
{
    QImage seite(100, 100, QImage::Format_ARGB32_Premultiplied);
    // A printer-kind surface painting onto a small image, with widths measured in centimetres from
    // real font metrics.
    MalerFlaeche f(Zeichenart::Drucker, &seite, 600, 600, QSizeF(4724, 6780), 0);
    f.SetScaleMode(Skalenmodus::Zentimeter);
    f.SetFontName(QStringLiteral("Times New Roman"));
    f.SetFontSize(10);
    const auto breite = [&f](const QString& t) { return f.TextWidth(t); };
    // The empty word makes runs of two blanks when the words are joined; the long compound is
    // wider than most of the chosen widths.
    const QStringList woerter = {"Der", "Schüler", "arbeitet", "im", "Unterricht", "sehr", "aufmerksam", "mit,",
                                 "und", "Hausaufgabenheftführungsverantwortlichkeit", "T.", "Wörter", "", "ff"};
    // A fixed seed with a wrapping linear congruential step gives the same 300 texts on every run.
    // naechste(n) takes the bits from 16 upward, modulo n.
    quint32 zufall = 12345;
    const auto naechste = [&zufall](quint32 n) {
        zufall = zufall * 1103515245u + 12345u;
        return (zufall >> 16) % n;
    };
    int gebrochen = 0;
    for (int fall = 0; fall < 300; ++fall) {
        QStringList teile;
        const int anzahl = 1 + int(naechste(40));
        for (int w = 0; w < anzahl; ++w)
            teile << woerter[int(naechste(quint32(woerter.size())))];
        QString text = teile.join(QLatin1Char(' '));
        if (naechste(4) == 0)
            text += QLatin1Char(' ');
        // Widths run from 0.5 to 12.49 cm in steps of 0.01. In half the cases the width is then
        // set to exactly the width of a prefix ending in a blank, or 1e-4 below it, to test the
        // fit boundary (width <= breite).
        float b = 0.5f + float(naechste(1200)) / 100;
        // Now and then exactly the width of a prefix, or a hair below it.
        if (const qsizetype leer = text.indexOf(QLatin1Char(' '), qsizetype(naechste(quint32(text.size() + 1))));
            leer >= 0 && naechste(2) == 0)
            b = breite(text.left(leer + 1)) - (naechste(2) == 0 ? 0 : 1e-4f);
        const QStringList erwartet = Schrittweise(text, b, breite);
        gebrochen += erwartet.size() > 1;
        EXPECT_EQ(TextUmbrechen(text, b, breite), erwartet) << text.toStdString() << " / " << b;
    }
    // More than half the cases must wrap, so the comparison is not carried mostly by texts that
    // fit on one line.
    EXPECT_GT(gebrochen, 150);
}

TEST(Drucktext, SchriftgroesseNurAufDerVorschauSkaliert)
{
    ZielWechsel w;
    Aufzeichnungsflaeche drucker(Zeichenart::Drucker, 11906, 16838);
    drucker.aussenbreite = 11906;
    Aufzeichnungsflaeche vorschau(Zeichenart::Vorschau, 5953, 8419);
    vorschau.aussenbreite = 5953;
    Aufzeichnungsflaeche bild(Zeichenart::Bildschirm, 3000, 2000);
    bild.aussenbreite = 3000;
    DruckerFlaeche = &drucker;
    VorschauFlaeche = &vorschau;

    // The size scales by the preview width over the page width: 10 × 5953 / 11906 = 5.
    EXPECT_FLOAT_EQ(VorschauSchriftgroesse(10, 5953, 11906), 5);
    // Only the preview target gets the scaled size; the printer and the screen keep 10.
    for (auto [ziel, erwartet] : {std::pair<Zeichenflaeche*, float>{&vorschau, 5}, {&drucker, 10}, {&bild, 10}}) {
        Zeichenziel = ziel;
        DruckSchriftgroesse(10);
        EXPECT_FLOAT_EQ(ziel->FontSize(), erwartet);
    }
    // With no target set, the call must return without touching any surface.
    Zeichenziel = nullptr;
    DruckSchriftgroesse(12); // no target: nothing happens
}

TEST(Drucktext, TextOberkanteEinZehntelTiefer)
{
    ZielWechsel w;
    Aufzeichnungsflaeche seite(Zeichenart::Drucker, 11906, 16838);
    seite.SetScaleMode(Skalenmodus::Zentimeter);
    Zeichenziel = &seite;
    // The recorded entry keeps x but has its top 0.1 units below the y given: 3 becomes 3.1.
    DruckeText(2, 3, QStringLiteral("Mathematik"));
    ASSERT_EQ(seite.eintraege.size(), 1u);
    EXPECT_FLOAT_EQ(seite.eintraege[0].x1, 2);
    EXPECT_FLOAT_EQ(seite.eintraege[0].y1, 3.1f);

    // Lines of a wrapped block follow each other by the height of "Äq".
    seite.eintraege.clear();
    // h is the line pitch of wrapped text, and zeichen sets the wrap width to that of nine "x".
    const float h = seite.TextHeight(QStringLiteral("Äq"));
    const float zeichen = seite.TextWidth(QStringLiteral("x"));
    // The empty paragraph between the CR LF pairs still takes a row and is recorded as an empty
    // text, so line k sits at 5 + k·h + 0.1.
    DruckeTextUmbrochen(1, 5, 9 * zeichen, QStringLiteral("aaa bbb ccc\r\n\r\nd"));
    const auto texte = seite.Nur(QStringLiteral("Text"));
    ASSERT_EQ(texte.size(), 4u);
    const QStringList erwartet = {"aaa bbb ", "ccc", "", "d"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(texte[k].text, erwartet[k]);
        EXPECT_FLOAT_EQ(texte[k].x1, 1);
        EXPECT_NEAR(texte[k].y1, 5 + k * h + 0.1f, 1e-4);
    }
}
