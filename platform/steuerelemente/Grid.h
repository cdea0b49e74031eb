#pragma once
// The grid of the program's tables. Rows and columns are counted as the handlers count
// them: the fixed heading rows and columns are rows 0.. and columns 0.. of the grid,
// stay in view while the rest scrolls, and cannot be made current by the user (code
// can). Every change of the current cell, by the user or by code, raises EnterCell once
// (after LeaveCell); Qt's own moves of its current index raise nothing. Structural
// changes (AddItem, RemoveItem, Rows, Cols) keep the current row and column numbers,
// moved into range, without raising anything.
// Widths, heights and positions are in twips; positions are relative to the grid's
// outer top-left corner, as shown (scrolled). A column width or row height of 0 hides
// the column or row. Rows, columns and cells go through this class only, not through
// QTableView's own row and column functions.
// The cells live in the grid's own storage (GridModell): writing a cell writes memory and
// repaints that cell only while the grid is shown and painting; a hidden or paused grid
// is drawn whole when it shows or resumes.
#include <QColor>
#include <QTableView>
#include <functional>
#include <vector>

class GridFesteZellen;
class GridModell;

class Grid : public QTableView {
    Q_OBJECT
public:
    enum class Sortierung { TextAufsteigend, TextAbsteigend, ZahlAufsteigend, ZahlAbsteigend };

    explicit Grid(const QString& name, QWidget* parent = nullptr);
    ~Grid() override;

    int Rows() const;
    void SetRows(int anzahl);
    int Cols() const;
    void SetCols(int anzahl);
    int FixedRows() const { return fz(); }
    void SetFixedRows(int anzahl);
    int FixedCols() const { return fs(); }
    void SetFixedCols(int anzahl);

    // Inserts a row at index (-1 = at the end) holding the TAB-separated texts from
    // column 0 on; its row data is 0.
    void AddItem(const QString& zeile, int index = -1);
    // Removes a row; the last row below the fixed rows cannot be removed (false).
    bool RemoveItem(int index);
    // Empties every cell's text and format; sizes and row data stay.
    void Clear();
    // Bulk paths for large tables, each one structural change: `anzahl` empty rows
    // inserted at index (row data 0), or removed from index on (the last row below the
    // fixed rows stays, as with RemoveItem).
    void ZeilenEinfuegen(int index, int anzahl);
    void ZeilenEntfernen(int index, int anzahl);

    QString TextMatrix(int zeile, int spalte) const;
    void SetTextMatrix(int zeile, int spalte, const QString& text);
    QString Text() const { return TextMatrix(zeile_, spalte_); } // the current cell
    void SetText(const QString& text) { SetTextMatrix(zeile_, spalte_, text); }
    int RowData(int zeile) const;
    void SetRowData(int zeile, int wert);
    int ColData(int spalte) const;
    void SetColData(int spalte, int wert);

    int Row() const { return zeile_; }
    void SetRow(int zeile);
    int Col() const { return spalte_; }
    void SetCol(int spalte);

    // Cell formats. A cell without its own colour has the grid's colour for its kind; an
    // invalid colour or an empty alignment is none of its own.
    QColor CellBackColor(int zeile, int spalte) const;
    void SetCellBackColor(int zeile, int spalte, const QColor& farbe);
    // The same colour for rows von..bis of columns links..rechts, drawn once at the end.
    void SetCellBackColorBereich(int von, int bis, int links, int rechts, const QColor& farbe);
    QColor CellForeColor(int zeile, int spalte) const;
    void SetCellForeColor(int zeile, int spalte, const QColor& farbe);
    Qt::Alignment CellAlignment(int zeile, int spalte) const;
    void SetCellAlignment(int zeile, int spalte, Qt::Alignment ausrichtung);

    QColor BackColor() const { return hintergrund_; }
    void SetBackColor(const QColor& farbe);
    QColor BackColorFixed() const { return hintergrundFest_; }
    void SetBackColorFixed(const QColor& farbe);
    QColor BackColorBkg() const { return hintergrundLeer_; } // beyond the last cell
    void SetBackColorBkg(const QColor& farbe);
    QColor ForeColor() const { return vordergrund_; }
    void SetForeColor(const QColor& farbe);
    QColor ForeColorFixed() const { return vordergrundFest_; }
    void SetForeColorFixed(const QColor& farbe);
    bool WordWrap() const { return QTableView::wordWrap(); }
    void SetWordWrap(bool an);
    // Neighbouring cells of equal, non-empty text in this heading row are drawn as one.
    bool MergeRow(int zeile) const;
    void SetMergeRow(int zeile, bool an);

    int ColWidth(int spalte) const;
    void SetColWidth(int spalte, int twips);
    // Widths of columns 0.. at once (twips; fewer entries leave the rest as they are).
    void SetColWidths(const std::vector<int>& twips);
    int RowHeight(int zeile) const;
    void SetRowHeight(int zeile, int twips);
    // The heights of rows 0, 1, ... at once (further rows keep theirs), in one layout pass.
    void SetRowHeights(const std::vector<int>& twips);
    int ColPos(int spalte) const;
    int RowPos(int zeile) const;
    int CellLeft() const { return ColPos(spalte_); }
    int CellTop() const { return RowPos(zeile_); }
    int CellWidth() const { return ColWidth(spalte_); }
    int CellHeight() const { return RowHeight(zeile_); }
    // First row and column below and right of the fixed ones that are in view.
    int TopRow() const;
    void SetTopRow(int zeile);
    int LeftCol() const;

    // Sorts rows von to bis by the column; whole rows move with their row data, colours,
    // formats and heights. Text order ignores case; a text that is no number counts as 0.
    void Sortieren(int von, int bis, int spalte, Sortierung art);

    std::function<void()> EnterCell;
    std::function<void()> LeaveCell;
    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void(int Button, int Shift, int X, int Y)> MouseDown; // X, Y in twips
    std::function<void(int Button, int Shift, int X, int Y)> MouseUp;
    std::function<void(int& KeyCode, int Shift)> KeyDown;
    std::function<void(int& KeyAscii)> KeyPress;
    std::function<void(int& KeyCode, int Shift)> KeyUp;
    std::function<void()> Scroll;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void updateGeometries() override;

private:
    friend class GridFesteZellen;

    // The fixed counts as far as the rows and columns exist.
    int fz() const { return qMin(festeZeilen_, Rows()); }
    int fs() const { return qMin(festeSpalten_, Cols()); }
    bool gueltig(int zeile, int spalte) const;
    void zelleSetzen(int zeile, int spalte);
    void qtAbgleichen();       // Qt's current index follows ours
    void festeSpalteBewegen(CursorAction aktion, Qt::KeyboardModifiers mod);
    void sichtbarMachen();     // scrolls the current cell into view
    // Qt's rows (columns) erste.. take the heights (widths) and hidden states kept here,
    // `anzahl` of them as far as they exist; only what differs is touched.
    void zeilenAnwenden(int erste, int anzahl);
    void spaltenAnwenden(int erste, int anzahl);
    void festeBereicheAnwenden(); // every row and column
    void raenderAnwenden();       // the fixed areas' size and the current index
    // After rows (or columns) came or went at `erste`, `neu` of them new: the fixed ones,
    // the new ones and those pushed across the fixed area's border are applied; Qt moved
    // the rest along with their rows.
    void nachZeilen(int erste, int neu);
    void nachSpalten(int erste, int neu);
    bool malt() const;         // shown and painting: single writes repaint their cell
    void zelleNeuMalen(int zeile, int spalte);
    void bereichNeuMalen();
    int festeBreite() const;   // pixels
    int festeHoehe() const;
    int spalteX(int spalte) const; // pixels, grid coordinates
    int zeileY(int zeile) const;
    bool zelleBei(const QPoint& punkt, int& zeile, int& spalte) const; // grid coordinates
    void topRowAnwenden();

    // Mouse events from the table area and from the fixed cells, in grid coordinates.
    void mausDruck(QMouseEvent* e, const QPoint& punkt);
    void mausLos(QMouseEvent* e, const QPoint& punkt);
    void mausDoppel();

    int festeZeilen_ = 1;
    int festeSpalten_ = 1;
    int zeile_ = 1;
    int spalte_ = 1;
    int intern_ = 0;
    int wunschTopRow_ = -1; // applied again once the grid is laid out
    bool doppelklick_ = false;
    int standardHoehe_ = 0;
    int standardBreite_ = 0;
    GridModell* modell_ = nullptr;
    QColor hintergrund_;
    QColor hintergrundFest_;
    QColor hintergrundLeer_;
    QColor vordergrund_;
    QColor vordergrundFest_;
    GridFesteZellen* oben_ = nullptr;
    GridFesteZellen* links_ = nullptr;
};
