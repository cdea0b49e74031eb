#include <gtest/gtest.h>

#include <QImage>

#include "controls/Eingaben.h"
#include "platform/steuerelemente/Knopf.h"

TEST(Knopf, EingabetasteDruecktNurEinenFreigegebenenKnopf)
{
    Knopf knopf(QStringLiteral("Weiter>"));
    int gedrueckt = 0;
    QObject::connect(&knopf, &QPushButton::clicked, [&] { ++gedrueckt; });

    TasteDruecken(&knopf, Qt::Key_Return);
    TasteDruecken(&knopf, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(gedrueckt, 2);

    TasteDruecken(&knopf, Qt::Key_Return, Qt::ControlModifier);
    knopf.setEnabled(false);
    TasteDruecken(&knopf, Qt::Key_Return);
    EXPECT_EQ(gedrueckt, 2);
}

TEST(Knopf, ZuSchmalerKnopfBrichtDieBeschriftungUm)
{
    // Drawn on one line, a caption far wider than the button leaves its top and bottom
    // rows empty; wrapped, the text reaches rows that a single line never touches.
    Knopf knopf(QStringLiteral("Halbjahresgrenzen festlegen"));
    knopf.resize(60, 60);
    const QImage bild = knopf.grab().toImage();
    const QRgb grund = bild.pixel(30, 30 - 20);
    int zeilenMitText = 0;
    for (int y = 4; y < 56; ++y) {
        bool text = false;
        for (int x = 6; x < 54 && !text; ++x)
            text = qGray(bild.pixel(x, y)) < 100 && bild.pixel(x, y) != grund;
        zeilenMitText += text;
    }
    EXPECT_GT(zeilenMitText, QFontMetrics(knopf.font()).height() + 2);
}
