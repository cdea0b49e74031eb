/*
 * Paints a grid's fixed cells from the grid's own storage and hands their mouse events to the
 * grid. paintEvent chooses the ranges for this strip, bereichMalen walks their rows and columns
 * and joins equal texts in a merge row, and zelleMalen draws one cell. Positions come from the
 * grid in grid coordinates and are shifted by this widget's own position, so the strip follows the
 * table's scrolling.
 */
#include "platform/steuerelemente/GridFesteZellen.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/GridModell.h"

GridFesteZellen::GridFesteZellen(Grid* grid, Lage lage)
    : QWidget(grid), grid_(grid), lage_(lage)
{
    // A click here gives the focus to the grid (the parent), as on any of its cells.
    setFocusPolicy(Qt::NoFocus);
}

void GridFesteZellen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), grid_->BackColorBkg());
    const int fb = grid_->festeBreite();
    if (lage_ == Lage::Oben) {
        // The corner and the scrolling headings are clipped to separate parts, so headings
        // scrolled to the left do not paint over the corner.
        bereichMalen(p, 0, grid_->fz(), 0, grid_->fs(), QRect(0, 0, fb, height()));
        bereichMalen(p, 0, grid_->fz(), grid_->fs(), grid_->Cols(),
                     QRect(fb, 0, width() - fb, height()));
    } else {
        // Starts at TopRow, the first scrolling row in view.
        bereichMalen(p, grid_->TopRow(), grid_->Rows(), 0, grid_->fs(), rect());
    }
}

void GridFesteZellen::bereichMalen(QPainter& p, int z0, int z1, int s0, int s1, const QRect& clip)
{
    if (clip.isEmpty())
        return;
    p.save();
    p.setClipRect(clip);
    for (int z = qMax(0, z0); z < z1; ++z) {
        const GridModell::Zeile& zeile = grid_->modell_->zeile(z);
        const int h = zeile.hoehe;
        if (h == 0)
            continue;
        // Rows go downwards, so once one starts below this widget none of the rest can show.
        const int y = grid_->zeileY(z) - pos().y();
        if (y > height())
            break;
        for (int s = s0; s < s1;) {
            int ende = s;
            const QString text = grid_->TextMatrix(z, s);
            // In a merge row, following columns with the same non-empty text widen this cell; e.g.
            // texts A, A, B give one cell over two columns, then B alone.
            if (zeile.verbinden && !text.isEmpty())
                while (ende + 1 < s1 && grid_->TextMatrix(z, ende + 1) == text)
                    ++ende;
            const int x0 = grid_->spalteX(s);
            // The right edge is the last joined column's left edge plus its width; a single hidden
            // column gives x1 == x0 and nothing is drawn.
            const int x1 = grid_->spalteX(ende) + grid_->modell_->spalte(ende).breite;
            if (x1 > x0)
                zelleMalen(p, QRect(x0 - pos().x(), y, x1 - x0, h), z, s, text);
            s = ende + 1;
        }
    }
    p.restore();
}

void GridFesteZellen::zelleMalen(QPainter& p, const QRect& r, int zeile, int spalte, const QString& text)
{
    // As the table draws its cells: the grid line takes the last pixel column and row.
    const QRect innen = r.adjusted(0, 0, -1, -1);
    p.fillRect(innen, grid_->CellBackColor(zeile, spalte));
    QStyleOptionViewItem opt;
    opt.initFrom(grid_);
    const QColor linie(static_cast<QRgb>(grid_->style()->styleHint(QStyle::SH_Table_GridLineColor, &opt, grid_)));
    p.setPen(linie);
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    if (text.isEmpty())
        return;
    p.save();
    p.setClipRect(innen, Qt::IntersectClip);
    p.setPen(grid_->CellForeColor(zeile, spalte));
    const int rand = grid_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid_) + 1;
    const int umbruch = grid_->WordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    p.drawText(innen.adjusted(rand, 0, -rand, 0), int(grid_->CellAlignment(zeile, spalte)) | umbruch, text);
    p.restore();
}

void GridFesteZellen::mousePressEvent(QMouseEvent* e)
{
    grid_->mausDruck(e, mapTo(grid_, e->position().toPoint()));
}

void GridFesteZellen::mouseReleaseEvent(QMouseEvent* e)
{
    grid_->mausLos(e, mapTo(grid_, e->position().toPoint()));
}

void GridFesteZellen::mouseDoubleClickEvent(QMouseEvent*)
{
    grid_->mausDoppel();
}
