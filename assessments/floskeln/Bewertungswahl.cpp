// The rating selector: three drawn faces for a positive, neutral and negative phrase and
// the frame around the chosen one. The faces take no focus, so a click on them leaves the
// phrase grid current.
#include <QPainter>
#include <QPainterPath>

#include "assessments/floskeln/Floskeln.h"
#include "mainwindow/Start.h"
#include "mainwindow/frmMain.h"
#include "platform/steuerelemente/PictureBox.h"
#include "platform/steuerelemente/Shape.h"
#include "platform/steuerelemente/Twips.h"

namespace {
// art 0, 1 or 2 picks the colour and the mouth. The face is drawn into the box's image, which is
// first filled with the window colour so any earlier drawing is erased. All sizes come from the
// width, which suits the square 195 by 195 boxes.
void GesichtMalen(PictureBox& bild, int art)
{
    const QColor farben[3] = {QColor(60, 170, 60), QColor(220, 180, 0), QColor(210, 50, 50)};
    QImage& b = bild.Bild();
    b.fill(bild.palette().color(QPalette::Window));
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the one-pixel outline inside the image.
    const QRectF r(0.5, 0.5, bild.width() - 1.0, bild.height() - 1.0);
    p.setPen(QPen(farben[art].darker(140), 1));
    p.setBrush(farben[art].lighter(150));
    p.drawEllipse(r);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    const double w = r.width();
    p.drawEllipse(QPointF(r.left() + w * 0.33, r.top() + w * 0.36), w * 0.07, w * 0.07);
    p.drawEllipse(QPointF(r.left() + w * 0.67, r.top() + w * 0.36), w * 0.07, w * 0.07);
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(Qt::NoBrush);
    const double links = r.left() + w * 0.28;
    const double rechts = r.left() + w * 0.72;
    const double y = r.top() + w * 0.66;
    QPainterPath mund(QPointF(links, y));
    // y grows downward, so the positive control offset of art 0 bends the mouth into a smile, the
    // negative one of art 2 makes a frown, and art 1 stays straight.
    const double bogen = art == 0 ? w * 0.16 : art == 2 ? -w * 0.16 : 0;
    mund.quadTo(QPointF((links + rechts) / 2, y + bogen), QPointF(rechts, y));
    p.drawPath(mund);
    p.end();
    bild.Anzeigen();
}
}

// These stay null until BewertungswahlAnlegen fills them.
std::array<PictureBox*, 3> picSmiley{};
Shape* spSmileySelect = nullptr;

void BewertungswahlAnlegen(frmMain& f)
{
    const QString tipps[3] = {QStringLiteral("positive Formulierung"), QStringLiteral("neutrale Formulierung"),
                              QStringLiteral("negative Formulierung")};
    spSmileySelect = new Shape(QStringLiteral("spSmileySelect"), f.picSmileyContainer);
    // The frame spans 15 to 270 across and 30 to 255 down, which encloses face 0 at 45 to 240 both
    // ways. The faces sit 240 apart.
    Verschieben(spSmileySelect, 15, 30, 255, 225);
    for (int i = 0; i < 3; ++i) {
        auto* bild = new PictureBox(QStringLiteral("picSmiley(%1)").arg(i), f.picSmileyContainer);
        bild->setFocusPolicy(Qt::NoFocus);
        bild->setToolTip(tipps[i]);
        Verschieben(bild, 45 + 240 * i, 45, 195, 195);
        GesichtMalen(*bild, i);
        // i is captured by value, so each face reports its own index.
        bild->Click = [i] { picSmiley_Click(i); };
        picSmiley[static_cast<size_t>(i)] = bild;
    }
    // The frame was created before the faces, so it is raised to draw above them.
    spSmileySelect->raise();
    f.picSmileyContainer->hide();
}
