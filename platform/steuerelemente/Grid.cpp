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
        if (!index.data(Qt::BackgroundRole).isValid())
            p->fillRect(option.rect, grid_->BackColor());
        QStyledItemDelegate::paint(p, option, index);
    }

private:
    Grid* grid_;
};
}

Grid::Grid(const QString& name, QWidget* parent) : QTableWidget(parent)
{
    setObjectName(name);
    setItemDelegate(new ZellenMaler(this));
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
    standardHoehe_ = fontMetrics().height() + 4;
    standardBreite_ = 64;
    verticalHeader()->setDefaultSectionSize(standardHoehe_);
    horizontalHeader()->setDefaultSectionSize(standardBreite_);

    hintergrund_ = palette().color(QPalette::Base);
    hintergrundFest_ = palette().color(QPalette::Button);
    hintergrundLeer_ = palette().color(QPalette::Window);
    vordergrund_ = palette().color(QPalette::Text);
    vordergrundFest_ = palette().color(QPalette::ButtonText);
    SetBackColorBkg(hintergrundLeer_);

    oben_ = new GridFesteZellen(this, GridFesteZellen::Lage::Oben);
    links_ = new GridFesteZellen(this, GridFesteZellen::Lage::Links);

    auto* m = model();
    connect(m, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int erste, int letzte) {
        zeilen_.insert(zeilen_.begin() + erste, letzte - erste + 1, Zeile{0, standardHoehe_, false});
        nachStruktur();
    });
    connect(m, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int erste, int letzte) {
        zeilen_.erase(zeilen_.begin() + erste, zeilen_.begin() + letzte + 1);
        nachStruktur();
    });
    connect(m, &QAbstractItemModel::columnsInserted, this, [this](const QModelIndex&, int erste, int letzte) {
        spalten_.insert(spalten_.begin() + erste, letzte - erste + 1, Spalte{0, standardBreite_});
        nachStruktur();
    });
    connect(m, &QAbstractItemModel::columnsRemoved, this, [this](const QModelIndex&, int erste, int letzte) {
        spalten_.erase(spalten_.begin() + erste, spalten_.begin() + letzte + 1);
        nachStruktur();
    });
    connect(m, &QAbstractItemModel::dataChanged, this, [this] {
        oben_->update();
        links_->update();
    });
    for (QScrollBar* leiste : {verticalScrollBar(), horizontalScrollBar()}) {
        connect(leiste, &QScrollBar::valueChanged, this, [this] {
            if (!intern_)
                wunschTopRow_ = -1; // scrolled by other means
            oben_->update();
            links_->update();
            if (Scroll)
                Scroll();
        });
    }

    setRowCount(2);
    setColumnCount(2);
    zeile_ = festeZeilen_;
    spalte_ = festeSpalten_;
    festeBereicheAnwenden();
}

Grid::~Grid()
{
    // QTableWidget deletes its model after this class's members are gone.
    disconnect(model(), nullptr, this, nullptr);
    disconnect(verticalScrollBar(), nullptr, this, nullptr);
    disconnect(horizontalScrollBar(), nullptr, this, nullptr);
}

// ---- structure ----

void Grid::SetRows(int anzahl)
{
    anzahl = qMax(0, anzahl);
    festeZeilen_ = qMin(festeZeilen_, anzahl);
    setRowCount(anzahl);
}

void Grid::SetCols(int anzahl)
{
    anzahl = qMax(0, anzahl);
    festeSpalten_ = qMin(festeSpalten_, anzahl);
    setColumnCount(anzahl);
}

// The current cell leaves the new fixed area, as a grid designed so starts.
void Grid::SetFixedRows(int anzahl)
{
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

void Grid::AddItem(const QString& zeile, int index)
{
    if (index < 0 || index > Rows())
        index = Rows();
    insertRow(index);
    const QStringList teile = zeile.split(QLatin1Char('\t'));
    for (int s = 0; s < teile.size() && s < Cols(); ++s)
        if (!teile[s].isEmpty())
            zelle(index, s)->setText(teile[s]);
}

bool Grid::RemoveItem(int index)
{
    if (index < 0 || index >= Rows() || Rows() <= fz() + 1)
        return false;
    removeRow(index);
    return true;
}

void Grid::Clear()
{
    clearContents();
}

void Grid::nachStruktur()
{
    zeile_ = qBound(0, zeile_, qMax(0, Rows() - 1));
    spalte_ = qBound(0, spalte_, qMax(0, Cols() - 1));
    festeBereicheAnwenden();
}

void Grid::sichtbarkeitAnwenden()
{
    // Only what differs is touched: this runs after every inserted row.
    ++intern_;
    for (int z = 0; z < static_cast<int>(zeilen_.size()); ++z) {
        const int h = zeilen_[z].hoehe;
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
    for (int s = 0; s < static_cast<int>(spalten_.size()); ++s) {
        const int b = spalten_[s].breite;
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
    sichtbarkeitAnwenden();
    // The headers hold the margins of the table area; the fixed cells cover them.
    const int fb = festeBreite();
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
    QTableWidget::updateGeometries();
    if (!oben_)
        return;
    const QRect vp = viewport()->geometry();
    const int fb = festeBreite();
    const int fh = festeHoehe();
    oben_->setGeometry(vp.x() - fb, vp.y() - fh, fb + vp.width(), fh);
    links_->setGeometry(vp.x() - fb, vp.y(), fb, vp.height());
    oben_->setVisible(fh > 0);
    links_->setVisible(fb > 0);
    oben_->raise();
    links_->raise();
    if (wunschTopRow_ >= 0)
        topRowAnwenden();
}

int Grid::festeBreite() const
{
    int b = 0;
    for (int s = 0; s < fs(); ++s)
        b += spalten_[s].breite;
    return b;
}

int Grid::festeHoehe() const
{
    int h = 0;
    for (int z = 0; z < fz(); ++z)
        h += zeilen_[z].hoehe;
    return h;
}

// ---- cells ----

bool Grid::gueltig(int zeile, int spalte) const
{
    return zeile >= 0 && zeile < Rows() && spalte >= 0 && spalte < Cols();
}

QTableWidgetItem* Grid::zelle(int zeile, int spalte)
{
    QTableWidgetItem* i = item(zeile, spalte);
    if (!i) {
        i = new QTableWidgetItem;
        i->setFlags(Qt::ItemIsEnabled);
        setItem(zeile, spalte, i);
    }
    return i;
}

QString Grid::TextMatrix(int zeile, int spalte) const
{
    const QTableWidgetItem* i = gueltig(zeile, spalte) ? item(zeile, spalte) : nullptr;
    return i ? i->text() : QString();
}

void Grid::SetTextMatrix(int zeile, int spalte, const QString& text)
{
    if (gueltig(zeile, spalte))
        zelle(zeile, spalte)->setText(text);
}

int Grid::RowData(int zeile) const
{
    return zeile >= 0 && zeile < Rows() ? zeilen_[zeile].daten : 0;
}

void Grid::SetRowData(int zeile, int wert)
{
    if (zeile >= 0 && zeile < Rows())
        zeilen_[zeile].daten = wert;
}

int Grid::ColData(int spalte) const
{
    return spalte >= 0 && spalte < Cols() ? spalten_[spalte].daten : 0;
}

void Grid::SetColData(int spalte, int wert)
{
    if (spalte >= 0 && spalte < Cols())
        spalten_[spalte].daten = wert;
}

QColor Grid::CellBackColor(int zeile, int spalte) const
{
    const QTableWidgetItem* i = gueltig(zeile, spalte) ? item(zeile, spalte) : nullptr;
    if (i && i->background().style() != Qt::NoBrush)
        return i->background().color();
    return zeile < fz() || spalte < fs() ? hintergrundFest_ : hintergrund_;
}

void Grid::SetCellBackColor(int zeile, int spalte, const QColor& farbe)
{
    if (gueltig(zeile, spalte))
        zelle(zeile, spalte)->setBackground(farbe);
}

QColor Grid::CellForeColor(int zeile, int spalte) const
{
    const QTableWidgetItem* i = gueltig(zeile, spalte) ? item(zeile, spalte) : nullptr;
    if (i && i->foreground().style() != Qt::NoBrush)
        return i->foreground().color();
    return zeile < fz() || spalte < fs() ? vordergrundFest_ : vordergrund_;
}

void Grid::SetCellForeColor(int zeile, int spalte, const QColor& farbe)
{
    if (gueltig(zeile, spalte))
        zelle(zeile, spalte)->setForeground(farbe);
}

Qt::Alignment Grid::CellAlignment(int zeile, int spalte) const
{
    const QTableWidgetItem* i = gueltig(zeile, spalte) ? item(zeile, spalte) : nullptr;
    const QVariant a = i ? i->data(Qt::TextAlignmentRole) : QVariant();
    return a.isValid() ? Qt::Alignment(a.toInt()) : (Qt::AlignLeft | Qt::AlignVCenter);
}

void Grid::SetCellAlignment(int zeile, int spalte, Qt::Alignment ausrichtung)
{
    if (gueltig(zeile, spalte))
        zelle(zeile, spalte)->setTextAlignment(ausrichtung);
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
    return zeile >= 0 && zeile < Rows() && zeilen_[zeile].verbinden;
}

void Grid::SetMergeRow(int zeile, bool an)
{
    if (zeile >= 0 && zeile < Rows()) {
        zeilen_[zeile].verbinden = an;
        oben_->update();
    }
}

// ---- geometry ----

int Grid::ColWidth(int spalte) const
{
    return spalte >= 0 && spalte < Cols() ? PixelZuTwips(spalten_[spalte].breite) : 0;
}

void Grid::SetColWidth(int spalte, int twips)
{
    if (spalte < 0 || spalte >= Cols())
        return;
    spalten_[spalte].breite = twips < 0 ? standardBreite_ : TwipsZuPixel(twips);
    festeBereicheAnwenden();
}

int Grid::RowHeight(int zeile) const
{
    return zeile >= 0 && zeile < Rows() ? PixelZuTwips(zeilen_[zeile].hoehe) : 0;
}

void Grid::SetRowHeight(int zeile, int twips)
{
    if (zeile < 0 || zeile >= Rows())
        return;
    zeilen_[zeile].hoehe = twips < 0 ? standardHoehe_ : TwipsZuPixel(twips);
    festeBereicheAnwenden();
}

void Grid::SetRowHeights(const std::vector<int>& twips)
{
    const size_t n = qMin(twips.size(), zeilen_.size());
    for (size_t z = 0; z < n; ++z)
        zeilen_[z].hoehe = twips[z] < 0 ? standardHoehe_ : TwipsZuPixel(twips[z]);
    festeBereicheAnwenden();
}

int Grid::spalteX(int spalte) const
{
    const int vpX = viewport()->geometry().x();
    if (spalte < fs()) {
        int x = vpX - festeBreite();
        for (int s = 0; s < spalte; ++s)
            x += spalten_[s].breite;
        return x;
    }
    int x = vpX - horizontalHeader()->offset();
    for (int s = fs(); s < spalte && s < static_cast<int>(spalten_.size()); ++s)
        x += spalten_[s].breite;
    return x;
}

int Grid::zeileY(int zeile) const
{
    const int vpY = viewport()->geometry().y();
    if (zeile < fz()) {
        int y = vpY - festeHoehe();
        for (int z = 0; z < zeile; ++z)
            y += zeilen_[z].hoehe;
        return y;
    }
    int y = vpY - verticalHeader()->offset();
    for (int z = fz(); z < zeile && z < static_cast<int>(zeilen_.size()); ++z)
        y += zeilen_[z].hoehe;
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
    const QRect vp = viewport()->geometry();
    zeile = spalte = -1;
    if (punkt.y() < vp.y()) {
        for (int z = 0; z < fz(); ++z)
            if (zeilen_[z].hoehe > 0 && punkt.y() >= zeileY(z) && punkt.y() < zeileY(z) + zeilen_[z].hoehe)
                zeile = z;
    } else {
        zeile = rowAt(punkt.y() - vp.y());
    }
    if (punkt.x() < vp.x()) {
        for (int s = 0; s < fs(); ++s)
            if (spalten_[s].breite > 0 && punkt.x() >= spalteX(s) && punkt.x() < spalteX(s) + spalten_[s].breite)
                spalte = s;
    } else {
        spalte = columnAt(punkt.x() - vp.x());
    }
    return zeile >= 0 && spalte >= 0;
}

int Grid::TopRow() const
{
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
    if (Rows() <= fz())
        return;
    wunschTopRow_ = qBound(fz(), zeile, Rows() - 1);
    topRowAnwenden();
}

void Grid::topRowAnwenden()
{
    // One scroll step per shown row before it (the fixed rows are hidden in the table).
    int wert = 0;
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
    doppelklick_ = false;
    int z = -1;
    int s = -1;
    if (e->button() == Qt::LeftButton && zelleBei(punkt, z, s)) {
        // A click on a fixed cell makes the first free cell of its row or column current.
        const bool festeZeile = z < fz();
        const bool festeSpalte = s < fs();
        if (festeZeile && festeSpalte)
            z = s = -1;
        else if (festeSpalte)
            s = fs();
        else if (festeZeile)
            z = fz();
        if (z >= 0)
            zelleSetzen(z, s);
    }
    if (MouseDown)
        MouseDown(MaustastenCode(e->button()), UmschaltStatus(e->modifiers()),
                  PixelZuTwips(punkt.x()), PixelZuTwips(punkt.y()));
}

void Grid::mausLos(QMouseEvent* e, const QPoint& punkt)
{
    if (MouseUp)
        MouseUp(MaustastenCode(e->button()), UmschaltStatus(e->modifiers()),
                PixelZuTwips(punkt.x()), PixelZuTwips(punkt.y()));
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
    qtAbgleichen();
    const QModelIndex ziel = moveCursor(aktion, e->modifiers());
    if (ziel.isValid())
        zelleSetzen(ziel.row(), ziel.column());
    e->accept();
}

void Grid::keyReleaseEvent(QKeyEvent* e)
{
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
    QTableWidget::focusInEvent(e);
    if (FokusGrundZaehlt(e->reason()) && GotFocus)
        GotFocus();
}

void Grid::focusOutEvent(QFocusEvent* e)
{
    QTableWidget::focusOutEvent(e);
    if (FokusGrundZaehlt(e->reason()) && LostFocus)
        LostFocus();
}
