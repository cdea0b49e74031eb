/*
 * Keeps a grid's cells in per-row records and serves them to the Qt view. data answers the
 * display, edit, colour and alignment roles from the stored cell and gives an empty QVariant for a
 * cell never written or a format never set, so the view falls back to the grid's defaults. Row and
 * column changes are announced through begin/end calls, while Leeren and ZeilenUmordnen change
 * records without telling the view, leaving its update to the caller.
 */
#include "platform/steuerelemente/GridModell.h"

#include <QBrush>
#include <iterator>

int GridModell::rowCount(const QModelIndex& eltern) const
{
    // A flat table: only the invisible root has children.
    return eltern.isValid() ? 0 : Zeilen();
}

int GridModell::columnCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : Spalten();
}

QVariant GridModell::data(const QModelIndex& index, int rolle) const
{
    const Zelle* c = zelle(index.row(), index.column());
    if (!c)
        return {};
    switch (rolle) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return c->text.isEmpty() ? QVariant() : QVariant(c->text);
    case Qt::BackgroundRole:
        return c->hinten.isValid() ? QVariant(QBrush(c->hinten)) : QVariant();
    case Qt::ForegroundRole:
        return c->vorn.isValid() ? QVariant(QBrush(c->vorn)) : QVariant();
    case Qt::TextAlignmentRole:
        return c->ausrichtung ? QVariant(int(c->ausrichtung)) : QVariant();
    default:
        return {};
    }
}

Qt::ItemFlags GridModell::flags(const QModelIndex&) const
{
    // Enabled only, so cells are neither selectable nor editable through Qt.
    return Qt::ItemIsEnabled;
}

const GridModell::Zelle* GridModell::zelle(int z, int s) const
{
    if (z < 0 || z >= Zeilen() || s < 0)
        return nullptr;
    const std::vector<Zelle>& zellen = zeilen_[z].zellen;
    return s < static_cast<int>(zellen.size()) ? &zellen[s] : nullptr;
}

GridModell::Zelle& GridModell::zelleSchreiben(int z, int s)
{
    std::vector<Zelle>& zellen = zeilen_[z].zellen;
    if (s >= static_cast<int>(zellen.size())) {
        // A row is mostly written from left to right: room for all its columns at once.
        if (zellen.capacity() < spalten_.size())
            zellen.reserve(spalten_.size());
        // Cells before s that were never written are created empty; e.g. writing column 3 of an
        // empty row makes cells 0 to 3.
        zellen.resize(s + 1);
    }
    return zellen[s];
}

void GridModell::ZeilenEinfuegen(int index, int anzahl, int hoehe)
{
    // The range must hold at least one row; new records have data 0, no merge flag and no cells.
    beginInsertRows(QModelIndex(), index, index + anzahl - 1);
    zeilen_.insert(zeilen_.begin() + index, anzahl, Zeile{0, hoehe, false, {}});
    endInsertRows();
}

void GridModell::ZeilenEntfernen(int index, int anzahl)
{
    beginRemoveRows(QModelIndex(), index, index + anzahl - 1);
    zeilen_.erase(zeilen_.begin() + index, zeilen_.begin() + index + anzahl);
    endRemoveRows();
}

void GridModell::SpaltenSetzen(int anzahl, int breite)
{
    const int alt = Spalten();
    if (anzahl > alt) {
        beginInsertColumns(QModelIndex(), alt, anzahl - 1);
        spalten_.resize(anzahl, Spalte{0, breite});
        endInsertColumns();
    } else if (anzahl < alt) {
        beginRemoveColumns(QModelIndex(), anzahl, alt - 1);
        // Each row's written cells are cut to the new count, so no cell outlives its column; added
        // columns leave rows alone, as cells are created on write.
        spalten_.resize(anzahl);
        for (Zeile& z : zeilen_)
            if (static_cast<int>(z.zellen.size()) > anzahl)
                z.zellen.resize(anzahl);
        endRemoveColumns();
    }
}

void GridModell::Leeren()
{
    // Row data, heights, merge flags and column records stay; only the cells go.
    for (Zeile& z : zeilen_)
        z.zellen.clear();
}

void GridModell::ZeilenUmordnen(int von, const std::vector<int>& folge)
{
    const auto erste = zeilen_.begin() + von;
    // The records are moved out first, so folge may name them in any order; e.g. folge 2, 0, 1 at
    // von 5 puts old row 7 at 5, old row 5 at 6 and old row 6 at 7.
    std::vector<Zeile> alt(std::make_move_iterator(erste), std::make_move_iterator(erste + folge.size()));
    for (size_t i = 0; i < folge.size(); ++i)
        erste[i] = std::move(alt[folge[i]]);
}
