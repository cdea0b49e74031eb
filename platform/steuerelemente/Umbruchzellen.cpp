/*
 * Installs an item delegate on a grid that paints every cell itself. It fills the background, sets
 * the pen and the grid's font, and draws word-wrapped, left-aligned text. The model's background,
 * foreground and alignment roles override the grid's colours and vertical centring.
 */
#include "platform/steuerelemente/Umbruchzellen.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include "platform/steuerelemente/Grid.h"
#include "platform/steuerelemente/Twips.h"

namespace {
class Umbruchmaler : public QStyledItemDelegate {
public:
    // The grid is the delegate's QObject parent, so the delegate is deleted with the grid.
    Umbruchmaler(Grid* grid, int randTwips) : QStyledItemDelegate(grid), grid_(grid), rand_(randTwips) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QVariant hintergrund = index.data(Qt::BackgroundRole);
        // Cells without a background role get the grid's BackColor, and the whole cell rect is
        // filled before the text is drawn.
        p->fillRect(option.rect, hintergrund.isValid() ? hintergrund.value<QBrush>() : QBrush(grid_->BackColor()));
        const QVariant vorne = index.data(Qt::ForegroundRole);
        p->setPen(vorne.isValid() ? vorne.value<QBrush>().color() : grid_->ForeColor());
        p->setFont(grid_->font());
        const QString text = index.data(Qt::DisplayRole).toString();
        // Text starts two pixels in and wraps where the measurement's usable width ends.
        QRect r = option.rect;
        r.setLeft(r.left() + 2);
        // The width is set after the left edge moves, so the text spans from left+2 to
        // left+2+(cell width − margin). For a 100 px cell with a 150-twip margin (10 px), that is
        // x+2 to x+92. The width is at least 1 px.
        r.setWidth(qMax(1, option.rect.width() - TwipsZuPixel(rand_)));
        const QVariant ausrichtung = index.data(Qt::TextAlignmentRole);
        // Only the vertical bits of the model's alignment are used; horizontal alignment is always
        // left.
        const int senkrecht = ausrichtung.isValid() ? (ausrichtung.toInt() & Qt::AlignVertical_Mask) : Qt::AlignVCenter;
        QString zeilen = text;
        // CR LF becomes a single LF, so each Windows line end breaks the line once.
        zeilen.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        p->save();
        // Clips to the cell, because wrapped lines can run below its bottom edge.
        p->setClipRect(option.rect);
        p->drawText(r.adjusted(0, 2, 0, 0), Qt::AlignLeft | senkrecht | Qt::TextWordWrap, zeilen);
        p->restore();
    }

private:
    Grid* grid_;
    int rand_;
};
}

void UmbruchzellenSetzen(Grid* grid, int randTwips)
{
    grid->setItemDelegate(new Umbruchmaler(grid, randTwips));
}
