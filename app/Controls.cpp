/*
 * Canvas hands its painting to the window's Paint handler. ListBox paints its whole viewport
 * itself through paintCellRows, and its delegate fixes every row at DefaultRowHeight, so the
 * scroll bar's row index and the painted rows stay in step. The window's two cell handlers can
 * take over a cell's background or its text.
 */
#include "app/Controls.h"

#include "app/Assets.h"

#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

void paintGridCell(QPainter& g, const QRect& cell)
{
    // Without the picture the cell is left unpainted.
    if (const QImage* grid = Assets::gridback())
        g.drawImage(cell, *grid, QRect(0, 0, 100, 20));
}

void paintCellRows(QPainter& p, int height, int rowHeight, int firstRow, const QList<CellColumn>& columns,
                   const std::function<void(int row, int column, const QRect& cell)>& paint)
{
    // Rows go on until y reaches the viewport height, so a part row at the bottom is visited too.
    // Example: height 50 and rowHeight 20 give rows at y 0, 20 and 40.
    for (int y = 0, row = firstRow; y < height; y += rowHeight, ++row) {
        for (int c = 0; c < columns.size(); ++c) {
            const QRect cell(columns[c].left, y, columns[c].width, rowHeight);
            // The clip and the move are undone after each cell, so every cell starts from the same
            // painter state.
            p.save();
            p.setClipRect(cell);
            p.translate(cell.topLeft());
            paint(row, c, QRect(0, 0, cell.width(), cell.height()));
            p.restore();
        }
    }
}

Canvas::Canvas(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::paintEvent(QPaintEvent* e)
{
    // With no handler set, nothing is drawn.
    if (!Paint)
        return;
    QPainter p(this);
    Paint(p, e->rect());
}

namespace {

// Keeps every row DefaultRowHeight high, so clicks and scrolling match the painted cells.
class RowHeightDelegate : public QStyledItemDelegate {
public:
    explicit RowHeightDelegate(ListBox* list) : QStyledItemDelegate(list), list_(list) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), list_->DefaultRowHeight);
    }

private:
    ListBox* list_;
};

} // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setUniformItemSizes(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setItemDelegate(new RowHeightDelegate(this));
}

void ListBox::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    // Scrolling goes per item, so the scroll value is the index of the top row.
    const int first = verticalScrollBar()->value();   // scrolling goes by whole rows
    paintCellRows(p, viewport()->height(), DefaultRowHeight, first, {{0, viewport()->width()}},
                  [&](int row, int column, const QRect& cell) {
        // Positions past the last item have no item, but the background handler is still called
        // for them.
        QListWidgetItem* rowItem = row < count() ? item(row) : nullptr;
        // The selection highlight is drawn only when the handler did not paint the background
        // itself.
        const bool backgroundDone = CellBackgroundPaint && CellBackgroundPaint(p, row, column, cell);
        if (!backgroundDone && rowItem && rowItem->isSelected())
            p.fillRect(cell, palette().color(QPalette::Highlight));
        if (rowItem) {
            p.setFont(font());
            p.setPen(palette().color(QPalette::Text));
            const int tx = 4;
            // Baseline that centres the text. Example: cell 20, ascent 12, descent 3 gives
            // (20+12-3)/2 = 14.
            const int ty = (cell.height() + p.fontMetrics().ascent() - p.fontMetrics().descent()) / 2;
            // The handler may change the pen and return false; the default text is then drawn in
            // its colour.
            if (!(CellTextPaint && CellTextPaint(p, row, column, tx, ty)))
                p.drawText(tx, ty, rowItem->text());
        }
    });
}
