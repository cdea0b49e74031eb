/*
 * Paints small sketches of the printed forms into an image and hands it to a PictureBox.
 * MiniaturZeichnen draws the background, shadow and page. Then probe or noten draw grey bars,
 * frames and lines onto the page. They place everything by fractions of the page's width and
 * height, so the sketch scales with the box's size. The form number picks how much of each sketch
 * is filled in.
 */
#include "printing/auswahl/Miniaturen.h"

#include <QImage>
#include <QPainter>

#include "platform/steuerelemente/PictureBox.h"

namespace {
const QColor Papier(Qt::white);
const QColor Linie(60, 60, 60);
const QColor Grau(200, 200, 200);
const QColor Schrift(120, 120, 120);

// A short grey bar standing for a word.
void wort(QPainter& p, double x, double y, double breite)
{
    p.fillRect(QRectF(x, y, breite, 1.5), Schrift);
}

void probe(QPainter& p, const QRectF& s, int form)
{
    const double w = s.width();
    const double h = s.height();
    // These map fractions of the page to pixels. Example: a page 100 wide starting at x 1 puts
    // X(0.35) at 36.
    const auto X = [&](double f) { return s.left() + f * w; };
    const auto Y = [&](double f) { return s.top() + f * h; };
    wort(p, X(0.35), Y(0.04), w * 0.3);
    p.setPen(QPen(Linie, 1));
    p.drawRect(QRectF(X(0.08), Y(0.08), w * 0.84, h * 0.88));
    p.fillRect(QRectF(X(0.11), Y(0.10), w * 0.78, h * 0.05), Grau);
    p.drawRect(QRectF(X(0.11), Y(0.10), w * 0.78, h * 0.13));
    wort(p, X(0.14), Y(0.12), w * 0.45);
    wort(p, X(0.14), Y(0.18), w * 0.3);
    // Left column: the students with points and grades, or the points distribution.
    p.fillRect(QRectF(X(0.11), Y(0.26), w * 0.30, h * 0.025), Grau);
    p.drawRect(QRectF(X(0.11), Y(0.26), w * 0.30, h * 0.62));
    // Form 0 has 22 rows with a name bar each. Other forms have 12 rows that carry only the points
    // and grade bars.
    const int zeilen = form == 0 ? 22 : 12;
    for (int i = 0; i < zeilen; ++i) {
        const double y = Y(0.30) + i * h * 0.025;
        if (form == 0)
            wort(p, X(0.13), y, w * (0.10 + 0.06 * ((i * 7) % 3)));
        wort(p, X(0.30), y, w * 0.04);
        wort(p, X(0.36), y, w * 0.03);
    }
    // Right column: boundaries and the two charts.
    p.drawRect(QRectF(X(0.45), Y(0.26), w * 0.44, h * 0.22));
    for (int i = 0; i < 5; ++i)
        wort(p, X(0.5), Y(0.32) + i * h * 0.03, w * 0.3);
    for (int c = 0; c < 2; ++c) {
        const QRectF box(X(0.45), Y(0.51) + c * h * 0.19, w * 0.44, h * 0.17);
        p.drawRect(box);
        const int balken = c == 0 ? 12 : 6;
        for (int i = 0; i < balken; ++i) {
            // (i * 5 + c) % 7 lies in 0..6, so a bar is 0.2 to 0.8 of the box high. Example: i 1,
            // c 0 gives 5, so 0.7.
            const double bh = box.height() * (0.2 + 0.6 * ((i * 5 + c) % 7) / 6.0);
            const double bw = box.width() * 0.8 / balken;
            // The bars share the middle 80% of the box. Each fills 70% of its slot and ends 2
            // pixels above the box's bottom.
            p.fillRect(QRectF(box.left() + box.width() * 0.1 + i * bw, box.bottom() - 2 - bh, bw * 0.7, bh),
                       QColor(90, 90, 90));
        }
    }
}

void noten(QPainter& p, const QRectF& s, int form, bool klasse)
{
    const double w = s.width();
    const double h = s.height();
    wort(p, s.left() + w * 0.3, s.top() + h * 0.05, w * 0.4);
    const QRectF tabelle(s.left() + w * 0.05, s.top() + h * 0.14, w * 0.9, h * 0.8);
    p.setPen(QPen(Linie, 1));
    p.fillRect(QRectF(tabelle.left(), tabelle.top(), tabelle.width(), h * 0.08), Grau);
    p.drawRect(tabelle);
    // The class sheet shows 14 rows and the student sheet 10, both below a grey header band h *
    // 0.08 high.
    const int zeilen = klasse ? 14 : 10;
    const double zh = (tabelle.height() - h * 0.08) / zeilen;
    const double namen = tabelle.width() * 0.25;
    const int spalten = 14;
    const double sb = (tabelle.width() - namen) / spalten;
    QPen duenn(Grau, 1);
    p.setPen(duenn);
    for (int i = 1; i < zeilen; ++i) {
        const double y = tabelle.top() + h * 0.08 + i * zh;
        p.drawLine(QPointF(tabelle.left(), y), QPointF(tabelle.right(), y));
    }
    // Runs to spalten inclusive, so 15 lines bound 14 columns, the last at the table's right edge.
    for (int c = 0; c <= spalten; ++c) {
        const double x = tabelle.left() + namen + c * sb;
        p.drawLine(QPointF(x, tabelle.top()), QPointF(x, tabelle.bottom()));
    }
    for (int i = 0; i < zeilen; ++i) {
        const double y = tabelle.top() + h * 0.08 + i * zh + zh / 2 - 0.5;
        // Forms 0 and 1 fill the first column. Only form 0 fills the cells as well. Form 2 leaves
        // the bare grid.
        if (form < 2)
            wort(p, tabelle.left() + 2, y, namen * (0.45 + 0.1 * (i % 4)));
        if (form == 0)
            for (int c = 0; c < spalten; ++c)
                if ((i * 3 + c * 5) % 4 != 0)
                    wort(p, tabelle.left() + namen + c * sb + sb * 0.3, y, sb * 0.4);
    }
}
}

void MiniaturZeichnen(PictureBox& bild, Miniatur art, int form)
{
    // The image is filled with the window colour, so the margin around the page matches the
    // dialog.
    QImage img(bild.size(), QImage::Format_RGB32);
    img.fill(bild.palette().color(QPalette::Window));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    // One pixel is left at the top and left and three at the right and bottom, room for the shadow
    // shifted by 2.
    const QRectF seite = QRectF(img.rect()).adjusted(1, 1, -3, -3);
    p.fillRect(seite.translated(2, 2), QColor(128, 128, 128)); // shadow
    p.fillRect(seite, Papier);
    p.setPen(QPen(Grau, 1));
    p.drawRect(seite);
    if (art == Miniatur::Probe)
        probe(p, seite, form);
    else
        noten(p, seite, form, art == Miniatur::NotenKlasse);
    // Painting ends before the image is handed to the box.
    p.end();
    bild.SetPicture(img);
}
