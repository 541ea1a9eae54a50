#include "game/cWoodButton.h"

#include "app/Assets.h"

#include <QMouseEvent>
#include <QPainter>

cWoodButton::cWoodButton(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    State(1);
}

QPoint cWoodButton::captionPosition(int width, int height, double textWidth, double textHeight, qint64 state)
{
    const qint64 b = qint64(qint64(textHeight) * 0.5 + qint64(height * 0.5));
    const qint64 y = state == 1 ? b - 2 : b - 1;
    const qint64 x = qint64((width - qint64(textWidth)) * 0.5);
    return QPoint(int(x), int(y));
}

void cWoodButton::Push()
{
    State(2);
    emit Click();
    State(1);
}

void cWoodButton::State(qint64 value)
{
    myState_ = value;
    if (isVisible())
        repaint();
}

bool cWoodButton::inside(qint64 x, qint64 y) const
{
    return x >= 0 && x <= width() && y >= 0 && y <= height();
}

void cWoodButton::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    DrawButton(g);
}

void cWoodButton::DrawButton(QPainter& g)
{
    const int W = width();
    const int H = height();
    if (QImage* face = Assets::WoodButton()) {
        const QRect source = myState_ == 1 ? QRect(0, 0, 145, 24) : QRect(145, 0, 145, 24);
        g.drawImage(QRect(0, 0, W, H), *face, source);
    }
    const QFontMetricsF fm(g.font());
    const QPoint at = captionPosition(W, H, fm.horizontalAdvance(Caption), fm.height(), myState_);
    if (isEnabled()) {
        g.setPen(QColor(180, 130, 100));
        g.drawText(at.x() - 1, at.y(), Caption);
        g.setPen(Qt::black);
        g.drawText(at, Caption);
    } else {
        g.setPen(QColor(150, 100, 50));
        g.drawText(at, Caption);
        g.fillRect(QRect(0, 0, W, H), QColor(255, 255, 255, 105));
    }
}

void cWoodButton::mousePressEvent(QMouseEvent* e)
{
    if (!isEnabled() || e->button() != Qt::LeftButton)
        return;
    pressActive_ = true;
    State(2);
}

void cWoodButton::mouseMoveEvent(QMouseEvent* e)
{
    if (!pressActive_)
        return;
    const bool in = inside(qint64(e->position().x()), qint64(e->position().y()));
    if (in && myState_ != 2)
        State(2);
    else if (!in && myState_ != 1)
        State(1);
}

void cWoodButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (!pressActive_)
        return;
    pressActive_ = false;
    State(1);
    if (inside(qint64(e->position().x()), qint64(e->position().y())))
        emit Click();
}

void cWoodButton::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::EnabledChange)
        update();
    QWidget::changeEvent(e);
}
