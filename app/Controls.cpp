#include "app/Controls.h"

#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

Canvas::Canvas(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::paintEvent(QPaintEvent* e)
{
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
    const int width = viewport()->width();
    const int first = verticalScrollBar()->value();   // scrolling goes by whole rows
    // Every cell that fits in the box is painted, the empty ones below the last row included.
    for (int y = 0, row = first; y < viewport()->height(); y += DefaultRowHeight, ++row) {
        const QRect cell(0, y, width, DefaultRowHeight);
        p.save();
        p.setClipRect(cell);
        p.translate(cell.topLeft());
        const QRect local(0, 0, cell.width(), cell.height());
        QListWidgetItem* rowItem = row < count() ? item(row) : nullptr;
        const bool backgroundDone = CellBackgroundPaint && CellBackgroundPaint(p, row, 0, local);
        if (!backgroundDone && rowItem && rowItem->isSelected())
            p.fillRect(local, palette().color(QPalette::Highlight));
        if (rowItem) {
            p.setFont(font());
            p.setPen(palette().color(QPalette::Text));
            const int tx = 4;
            const int ty = (local.height() + p.fontMetrics().ascent() - p.fontMetrics().descent()) / 2;
            if (!(CellTextPaint && CellTextPaint(p, row, 0, tx, ty)))
                p.drawText(tx, ty, rowItem->text());
        }
        p.restore();
    }
}
