#pragma once
// A read-only view of a grid's cells, as the printouts read the tab's grids. The main
// window's grids are read through GridAnsicht; tests and benchmarks pass cells of their own.
#include <QList>
#include <QString>
#include <QStringList>

class Grid;

class Gitteransicht {
public:
    virtual ~Gitteransicht() = default;
    virtual int Rows() const = 0;
    // Empty outside the grid.
    virtual QString TextMatrix(int zeile, int spalte) const = 0;
    // 0 outside the grid.
    virtual int RowData(int zeile) const = 0;
};

class GridAnsicht final : public Gitteransicht {
public:
    explicit GridAnsicht(const Grid& grid) : grid_(grid) {}
    int Rows() const override;
    QString TextMatrix(int zeile, int spalte) const override;
    int RowData(int zeile) const override;

private:
    const Grid& grid_;
};

// Cells held as rows of texts, with optional row data.
class ZellenAnsicht final : public Gitteransicht {
public:
    QList<QStringList> zellen;
    QList<int> zeilendaten;

    int Rows() const override { return static_cast<int>(zellen.size()); }
    QString TextMatrix(int zeile, int spalte) const override
    {
        if (zeile < 0 || zeile >= zellen.size() || spalte < 0 || spalte >= zellen[zeile].size())
            return {};
        return zellen[zeile][spalte];
    }
    int RowData(int zeile) const override
    {
        return zeile >= 0 && zeile < zeilendaten.size() ? zeilendaten[zeile] : 0;
    }
};
