#include <gtest/gtest.h>

#include "common/Aufzeichnungsflaeche.h"
#include "gradebook/Definitionen.h"
#include "grading/probenauswertung/Verteilungsdiagramme.h"
#include "platform/steuerelemente/PictureBox.h"
#include "printing/BildfeldFlaeche.h"

namespace {
constexpr float px = 15;

class Diagramme : public ::testing::Test {
protected:
    void SetUp() override
    {
        DefinitionenZuruecksetzen();
        MaxNote = 6;
        e.gesamtpunktzahl = QStringLiteral("30");
        e.grenzen = {QStringLiteral("27"), QStringLiteral("23"), QStringLiteral("18"), QStringLiteral("12"), QStringLiteral("6")};
    }
    void TearDown() override
    {
        DruckerFlaeche = nullptr;
        DefinitionenZuruecksetzen();
    }
    Diagrammeingaben e;
};

// The plot origin and size of a chart on a box W x H (twips), as the margins give them.
struct Flaeche {
    float Ox, Oy, PW, PH;
};
Flaeche Plot(const Aufzeichnungsflaeche& z, float W, float H)
{
    const auto titel = z.Nur(QStringLiteral("Text")).front();
    const float titelhoehe = z.zeilenhoeheTwips * (titel.groesse - 1) / 10;
    const float mL = 0.06f * W + 10 * px, mR = 0.04f * W + 10 * px;
    const float mT = titelhoehe + 14 * px, mB = 0.06f * H + 15 * px;
    return {mL, H - mB, W - mL - mR, H - mT - mB};
}
}

TEST_F(Diagramme, PunkteverteilungAufDemBildschirm)
{
    Aufzeichnungsflaeche box(Zeichenart::Bildschirm, 6000, 3000);
    box.SetScaleMode(Skalenmodus::Zentimeter);
    const float breiteVorher = box.ScaleWidth();
    Zeichenziel = &box;
    PunkteHaeufigkeit[60] = 1; // 30 points: the leftmost bar
    PunkteHaeufigkeit[47] = 3;
    PunkteverteilungZeichnen(e, 0, 0, 1, 1);

    // Cleared first, shown once at the end, scale put back.
    EXPECT_EQ(box.eintraege.front().art, QStringLiteral("Cls"));
    EXPECT_EQ(box.Nur(QStringLiteral("Anzeigen")).size(), 1u);
    EXPECT_EQ(box.eintraege.back().art, QStringLiteral("Anzeigen"));
    EXPECT_EQ(box.ScaleMode(), Skalenmodus::Benutzer);
    EXPECT_FLOAT_EQ(box.ScaleWidth(), breiteVorher);

    // Title bold in 12 pt (the box is large), labels in 11 pt.
    const auto texte = box.Nur(QStringLiteral("Text"));
    EXPECT_EQ(texte[0].text, QStringLiteral("Punkteverteilung"));
    EXPECT_TRUE(texte[0].fett);
    EXPECT_FLOAT_EQ(texte[0].groesse, 12);
    EXPECT_FLOAT_EQ(texte[0].y1, 4 * px);
    EXPECT_FLOAT_EQ(texte[1].groesse, 11);
    EXPECT_FALSE(texte[1].fett);

    const Flaeche p = Plot(box, 6000, 3000);
    const float N = 61, XS = p.PW / N;
    // Every whole point is labelled only while a slot has 10 pixels; here 4 fit: every
    // second point. Label "0" is centred on the rightmost slot, "30" on the leftmost.
    ASSERT_TRUE(box.TextEintrag("0"));
    ASSERT_TRUE(box.TextEintrag("30"));
    EXPECT_FALSE(box.TextEintrag("29"));
    EXPECT_TRUE(box.TextEintrag("28"));
    const auto* null = box.TextEintrag("0");
    EXPECT_NEAR(null->x1 + (null->x2 - null->x1) / 2, p.Ox + (N - 0.5f) * XS, 0.01);

    const auto balken = box.Nur(QStringLiteral("Gefuellt"));
    ASSERT_EQ(balken.size(), 2u);
    EXPECT_EQ(balken[0].farbe, QColor(0, 0, 119));
    EXPECT_NEAR(balken[1].x1, p.Ox + 1 * px, 0.01); // the full total right of the axis
    EXPECT_NEAR(balken[0].x2 - balken[0].x1, XS - 2 * px, 0.01);
    EXPECT_NEAR(balken[0].y1 - balken[0].y2, p.PH, 0.01); // the largest count fills the height
    EXPECT_NEAR(balken[1].y1 - balken[1].y2, p.PH / 3, 0.01);

    // Five boundary markers, the first between the slots of 27 and 26,5 points.
    std::vector<Aufzeichnungsflaeche::Eintrag> marken;
    for (const auto& l : box.Nur(QStringLiteral("Linie")))
        if (l.farbe == QColor(16, 136, 16))
            marken.push_back(l);
    ASSERT_EQ(marken.size(), 5u);
    EXPECT_NEAR(marken[0].x1, p.Ox + p.PW - 54 * XS, 0.01);
    EXPECT_NEAR(marken[0].y2, p.Oy - p.PH, 0.01);
}

TEST_F(Diagramme, RandfaelleDerPunkteverteilung)
{
    struct Fall {
        const char* name;
        QString gesamt;
        std::array<QString, 5> grenzen;
        int marken;
        int balken;
    };
    PunkteHaeufigkeit[0] = 2;
    PunkteHaeufigkeit[20] = 1;
    const std::vector<Fall> faelle = {
        {"über 200: nur Titel und Achsen", "201", {"27", "23", "18", "12", "6"}, 0, 0},
        {"leere Gesamtpunktzahl: ein Feld für 0 Punkte", "", {"", "", "", "", ""}, 0, 1},
        {"Grenze 0, über und gleich der Gesamtpunktzahl", "10", {"10", "11", "0", "3", "-1"}, 2, 2},
    };
    for (const Fall& f : faelle) {
        Aufzeichnungsflaeche box(Zeichenart::Bildschirm, 6000, 3000);
        Zeichenziel = &box;
        e.gesamtpunktzahl = f.gesamt;
        e.grenzen = f.grenzen;
        PunkteverteilungZeichnen(e, 0, 0, 1, 1);
        int marken = 0;
        for (const auto& l : box.Nur(QStringLiteral("Linie")))
            marken += l.farbe == QColor(16, 136, 16);
        EXPECT_EQ(marken, f.marken) << f.name;
        EXPECT_EQ(int(box.Nur(QStringLiteral("Gefuellt")).size()), f.balken) << f.name;
        if (f.gesamt == QLatin1String("201"))
            EXPECT_EQ(box.Nur(QStringLiteral("Linie")).size(), 2u) << f.name;
    }
}

TEST_F(Diagramme, NotenverteilungKleinUndAufDemDrucker)
{
    // A small box uses 8 and 7 points; the printer draws light bars and is never cleared.
    Aufzeichnungsflaeche drucker(Zeichenart::Drucker, 3000, 1500);
    DruckerFlaeche = &drucker;
    Zeichenziel = &drucker;
    NotenHaeufigkeit = {5, 1, 4, 0, 2, 0, 1};
    NotenverteilungZeichnen(0, 0, 1, 1);
    EXPECT_TRUE(drucker.Nur(QStringLiteral("Cls")).empty());
    EXPECT_TRUE(drucker.Nur(QStringLiteral("Anzeigen")).empty());
    const auto texte = drucker.Nur(QStringLiteral("Text"));
    EXPECT_EQ(texte[0].text, QStringLiteral("Notenverteilung"));
    EXPECT_FLOAT_EQ(texte[0].groesse, 8);
    EXPECT_FLOAT_EQ(texte[1].groesse, 7);
    const auto balken = drucker.Nur(QStringLiteral("Gefuellt"));
    ASSERT_EQ(balken.size(), 4u); // the count at index 0 is no grade
    EXPECT_EQ(balken[0].farbe, QColor(119, 255, 119));
    const Flaeche p = Plot(drucker, 3000, 1500);
    const float XS = p.PW / 6;
    EXPECT_NEAR(balken[1].x1, p.Ox + XS + 4 * px, 0.01);
    EXPECT_NEAR(balken[1].x2 - balken[1].x1, XS - 7 * px, 0.01);
    // Vertical labels: the plot is lower than 4 x 20 pixels a student, so every second.
    EXPECT_TRUE(drucker.TextEintrag("0"));
    EXPECT_TRUE(drucker.TextEintrag("2"));
    EXPECT_TRUE(drucker.TextEintrag("4"));

    // MaxNote 5: five slots, an old count for 6 is not drawn.
    MaxNote = 5;
    drucker.eintraege.clear();
    NotenverteilungZeichnen(0, 0, 1, 1);
    EXPECT_EQ(drucker.Nur(QStringLiteral("Gefuellt")).size(), 3u);
    EXPECT_FALSE(drucker.TextEintrag("6"));

    // Without a target nothing is drawn and nothing fails.
    Zeichenziel = nullptr;
    NotenverteilungZeichnen(0, 0, 1, 1);
    PunkteverteilungZeichnen(e, 0, 0, 1, 1);
}

TEST_F(Diagramme, EinVerborgenVergroessertesFeldZeigtDasGanzeDiagramm)
{
    // The first layout sizes the chart boxes before the window is shown, so the box has
    // had no resize event yet when the chart is drawn. 154 x 58 pixels is the box at the
    // first-start window size.
    QWidget seite;
    PictureBox box(QStringLiteral("picPunkte"), &seite);
    box.resize(154, 58);
    Zeichenziel = FlaecheVon(&box);
    PunkteverteilungZeichnen(e, 0, 0, 1, 1);
    const QImage& bild = box.Bild();
    ASSERT_GE(bild.width(), 154);
    ASSERT_GE(bild.height(), 58);

    auto dunkel = [&](int x, int y) { return qGray(bild.pixel(x, y)) < 110; };
    // The title, drawn whole and centred: as far from the left edge as from the right.
    int links = 154, rechts = -1;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 154; ++x)
            if (dunkel(x, y)) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
            }
    ASSERT_GE(rechts, 0);
    EXPECT_GT(links, 0);
    EXPECT_LT(rechts, 153);
    EXPECT_LE(std::abs(links - (153 - rechts)), 3) << links << " " << rechts;
    // The horizontal axis reaches its right end, 0.04 W + 10 pixels from the edge.
    const int oy = int(58 - (0.06 * 58 + 15));
    const int ende = int(154 - (0.04 * 154 + 10)) - 2;
    bool achse = false;
    for (int y = oy - 1; y <= oy + 1; ++y)
        achse = achse || dunkel(ende, y);
    EXPECT_TRUE(achse);
}
