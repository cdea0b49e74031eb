#pragma once
// The fixed cells of a Grid, drawn over the margins of its table area: the heading rows
// across the top (with the corner) and the fixed columns down the left. They follow the
// table's scrolling on their free axis and hand their mouse events to the grid.
#include <QWidget>

class Grid;
class QPainter;

class GridFesteZellen : public QWidget {
public:
    enum class Lage { Oben, Links };
    GridFesteZellen(Grid* grid, Lage lage);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void bereichMalen(QPainter& p, int z0, int z1, int s0, int s1, const QRect& clip);
    void zelleMalen(QPainter& p, const QRect& r, int zeile, int spalte, const QString& text);

    Grid* grid_;
    Lage lage_;
};
