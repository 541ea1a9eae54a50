#pragma once
// Small controls the design tables create: a canvas whose painting is the window's handler, and a
// list box whose cells the window paints; and the painting the lists share.

#include <QList>
#include <QListWidget>
#include <QWidget>
#include <functional>

class QPainter;

// The wood-grain background of a list cell: the top-left 100 x 20 of "gridback" stretched over it.
void paintGridCell(QPainter& g, const QRect& cell);

// One column of a list's cells: its left edge in the viewport and its width.
struct CellColumn {
    int left;
    int width;
};

// Visits every cell position of a list that scrolls by whole rows: rows of rowHeight from the top of
// a viewport `height` high, `firstRow` at the top, the empty positions below the last row included.
// `paint` gets the painter clipped to the cell and moved to its corner, and the cell at (0, 0).
void paintCellRows(QPainter& p, int height, int rowHeight, int firstRow, const QList<CellColumn>& columns,
                   const std::function<void(int row, int column, const QRect& cell)>& paint);

// A canvas: its Paint event is the window's handler. Mouse events pass through to the window unless
// the canvas is made to take them.
class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);
    std::function<void(QPainter&, const QRect& area)> Paint;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A list box whose cell backgrounds and text colours come from the window's handlers. Rows below the
// last one are painted as empty cells of the default row height.
class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    int DefaultRowHeight = 20;
    // (painter, row, column, cell rectangle) -> true when the handler painted everything itself
    std::function<bool(QPainter&, int row, int column, const QRect& cell)> CellBackgroundPaint;
    // (painter, row, column, x, y) -> true when the handler wrote the text itself; may set the pen
    std::function<bool(QPainter&, int row, int column, int x, int y)> CellTextPaint;

protected:
    void paintEvent(QPaintEvent* e) override;
};
