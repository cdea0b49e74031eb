/*
 * Checks that a PictureBox keeps what is painted into its image: the drawing survives growing the
 * box, the new area takes the back colour, the widget shows the image, and Cls clears it to that
 * colour.
 */
#include <QPainter>

#include <gtest/gtest.h>

#include "platform/steuerelemente/PictureBox.h"

TEST(PictureBox, BehaeltGezeichnetesUndLoeschtMitCls)
{
    PictureBox pic(QStringLiteral("picPunkte"));
    pic.resize(40, 30);
    pic.SetBackColor(Qt::white);
    {
        QPainter p(&pic.Bild());
        p.fillRect(QRect(5, 5, 10, 10), Qt::black);
    }
    pic.resize(80, 60); // the drawing survives a larger box
    EXPECT_EQ(pic.Bild().pixelColor(8, 8), QColor(Qt::black));
    EXPECT_GE(pic.Bild().width(), 80);
    EXPECT_EQ(pic.grab().toImage().pixelColor(8, 8), QColor(Qt::black));
    EXPECT_EQ(pic.Bild().pixelColor(70, 50), QColor(Qt::white));
    pic.Cls();
    EXPECT_EQ(pic.Bild().pixelColor(8, 8), QColor(Qt::white));
}
