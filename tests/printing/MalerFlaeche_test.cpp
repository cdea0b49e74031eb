#include <QImage>
#include <tuple>

#include <gtest/gtest.h>

#include "platform/steuerelemente/PictureBox.h"
#include "printing/BildfeldFlaeche.h"
#include "printing/MalerFlaeche.h"

namespace {
QImage Weiss(int b, int h)
{
    QImage bild(b, h, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::white);
    return bild;
}
}

TEST(MalerFlaeche, RechnetEinheitenInGeraetepixelUm)
{
    QImage bild = Weiss(200, 100);
    MalerFlaeche f(Zeichenart::Vorschau, &bild, 96, 96, QSizeF(200, 100), 3000);
    EXPECT_FALSE(f.Aktiv()); // nothing drawn yet: no painter (a printer would start a job)
    EXPECT_FLOAT_EQ(f.ScaleWidth(), 3000); // 15 twips a pixel
    EXPECT_FLOAT_EQ(f.ScaleHeight(), 1500);

    f.RechteckGefuellt(150, 150, 300, 300, Qt::red); // twips: pixels 10 to 20
    EXPECT_TRUE(f.Aktiv());
    f.Beenden();
    EXPECT_EQ(bild.pixelColor(15, 15), QColor(Qt::red));
    EXPECT_EQ(bild.pixelColor(25, 15), QColor(Qt::white));

    f.SetScaleMode(Skalenmodus::Zentimeter);
    EXPECT_NEAR(f.ScaleWidth(), 200 * 2.54 / 96, 1e-4);
    EXPECT_NEAR(f.ZuPixel(2.54f, 1.27f).x(), 96, 1e-3);
    EXPECT_NEAR(f.ZuPixel(2.54f, 1.27f).y(), 48, 1e-3);

    // A user scale: the area is as wide and high as set, whatever the mode was.
    f.SetScaleWidth(100);
    f.SetScaleHeight(50);
    EXPECT_EQ(f.ScaleMode(), Skalenmodus::Benutzer);
    EXPECT_NEAR(f.ZuPixel(50, 25).x(), 100, 1e-3);
    EXPECT_NEAR(f.ZuPixel(50, 25).y(), 50, 1e-3);
    f.SetScaleMode(Skalenmodus::Twips);
    EXPECT_FLOAT_EQ(f.ScaleWidth(), 3000);

    // Putting back the width a twips scale already has keeps the scale following the area.
    f.SetScaleWidth(3000);
    EXPECT_EQ(f.ScaleMode(), Skalenmodus::Twips);
}

// A box of no height or width draws a line that ends where the corners of a box in that
// pen would, not beyond them.
TEST(MalerFlaeche, FlacheBoxIstEineStrecke)
{
    QImage bild = Weiss(200, 100);
    MalerFlaeche f(Zeichenart::Vorschau, &bild, 96, 96, QSizeF(200, 100), 3000);
    f.SetDrawWidth(4);
    f.Rechteck(300, 750, 1500, 750, Qt::black); // pixels 20 to 100 on row 50
    f.Rechteck(2250, 150, 2250, 1200, Qt::black); // column 150, rows 10 to 80
    f.Beenden();
    for (const auto& [x, y, schwarz] : {std::tuple{60, 50, true}, {19, 50, true}, {101, 50, true}, {16, 50, false},
                                        {105, 50, false}, {60, 53, false}, {150, 9, true}, {150, 6, false},
                                        {150, 84, false}, {153, 40, false}}) {
        SCOPED_TRACE(testing::Message() << x << ", " << y);
        EXPECT_EQ(bild.pixelColor(x, y) == QColor(Qt::black), schwarz);
    }
}

TEST(MalerFlaeche, SchriftenBehaltenIhreGroesseAufJedemGeraet)
{
    // The same 10-point text measured on a 96 dpi picture and on a 600 dpi page is the
    // same length in centimetres, and Print moves down by one text height.
    QImage bildschirm = Weiss(800, 200);
    QImage seite = Weiss(5000, 1200);
    MalerFlaeche klein(Zeichenart::Bildschirm, &bildschirm, 96, 96, QSizeF(800, 200), 0);
    MalerFlaeche gross(Zeichenart::Drucker, &seite, 600, 600, QSizeF(5000, 1200), 0);
    float breiten[2];
    int i = 0;
    for (MalerFlaeche* f : {&klein, &gross}) {
        f->SetScaleMode(Skalenmodus::Zentimeter);
        f->SetFontName(QStringLiteral("Liberation Serif"));
        f->SetFontSize(10);
        breiten[i++] = f->TextWidth(QStringLiteral("Probenauswertung der Klasse 7a"));
        const float h = f->TextHeight(QStringLiteral("Äq"));
        EXPECT_NEAR(h, 10 / 72.0 * 2.54 * 1.15, 0.05); // about a line of 10 pt
        f->SetCurrentX(1);
        f->SetCurrentY(2);
        f->Print(QStringLiteral("Äq"));
        EXPECT_FLOAT_EQ(f->CurrentX(), 0);
        EXPECT_NEAR(f->CurrentY(), 2 + h, 1e-4);
        f->Beenden();
    }
    EXPECT_NEAR(breiten[0], breiten[1], 0.05 * breiten[1]);
    EXPECT_GT(breiten[1], 4.0); // 30 characters of 10 pt are about 5 cm
    EXPECT_LT(breiten[1], 6.5);

    // The text was drawn below its top: black pixels between y = 2 cm and 2 cm + its height.
    const int oben = int(2 / 2.54 * 600);
    bool dunkel = false;
    for (int y = oben; y < oben + 80 && !dunkel; ++y)
        for (int x = int(1 / 2.54 * 600); x < 400 && !dunkel; ++x)
            dunkel = qGray(seite.pixel(x, y)) < 100;
    EXPECT_TRUE(dunkel);
    for (int x = 0; x < 5000; x += 7)
        ASSERT_EQ(seite.pixelColor(x, oben - 3), QColor(Qt::white)) << x;
}

TEST(BildfeldFlaeche, ZeichnetInDasBildUndZeigtEinmal)
{
    PictureBox box(QStringLiteral("picPunkte"));
    box.resize(100, 50);
    box.SetBackColor(Qt::white);
    box.show();
    Zeichenflaeche* f = FlaecheVon(&box);
    ASSERT_TRUE(f);
    EXPECT_EQ(FlaecheVon(&box), f);
    EXPECT_EQ(f->Art(), Zeichenart::Bildschirm);
    EXPECT_FLOAT_EQ(f->ScaleWidth(), 1500);
    EXPECT_FLOAT_EQ(f->AussenbreiteTwips(), 1500);

    f->Verbergen();
    f->RechteckGefuellt(0, 0, 300, 300, QColor(0, 0, 119));
    f->Anzeigen();
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.Bild().pixelColor(5, 5), QColor(0, 0, 119));
    EXPECT_EQ(box.grab().toImage().pixelColor(5, 5), QColor(0, 0, 119));

    // A larger box: the scale follows, drawing reaches the new part.
    box.resize(200, 80);
    EXPECT_FLOAT_EQ(f->ScaleWidth(), 3000);
    f->Cls();
    f->RechteckGefuellt(2700, 900, 2850, 1050, Qt::black);
    f->Anzeigen();
    EXPECT_EQ(box.Bild().pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(box.Bild().pixelColor(185, 65), QColor(Qt::black));
}

TEST(BildfeldFlaeche, ZielVerfaelltMitDerBox)
{
    Zeichenflaeche* alt = Zeichenziel;
    {
        PictureBox box(QStringLiteral("picNoten"));
        Zeichenziel = FlaecheVon(&box);
    }
    EXPECT_EQ(Zeichenziel, nullptr);
    Zeichenziel = alt;
}
