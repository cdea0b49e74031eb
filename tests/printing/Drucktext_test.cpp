#include <QStringList>

#include <gtest/gtest.h>

#include "common/Aufzeichnungsflaeche.h"
#include "printing/Drucktext.h"

namespace {
// One unit per character.
float Zeichen(const QString& s)
{
    return float(s.size());
}

struct Umbruchfall {
    const char* name;
    QString text;
    float breite;
    QStringList zeilen;
};

// Points Zeichenziel (and the printer) at test surfaces and puts them back.
struct ZielWechsel {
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

    EXPECT_FLOAT_EQ(VorschauSchriftgroesse(10, 5953, 11906), 5);
    for (auto [ziel, erwartet] : {std::pair<Zeichenflaeche*, float>{&vorschau, 5}, {&drucker, 10}, {&bild, 10}}) {
        Zeichenziel = ziel;
        DruckSchriftgroesse(10);
        EXPECT_FLOAT_EQ(ziel->FontSize(), erwartet);
    }
    Zeichenziel = nullptr;
    DruckSchriftgroesse(12); // no target: nothing happens
}

TEST(Drucktext, TextOberkanteEinZehntelTiefer)
{
    ZielWechsel w;
    Aufzeichnungsflaeche seite(Zeichenart::Drucker, 11906, 16838);
    seite.SetScaleMode(Skalenmodus::Zentimeter);
    Zeichenziel = &seite;
    DruckeText(2, 3, QStringLiteral("Mathematik"));
    ASSERT_EQ(seite.eintraege.size(), 1u);
    EXPECT_FLOAT_EQ(seite.eintraege[0].x1, 2);
    EXPECT_FLOAT_EQ(seite.eintraege[0].y1, 3.1f);

    // Lines of a wrapped block follow each other by the height of "Äq".
    seite.eintraege.clear();
    const float h = seite.TextHeight(QStringLiteral("Äq"));
    const float zeichen = seite.TextWidth(QStringLiteral("x"));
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
