/*
 * Shows a cell table as a QTableView over a GridModell, which holds the texts, colours and the
 * sizes of each row and column. Fixed rows and columns are hidden in the table and drawn by two
 * GridFesteZellen overlays that sit over the header margins. The current cell lives in zeile_ and
 * spalte_, apart from Qt's current index, and qtAbgleichen copies it over. Structure changes go to
 * the model first, then through nachZeilen or nachSpalten, which hide, size and lay out the
 * margins again. While intern_ is above zero, scroll bar changes come from the grid itself and
 * keep a requested TopRow.
 */
#include "platform/steuerelemente/Grid.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "platform/steuerelemente/Fokus.h"
#include "platform/steuerelemente/GridFesteZellen.h"
#include "platform/steuerelemente/GridModell.h"
#include "platform/steuerelemente/Tasten.h"
#include "platform/steuerelemente/Twips.h"

namespace {
// Cells without a colour of their own get the grid's; the space beyond the last cell
// keeps the viewport's (BackColorBkg).
class ZellenMaler : public QStyledItemDelegate {
public:
    explicit ZellenMaler(Grid* grid) : QStyledItemDelegate(grid), grid_(grid) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Paints the grid's BackColor under cells without a BackgroundRole; the base paint then
        // draws the text, and a cell's own background over it.
        if (!index.data(Qt::BackgroundRole).isValid())
            p->fillRect(option.rect, grid_->BackColor());
        QStyledItemDelegate::paint(p, option, index);
    }

private:
    Grid* grid_;
};

// The headers only hold the margins that the fixed cells cover, at the size the grid
// fixes. Qt's own size hint would measure the row numbers' texts after every new row.
class Rand : public QHeaderView {
public:
    Rand(Qt::Orientation richtung, QWidget* eltern) : QHeaderView(richtung, eltern) {}
    // Makes the header's size exactly what raenderAnwenden fixes with setFixedWidth and
    // setFixedHeight.
    QSize sizeHint() const override { return minimumSize(); }
};
}

Grid::Grid(const QString& name, QWidget* parent) : QTableView(parent)
{
    setObjectName(name);
    setHorizontalHeader(new Rand(Qt::Horizontal, this));
    setVerticalHeader(new Rand(Qt::Vertical, this));
    modell_ = new GridModell(this);
    setModel(modell_);
    setItemDelegate(new ZellenMaler(this));
    // Editing and Qt's selection are off; the current cell is kept by zeile_ and spalte_ alone.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setSortingEnabled(false);
    setAutoScroll(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    // Whole rows and columns per scroll step, so that TopRow is always a whole row.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    for (QHeaderView* kopf : {horizontalHeader(), verticalHeader()}) {
        // The headers only reserve the space that the fixed cells cover.
        kopf->setMinimumSectionSize(0);
        kopf->setSectionResizeMode(QHeaderView::Fixed);
    }
    // The standard row is the font height plus 4 pixels (a 13-pixel font gives 17); the standard
    // column is 64 pixels.
    standardHoehe_ = fontMetrics().height() + 4;
    standardBreite_ = 64;
    verticalHeader()->setDefaultSectionSize(standardHoehe_);
    horizontalHeader()->setDefaultSectionSize(standardBreite_);

    // Free cells start with Base, fixed cells with Button, and the space beyond the cells with
    // Window.
    hintergrund_ = palette().color(QPalette::Base);
    hintergrundFest_ = palette().color(QPalette::Button);
    hintergrundLeer_ = palette().color(QPalette::Window);
    vordergrund_ = palette().color(QPalette::Text);
    vordergrundFest_ = palette().color(QPalette::ButtonText);
    // Runs before oben_ exists, which is why SetBackColorBkg checks oben_ for null.
    SetBackColorBkg(hintergrundLeer_);

    // Both overlays are made after the headers, so updateGeometries, which the base class can call
    // earlier, checks oben_ first.
    oben_ = new GridFesteZellen(this, GridFesteZellen::Lage::Oben);
    links_ = new GridFesteZellen(this, GridFesteZellen::Lage::Links);

    for (QScrollBar* leiste : {verticalScrollBar(), horizontalScrollBar()}) {
        // The overlays are repainted because fixed cells follow the scroll of their free axis.
        connect(leiste, &QScrollBar::valueChanged, this, [this] {
            if (!intern_)
                wunschTopRow_ = -1; // scrolled by other means
            oben_->update();
            links_->update();
            if (Scroll)
                Scroll();
        });
    }

    // Starts with 2 columns and 2 rows at the standard sizes, and the current cell at the first
    // row and column after the fixed ones.
    modell_->SpaltenSetzen(2, standardBreite_);
    modell_->ZeilenEinfuegen(0, 2, standardHoehe_);
    zeile_ = festeZeilen_;
    spalte_ = festeSpalten_;
    festeBereicheAnwenden();
}

// Without the disconnect, a valueChanged sent while the base classes tear down would run the
// lambda on a Grid whose own destructor has already run.
Grid::~Grid()
{
    // The view's base classes outlive this class's members.
    disconnect(verticalScrollBar(), nullptr, this, nullptr);
    disconnect(horizontalScrollBar(), nullptr, this, nullptr);
}

// ---- structure ----

int Grid::Rows() const
{
    return modell_->Zeilen();
}

int Grid::Cols() const
{
    return modell_->Spalten();
}

// Negative counts become 0, and the fixed rows shrink with the count: with 5 rows and 2 fixed,
// SetRows(1) leaves 1 fixed row, removes rows 1 to 4 and calls nachZeilen(1, 0).
void Grid::SetRows(int anzahl)
{
    anzahl = qMax(0, anzahl);
    festeZeilen_ = qMin(festeZeilen_, anzahl);
    const int alt = Rows();
    if (anzahl > alt) {
        modell_->ZeilenEinfuegen(alt, anzahl - alt, standardHoehe_);
        nachZeilen(alt, anzahl - alt);
    } else if (anzahl < alt) {
        modell_->ZeilenEntfernen(anzahl, alt - anzahl);
        nachZeilen(anzahl, 0);
    }
}

// nachSpalten gets the first new column and the number of new ones: going from 3 to 5 gives (3,
// 2), and going from 5 to 3 gives (3, 0).
void Grid::SetCols(int anzahl)
{
    anzahl = qMax(0, anzahl);
    festeSpalten_ = qMin(festeSpalten_, anzahl);
    const int alt = Cols();
    if (anzahl != alt) {
        modell_->SpaltenSetzen(anzahl, standardBreite_);
        nachSpalten(qMin(alt, anzahl), qMax(0, anzahl - alt));
    }
}

// The current cell leaves the new fixed area, as a grid designed so starts.
void Grid::SetFixedRows(int anzahl)
{
    // The current row is pushed to at least the first free row and then bounded by the rows: with
    // 10 rows, 3 fixed and zeile_ 1, it becomes 3. When all rows are fixed, it stays on the last
    // one.
    festeZeilen_ = qBound(0, anzahl, Rows());
    zeile_ = qBound(0, qMax(zeile_, fz()), qMax(0, Rows() - 1));
    festeBereicheAnwenden();
}

void Grid::SetFixedCols(int anzahl)
{
    festeSpalten_ = qBound(0, anzahl, Cols());
    spalte_ = qBound(0, qMax(spalte_, fs()), qMax(0, Cols() - 1));
    festeBereicheAnwenden();
}

// An out-of-range index appends. Parts beyond Cols are dropped, and empty parts write no cell:
// "a\t\tc" fills columns 0 and 2.
void Grid::AddItem(const QString& zeile, int index)
{
    if (index < 0 || index > Rows())
        index = Rows();
    modell_->ZeilenEinfuegen(index, 1, standardHoehe_);
    const QStringList teile = zeile.split(QLatin1Char('\t'));
    for (int s = 0; s < teile.size() && s < Cols(); ++s)
        if (!teile[s].isEmpty())
            modell_->zelleSchreiben(index, s).text = teile[s];
    nachZeilen(index, 1);
}

bool Grid::RemoveItem(int index)
{
    // At least one row after the fixed ones must remain: with 1 fixed row and 2 rows, the call
    // returns false and nothing changes.
    if (index < 0 || index >= Rows() || Rows() <= fz() + 1)
        return false;
    modell_->ZeilenEntfernen(index, 1);
    nachZeilen(index, 0);
    return true;
}

void Grid::Clear()
{
    // No LeaveCell, EnterCell or other handler runs; only a repaint follows.
    modell_->Leeren();
    bereichNeuMalen();
}

void Grid::ZeilenEinfuegen(int index, int anzahl)
{
    // A count of zero or less inserts nothing.
    if (anzahl <= 0)
        return;
    if (index < 0 || index > Rows())
        index = Rows();
    modell_->ZeilenEinfuegen(index, anzahl, standardHoehe_);
    nachZeilen(index, anzahl);
}

void Grid::ZeilenEntfernen(int index, int anzahl)
{
    if (index < 0 || index >= Rows())
        return;
    // With 5 rows, 1 fixed, index 2 and anzahl 10, the first bound gives 3 and the second gives 3,
    // so rows 2 to 4 go.
    anzahl = qMin(anzahl, Rows() - index);
    // As many as RemoveItem one by one would take away.
    anzahl = qMin(anzahl, Rows() - (fz() + 1));
    if (anzahl > 0) {
        modell_->ZeilenEntfernen(index, anzahl);
        nachZeilen(index, 0);
    }
}

// Keeps the current cell inside the table after rows came or went; neu is 0 for removals.
void Grid::nachZeilen(int erste, int neu)
{
    zeile_ = qBound(0, zeile_, qMax(0, Rows() - 1));
    spalte_ = qBound(0, spalte_, qMax(0, Cols() - 1));
    // Qt moved the rows' heights and hidden states along with them. Applied anew are the
    // fixed rows and `neu` rows from the insertion point, or from the border when rows went
    // in among the headings: the new rows and the headings pushed out of the fixed area.
    zeilenAnwenden(0, fz());
    zeilenAnwenden(qMax(erste, fz()), neu);
    raenderAnwenden();
}

void Grid::nachSpalten(int erste, int neu)
{
    zeile_ = qBound(0, zeile_, qMax(0, Rows() - 1));
    spalte_ = qBound(0, spalte_, qMax(0, Cols() - 1));
    spaltenAnwenden(0, fs());
    spaltenAnwenden(qMax(erste, fs()), neu);
    raenderAnwenden();
}

void Grid::zeilenAnwenden(int erste, int anzahl)
{
    // Fixed rows and rows of height 0 are hidden; all others are shown at their model height. The
    // view is touched only where it differs, and intern_ keeps the scroll changes this causes from
    // dropping wunschTopRow_.
    const int ende = qMin(erste + anzahl, Rows());
    ++intern_;
    for (int z = erste; z < ende; ++z) {
        const int h = modell_->zeile(z).hoehe;
        if (z < fz() || h == 0) {
            if (!isRowHidden(z))
                setRowHidden(z, true);
        } else {
            if (isRowHidden(z))
                setRowHidden(z, false);
            if (rowHeight(z) != h)
                setRowHeight(z, h);
        }
    }
    --intern_;
}

void Grid::spaltenAnwenden(int erste, int anzahl)
{
    // Same rule as zeilenAnwenden, for columns and their widths.
    const int ende = qMin(erste + anzahl, Cols());
    ++intern_;
    for (int s = erste; s < ende; ++s) {
        const int b = modell_->spalte(s).breite;
        if (s < fs() || b == 0) {
            if (!isColumnHidden(s))
                setColumnHidden(s, true);
        } else {
            if (isColumnHidden(s))
                setColumnHidden(s, false);
            if (columnWidth(s) != b)
                setColumnWidth(s, b);
        }
    }
    --intern_;
}

void Grid::festeBereicheAnwenden()
{
    // Reapplies every row and column, as the fixed counts changed.
    zeilenAnwenden(0, Rows());
    spaltenAnwenden(0, Cols());
    raenderAnwenden();
}

void Grid::raenderAnwenden()
{
    // The headers hold the margins of the table area; the fixed cells cover them.
    const int fb = festeBreite();
    // A margin of 0 hides its header entirely. updateGeometries then places the overlays, and
    // qtAbgleichen restores Qt's current index after the hiding.
    const int fh = festeHoehe();
    verticalHeader()->setVisible(fb > 0);
    verticalHeader()->setFixedWidth(fb);
    horizontalHeader()->setVisible(fh > 0);
    horizontalHeader()->setFixedHeight(fh);
    updateGeometries();
    qtAbgleichen();
    oben_->update();
    links_->update();
}

void Grid::updateGeometries()
{
    // Qt calls this on resizes and layout changes too; each time, the overlays are placed over the
    // margins again.
    QTableView::updateGeometries();
    if (!oben_)
        return;
    const QRect vp = viewport()->geometry();
    const int fb = festeBreite();
    const int fh = festeHoehe();
    // oben_ spans from the left margin across the whole width, so it also covers the corner;
    // links_ starts below the top margin.
    oben_->setGeometry(vp.x() - fb, vp.y() - fh, fb + vp.width(), fh);
    links_->setGeometry(vp.x() - fb, vp.y(), fb, vp.height());
    oben_->setVisible(fh > 0);
    links_->setVisible(fb > 0);
    oben_->raise();
    links_->raise();
    // A wished TopRow is kept across layout changes that move the scroll range.
    if (wunschTopRow_ >= 0)
        topRowAnwenden();
}

int Grid::festeBreite() const
{
    // Sums the model widths of the fixed columns, so a zero-width fixed column adds nothing.
    int b = 0;
    for (int s = 0; s < fs(); ++s)
        b += modell_->spalte(s).breite;
    return b;
}

int Grid::festeHoehe() const
{
    int h = 0;
    for (int z = 0; z < fz(); ++z)
        h += modell_->zeile(z).hoehe;
    return h;
}

// ---- cells ----

bool Grid::gueltig(int zeile, int spalte) const
{
    return zeile >= 0 && zeile < Rows() && spalte >= 0 && spalte < Cols();
}

bool Grid::malt() const
{
    // No repaint requests go out while the grid is hidden or its updates are off.
    return isVisible() && updatesEnabled();
}

void Grid::zelleNeuMalen(int zeile, int spalte)
{
    if (!malt())
        return;
    // Cells of fixed rows, the corner among them, are painted by oben_, cells of fixed columns by
    // links_, and free cells through a dataChanged on the model.
    if (zeile < fz()) {
        oben_->update();
    } else if (spalte < fs()) {
        links_->update();
    } else {
        const QModelIndex i = modell_->index(zeile, spalte);
        emit modell_->dataChanged(i, i);
    }
}

void Grid::bereichNeuMalen()
{
    if (!malt())
        return;
    viewport()->update();
    oben_->update();
    links_->update();
}

QString Grid::TextMatrix(int zeile, int spalte) const
{
    // A cell the model does not hold gives an empty text.
    const GridModell::Zelle* c = modell_->zelle(zeile, spalte);
    return c ? c->text : QString();
}

void Grid::SetTextMatrix(int zeile, int spalte, const QString& text)
{
    if (!gueltig(zeile, spalte))
        return;
    modell_->zelleSchreiben(zeile, spalte).text = text;
    zelleNeuMalen(zeile, spalte);
}

int Grid::RowData(int zeile) const
{
    return zeile >= 0 && zeile < Rows() ? modell_->zeile(zeile).daten : 0;
}

void Grid::SetRowData(int zeile, int wert)
{
    if (zeile >= 0 && zeile < Rows())
        modell_->zeile(zeile).daten = wert;
}

int Grid::ColData(int spalte) const
{
    return spalte >= 0 && spalte < Cols() ? modell_->spalte(spalte).daten : 0;
}

void Grid::SetColData(int spalte, int wert)
{
    if (spalte >= 0 && spalte < Cols())
        modell_->spalte(spalte).daten = wert;
}

QColor Grid::CellBackColor(int zeile, int spalte) const
{
    const GridModell::Zelle* c = modell_->zelle(zeile, spalte);
    // A cell without its own colour gets the fixed or free colour, depending on where it lies.
    if (c && c->hinten.isValid())
        return c->hinten;
    return zeile < fz() || spalte < fs() ? hintergrundFest_ : hintergrund_;
}

void Grid::SetCellBackColor(int zeile, int spalte, const QColor& farbe)
{
    if (!gueltig(zeile, spalte))
        return;
    modell_->zelleSchreiben(zeile, spalte).hinten = farbe;
    zelleNeuMalen(zeile, spalte);
}

void Grid::SetCellBackColorBereich(int von, int bis, int links, int rechts, const QColor& farbe)
{
    // The bounds are clamped: rows -1 to 100 in a 10-row grid become 0 to 9. The whole area is
    // repainted once at the end.
    von = qMax(0, von);
    bis = qMin(bis, Rows() - 1);
    links = qMax(0, links);
    rechts = qMin(rechts, Cols() - 1);
    if (von > bis || links > rechts)
        return;
    for (int z = von; z <= bis; ++z)
        for (int s = rechts; s >= links; --s) // the row's cells are made at once
            modell_->zelleSchreiben(z, s).hinten = farbe;
    bereichNeuMalen();
}

QColor Grid::CellForeColor(int zeile, int spalte) const
{
    const GridModell::Zelle* c = modell_->zelle(zeile, spalte);
    if (c && c->vorn.isValid())
        return c->vorn;
    return zeile < fz() || spalte < fs() ? vordergrundFest_ : vordergrund_;
}

void Grid::SetCellForeColor(int zeile, int spalte, const QColor& farbe)
{
    if (!gueltig(zeile, spalte))
        return;
    modell_->zelleSchreiben(zeile, spalte).vorn = farbe;
    zelleNeuMalen(zeile, spalte);
}

Qt::Alignment Grid::CellAlignment(int zeile, int spalte) const
{
    const GridModell::Zelle* c = modell_->zelle(zeile, spalte);
    // An alignment of 0 means none was set.
    if (c && c->ausrichtung)
        return c->ausrichtung;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

void Grid::SetCellAlignment(int zeile, int spalte, Qt::Alignment ausrichtung)
{
    if (!gueltig(zeile, spalte))
        return;
    modell_->zelleSchreiben(zeile, spalte).ausrichtung = ausrichtung;
    zelleNeuMalen(zeile, spalte);
}

void Grid::SetBackColor(const QColor& farbe)
{
    hintergrund_ = farbe;
    viewport()->update();
}

void Grid::SetBackColorFixed(const QColor& farbe)
{
    hintergrundFest_ = farbe;
    oben_->update();
    links_->update();
}

void Grid::SetBackColorBkg(const QColor& farbe)
{
    // The viewport's Base shows only beyond the last cell, because ZellenMaler fills cells with
    // BackColor itself.
    hintergrundLeer_ = farbe;
    QPalette p = viewport()->palette();
    p.setColor(QPalette::Base, farbe);
    viewport()->setPalette(p);
    if (oben_) {
        oben_->update();
        links_->update();
    }
}

void Grid::SetForeColor(const QColor& farbe)
{
    vordergrund_ = farbe;
    // Goes through the palette's Text role, which the delegate uses for cells without a colour of
    // their own.
    QPalette p = palette();
    p.setColor(QPalette::Text, farbe);
    setPalette(p);
}

void Grid::SetForeColorFixed(const QColor& farbe)
{
    vordergrundFest_ = farbe;
    oben_->update();
    links_->update();
}

void Grid::SetWordWrap(bool an)
{
    setWordWrap(an);
    oben_->update();
    links_->update();
}

bool Grid::MergeRow(int zeile) const
{
    return zeile >= 0 && zeile < Rows() && modell_->zeile(zeile).verbinden;
}

void Grid::SetMergeRow(int zeile, bool an)
{
    if (zeile >= 0 && zeile < Rows()) {
        modell_->zeile(zeile).verbinden = an;
        oben_->update();
    }
}

// ---- geometry ----

int Grid::ColWidth(int spalte) const
{
    // Widths are kept in pixels and given in twips; a negative width passed to SetColWidth
    // restores the standard width.
    return spalte >= 0 && spalte < Cols() ? PixelZuTwips(modell_->spalte(spalte).breite) : 0;
}

void Grid::SetColWidth(int spalte, int twips)
{
    if (spalte < 0 || spalte >= Cols())
        return;
    modell_->spalte(spalte).breite = twips < 0 ? standardBreite_ : TwipsZuPixel(twips);
    spaltenAnwenden(spalte, 1);
    raenderAnwenden();
}

void Grid::SetColWidths(const std::vector<int>& twips)
{
    // Extra values beyond Cols are ignored, and columns without a value keep their widths.
    const int n = qMin(static_cast<int>(twips.size()), Cols());
    for (int s = 0; s < n; ++s)
        modell_->spalte(s).breite = twips[s] < 0 ? standardBreite_ : TwipsZuPixel(twips[s]);
    spaltenAnwenden(0, n);
    raenderAnwenden();
}

int Grid::RowHeight(int zeile) const
{
    return zeile >= 0 && zeile < Rows() ? PixelZuTwips(modell_->zeile(zeile).hoehe) : 0;
}

void Grid::SetRowHeight(int zeile, int twips)
{
    if (zeile < 0 || zeile >= Rows())
        return;
    modell_->zeile(zeile).hoehe = twips < 0 ? standardHoehe_ : TwipsZuPixel(twips);
    zeilenAnwenden(zeile, 1);
    raenderAnwenden();
}

void Grid::SetRowHeights(const std::vector<int>& twips)
{
    // Extra values beyond Rows are ignored, and rows without a value keep their heights.
    const int n = qMin(static_cast<int>(twips.size()), Rows());
    for (int z = 0; z < n; ++z)
        modell_->zeile(z).hoehe = twips[z] < 0 ? standardHoehe_ : TwipsZuPixel(twips[z]);
    zeilenAnwenden(0, n);
    raenderAnwenden();
}

int Grid::spalteX(int spalte) const
{
    // Returns Grid coordinates. A fixed column is measured from the left margin's edge and does
    // not scroll. A free column is measured from the viewport, minus the scroll offset, over the
    // free columns only, since the fixed ones are hidden in the table. With vpX 40, a fixed width
    // of 40 and column 0 40 wide, column 1 (fixed) lies at 40.
    const int vpX = viewport()->geometry().x();
    if (spalte < fs()) {
        int x = vpX - festeBreite();
        for (int s = 0; s < spalte; ++s)
            x += modell_->spalte(s).breite;
        return x;
    }
    int x = vpX - horizontalHeader()->offset();
    for (int s = fs(); s < spalte && s < Cols(); ++s)
        x += modell_->spalte(s).breite;
    return x;
}

int Grid::zeileY(int zeile) const
{
    // Same rule as spalteX, for rows.
    const int vpY = viewport()->geometry().y();
    if (zeile < fz()) {
        int y = vpY - festeHoehe();
        for (int z = 0; z < zeile; ++z)
            y += modell_->zeile(z).hoehe;
        return y;
    }
    int y = vpY - verticalHeader()->offset();
    for (int z = fz(); z < zeile && z < Rows(); ++z)
        y += modell_->zeile(z).hoehe;
    return y;
}

int Grid::ColPos(int spalte) const
{
    return PixelZuTwips(spalteX(spalte));
}

int Grid::RowPos(int zeile) const
{
    return PixelZuTwips(zeileY(zeile));
}

bool Grid::zelleBei(const QPoint& punkt, int& zeile, int& spalte) const
{
    // punkt is in Grid coordinates. Above the viewport only fixed rows are searched, left of it
    // only fixed columns; elsewhere rowAt and columnAt apply, relative to the viewport. A miss on
    // either axis returns false.
    const QRect vp = viewport()->geometry();
    zeile = spalte = -1;
    if (punkt.y() < vp.y()) {
        for (int z = 0; z < fz(); ++z)
            if (modell_->zeile(z).hoehe > 0 && punkt.y() >= zeileY(z) && punkt.y() < zeileY(z) + modell_->zeile(z).hoehe)
                zeile = z;
    } else {
        zeile = rowAt(punkt.y() - vp.y());
    }
    if (punkt.x() < vp.x()) {
        for (int s = 0; s < fs(); ++s)
            if (modell_->spalte(s).breite > 0 && punkt.x() >= spalteX(s) && punkt.x() < spalteX(s) + modell_->spalte(s).breite)
                spalte = s;
    } else {
        spalte = columnAt(punkt.x() - vp.x());
    }
    return zeile >= 0 && spalte >= 0;
}

int Grid::TopRow() const
{
    // rowAt(0) is -1 when no free row is shown; the first free row, bounded by the rows, stands in
    // then.
    const int z = rowAt(0);
    return z >= 0 ? z : qMin(fz(), qMax(0, Rows() - 1));
}

int Grid::LeftCol() const
{
    const int s = columnAt(0);
    return s >= 0 ? s : qMin(fs(), qMax(0, Cols() - 1));
}

void Grid::SetTopRow(int zeile)
{
    // Nothing happens without a free row. The wish stays until the user scrolls by other means,
    // and updateGeometries applies it again.
    if (Rows() <= fz())
        return;
    wunschTopRow_ = qBound(fz(), zeile, Rows() - 1);
    topRowAnwenden();
}

void Grid::topRowAnwenden()
{
    // One scroll step per shown row before it (the fixed rows are hidden in the table).
    int wert = 0;
    // With 2 fixed rows, row 3 hidden and a wish of 5, rows 2 and 4 are counted, so the value is
    // 2.
    for (int z = 0; z < wunschTopRow_ && z < Rows(); ++z)
        if (!isRowHidden(z))
            ++wert;
    ++intern_;
    verticalScrollBar()->setValue(wert);
    --intern_;
}

// ---- current cell ----

void Grid::SetRow(int zeile)
{
    zelleSetzen(zeile, spalte_);
}

void Grid::SetCol(int spalte)
{
    zelleSetzen(zeile_, spalte);
}

void Grid::zelleSetzen(int zeile, int spalte)
{
    // An invalid or unchanged cell runs no handler. LeaveCell still sees the old cell; EnterCell
    // runs after Qt's index and the scroll position have followed.
    if (!gueltig(zeile, spalte) || (zeile == zeile_ && spalte == spalte_))
        return;
    if (LeaveCell)
        LeaveCell();
    zeile_ = zeile;
    spalte_ = spalte;
    qtAbgleichen();
    sichtbarMachen();
    if (EnterCell)
        EnterCell();
}

void Grid::qtAbgleichen()
{
    if (!gueltig(zeile_, spalte_))
        return;
    ++intern_;
    // NoUpdate moves Qt's current index without touching a selection.
    selectionModel()->setCurrentIndex(model()->index(zeile_, spalte_), QItemSelectionModel::NoUpdate);
    --intern_;
}

void Grid::sichtbarMachen()
{
    // Only the free axis of a fixed cell scrolls.
    const int z = zeile_ >= fz() ? zeile_ : TopRow();
    const int s = spalte_ >= fs() ? spalte_ : LeftCol();
    if (gueltig(z, s) && !isRowHidden(z) && !isColumnHidden(s))
        scrollTo(model()->index(z, s), QAbstractItemView::EnsureVisible);
}

// ---- events ----

void Grid::mausDruck(QMouseEvent* e, const QPoint& punkt)
{
    // A press resets the double-click flag, so only the release right after a double click skips
    // Click.
    doppelklick_ = false;
    int z = -1;
    int s = -1;
    if (e->button() == Qt::LeftButton && zelleBei(punkt, z, s)) {
        // A click on a fixed cell makes the first free cell of its row or column current.
        const bool festeZeile = z < fz();
        const bool festeSpalte = s < fs();
        // A click on the corner makes nothing current. With 1 fixed row and 1 fixed column, a
        // click on (0, 3) makes (1, 3) current.
        if (festeZeile && festeSpalte)
            z = s = -1;
        else if (festeSpalte)
            s = fs();
        else if (festeZeile)
            z = fz();
        if (z >= 0)
            zelleSetzen(z, s);
    }
    // MouseDown runs for every button, with Grid coordinates in twips.
    if (MouseDown)
        MouseDown(MaustastenCode(e->button()), UmschaltStatus(e->modifiers()),
                  PixelZuTwips(punkt.x()), PixelZuTwips(punkt.y()));
}

void Grid::mausLos(QMouseEvent* e, const QPoint& punkt)
{
    if (MouseUp)
        MouseUp(MaustastenCode(e->button()), UmschaltStatus(e->modifiers()),
                PixelZuTwips(punkt.x()), PixelZuTwips(punkt.y()));
    // A left release runs Click unless a double click came since the press.
    const bool klick = e->button() == Qt::LeftButton && !doppelklick_;
    doppelklick_ = false;
    if (klick && Click)
        Click();
}

void Grid::mausDoppel()
{
    doppelklick_ = true;
    if (DblClick)
        DblClick();
}

void Grid::mousePressEvent(QMouseEvent* e)
{
    // Qt delivers the viewport's coordinates; zelleBei expects the grid's.
    mausDruck(e, viewport()->mapTo(this, e->position().toPoint()));
}

void Grid::mouseReleaseEvent(QMouseEvent* e)
{
    mausLos(e, viewport()->mapTo(this, e->position().toPoint()));
}

void Grid::mouseDoubleClickEvent(QMouseEvent*)
{
    mausDoppel();
}

void Grid::mouseMoveEvent(QMouseEvent*)
{
    // No range selection by dragging.
}

void Grid::keyPressEvent(QKeyEvent* e)
{
    // A handler that swallows the key ends its handling. Keys other than these moves are ignored,
    // so they go on to the parent.
    if (KeyDownVerschluckt(*e, KeyDown) || KeyPressVerschluckt(*e, KeyPress)) {
        e->accept();
        return;
    }
    CursorAction aktion;
    switch (e->key()) {
    case Qt::Key_Up: aktion = MoveUp; break;
    case Qt::Key_Down: aktion = MoveDown; break;
    case Qt::Key_Left: aktion = MoveLeft; break;
    case Qt::Key_Right: aktion = MoveRight; break;
    case Qt::Key_PageUp: aktion = MovePageUp; break;
    case Qt::Key_PageDown: aktion = MovePageDown; break;
    case Qt::Key_Home: aktion = MoveHome; break;
    case Qt::Key_End: aktion = MoveEnd; break;
    default:
        e->ignore();
        return;
    }
    // Qt's moves skip hidden rows and columns, so the fixed cells are never reached.
    if (spalte_ < fs() && zeile_ >= fz()) {
        festeSpalteBewegen(aktion, e->modifiers());
        e->accept();
        return;
    }
    // moveCursor starts from Qt's current index, which hiding or code may have moved.
    qtAbgleichen();
    const QModelIndex ziel = moveCursor(aktion, e->modifiers());
    if (ziel.isValid())
        zelleSetzen(ziel.row(), ziel.column());
    e->accept();
}

// Code can make a cell of the fixed column current (the name cell is edited there), and Qt
// cannot move from a hidden column: the move is made from the row's first free column, so
// that Up and Down stay in the fixed column, Right enters the first free cell and Left
// stays where it is.
void Grid::festeSpalteBewegen(CursorAction aktion, Qt::KeyboardModifiers mod)
{
    // Looks for the first shown free column; without one, nothing moves.
    int frei = fs();
    while (frei < Cols() && isColumnHidden(frei))
        ++frei;
    if (frei >= Cols() || aktion == MoveLeft || aktion == MoveHome)
        return;
    if (aktion == MoveRight) {
        zelleSetzen(zeile_, frei);
        return;
    }
    ++intern_;
    selectionModel()->setCurrentIndex(model()->index(zeile_, frei), QItemSelectionModel::NoUpdate);
    --intern_;
    const QModelIndex ziel = moveCursor(aktion, mod);
    // Puts Qt's index back on the current cell, which zelleSetzen leaves unchanged when the move
    // does not change it.
    qtAbgleichen();
    if (!ziel.isValid())
        return;
    // End takes the target's column; Up, Down, PageUp and PageDown keep the fixed column.
    if (aktion == MoveEnd)
        zelleSetzen(ziel.row(), ziel.column());
    else
        zelleSetzen(ziel.row(), spalte_);
}

void Grid::keyReleaseEvent(QKeyEvent* e)
{
    // Auto-repeat releases are skipped, and keys with code 0 raise no KeyUp.
    if (e->isAutoRepeat())
        return;
    const int code = TastenCode(*e);
    if (code != 0 && KeyUp) {
        int k = code;
        KeyUp(k, UmschaltStatus(e->modifiers()));
    }
}

void Grid::focusInEvent(QFocusEvent* e)
{
    QTableView::focusInEvent(e);
    // Only focus moves between controls raise GotFocus and LostFocus, not window activation,
    // popups or menus.
    if (FokusGrundZaehlt(e->reason()) && GotFocus)
        GotFocus();
}

void Grid::focusOutEvent(QFocusEvent* e)
{
    QTableView::focusOutEvent(e);
    if (FokusGrundZaehlt(e->reason()) && LostFocus)
        LostFocus();
}
