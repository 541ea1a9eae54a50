#include "app/Controls.h"

#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>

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

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void ListBox::paintEvent(QPaintEvent* e)
{
    QPainter p(viewport());
    const int width = viewport()->width();
    const int first = verticalScrollBar() ? verticalScrollBar()->value() : 0;
    for (int y = 0, row = first; y < viewport()->height(); y += DefaultRowHeight, ++row) {
        const QRect cell(0, y, width, DefaultRowHeight);
        p.save();
        p.setClipRect(cell);
        p.translate(cell.topLeft());
        const QRect local(0, 0, cell.width(), cell.height());
        if (CellBackgroundPaint)
            CellBackgroundPaint(p, row, 0, local);
        if (row < count()) {
            p.setFont(font());
            p.setPen(palette().color(QPalette::Text));
            const QString text = item(row)->text();
            const int tx = 4;
            const int ty = (local.height() + p.fontMetrics().ascent() - p.fontMetrics().descent()) / 2;
            bool handled = false;
            if (CellTextPaint)
                handled = CellTextPaint(p, row, 0, tx, ty);
            if (!handled)
                p.drawText(tx, ty, text);
        }
        p.restore();
    }
    Q_UNUSED(e);
}
