#pragma once
// The cells of a Grid in one storage of its own: a vector of row records, each with its
// row data, height, merge flag and the cells written so far (a row's cells are created
// up to the last one written, so empty rows cost one record). Writing a cell is a write
// to memory; the Grid decides when the view hears of it. Inserting or removing rows
// moves row records only, and sorting swaps them. Ranges of rows are a first row and a
// count.
#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <vector>

class GridModell : public QAbstractTableModel {
public:
    // A format never set (an invalid colour, an empty alignment) is the grid's.
    struct Zelle {
        QString text;
        QColor hinten;
        QColor vorn;
        Qt::Alignment ausrichtung;
    };
    struct Zeile {
        int daten = 0;
        int hoehe = 0; // pixels; 0 = hidden
        bool verbinden = false;
        std::vector<Zelle> zellen; // columns 0.. as far as written
    };
    struct Spalte {
        int daten = 0;
        int breite = 0; // pixels; 0 = hidden
    };

    explicit GridModell(QObject* eltern) : QAbstractTableModel(eltern) {}

    int rowCount(const QModelIndex& eltern = QModelIndex()) const override;
    int columnCount(const QModelIndex& eltern = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int Zeilen() const { return static_cast<int>(zeilen_.size()); }
    int Spalten() const { return static_cast<int>(spalten_.size()); }
    Zeile& zeile(int z) { return zeilen_[z]; }
    const Zeile& zeile(int z) const { return zeilen_[z]; }
    Spalte& spalte(int s) { return spalten_[s]; }
    const Spalte& spalte(int s) const { return spalten_[s]; }

    // nullptr for a cell never written (or one beyond the grid).
    const Zelle* zelle(int z, int s) const;
    // The cell to write into, created (with those before it in the row) on first use.
    Zelle& zelleSchreiben(int z, int s);

    // Structural changes, each announced to the view once.
    void ZeilenEinfuegen(int index, int anzahl, int hoehe);
    void ZeilenEntfernen(int index, int anzahl);
    void SpaltenSetzen(int anzahl, int breite); // added or removed at the end
    void Leeren();                              // every cell's text and format

    // Row von + i takes the record of row von + folge[i] (a sort's result), without a
    // structural change.
    void ZeilenUmordnen(int von, const std::vector<int>& folge);

private:
    std::vector<Zeile> zeilen_;
    std::vector<Spalte> spalten_;
};
