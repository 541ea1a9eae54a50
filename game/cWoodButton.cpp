/*
 * Paints a wood-grain button with two faces and decides when to raise Click. State 1 is the raised
 * face and state 2 the pressed one; State() stores the state and repaints at once if the button is
 * visible. A left press sets pressActive_ and shows the pressed face. While that press lasts,
 * moves switch between the faces by whether the pointer is inside. The release emits Click only
 * inside. Disabling the button ends a press.
 */
#include "game/cWoodButton.h"

#include "app/Assets.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

cWoodButton::cWoodButton(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // myState_ starts at 0, so the button is set to the raised face before it is first shown.
    State(1);
}

QSizeF cWoodButton::captionSize(const QFont& font, const QString& caption, int width)
{
    const QFontMetricsF fm(font);
    const QRectF wrapped = fm.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, caption);
    return QSizeF(fm.horizontalAdvance(caption), wrapped.height());
}

QPoint cWoodButton::captionPosition(int width, int height, double textWidth, double textHeight, qint64 state)
{
    // With height 24 and text height 14, b = 7 + 12 = 19, so y is 17 raised and 18 pressed; the
    // caption drops one pixel when pressed.
    const qint64 b = qint64(qint64(textHeight) * 0.5 + qint64(height * 0.5));
    const qint64 y = state == 1 ? b - 2 : b - 1;
    const qint64 x = qint64((width - qint64(textWidth)) * 0.5);
    return QPoint(int(x), int(y));
}

void cWoodButton::Push()
{
    // repaint() is synchronous, so the pressed face is shown while the Click handlers run, then
    // restored.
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

// The column X = Width and the row Y = Height, one beyond the last pixel, still count as inside.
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
        // The picture holds both faces side by side, each 145 x 24; the chosen half is stretched
        // to the widget.
        const QRect source = myState_ == 1 ? QRect(0, 0, 145, 24) : QRect(145, 0, 145, 24);
        g.drawImage(QRect(0, 0, W, H), *face, source);
    }
    const QSizeF text = captionSize(g.font(), Caption, W);
    const QPoint at = captionPosition(W, H, text.width(), text.height(), myState_);
    if (isEnabled()) {
        g.setPen(QColor(180, 130, 100));
        // A light copy one pixel to the left gives the black caption a carved edge.
        g.drawText(at.x() - 1, at.y(), Caption);
        g.setPen(Qt::black);
        g.drawText(at, Caption);
    } else {
        g.setPen(QColor(150, 100, 50));
        g.drawText(at, Caption);
        // A white veil whose grey (150) mask leaves it (255 - 150) / 255 opaque.
        g.fillRect(QRect(0, 0, W, H), QColor(255, 255, 255, 255 - 150));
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
    const bool in = inside(qFloor(e->position().x()), qFloor(e->position().y()));
    if (in && myState_ != 2)
        State(2);
    else if (!in && myState_ != 1)
        State(1);
}

void cWoodButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (!pressActive_ || e->button() != Qt::LeftButton)
        return;
    pressActive_ = false;
    State(1);
    if (inside(qFloor(e->position().x()), qFloor(e->position().y())))
        emit Click();
}

void cWoodButton::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::EnabledChange) {
        // A disabled button gets no mouse-up, so a press in progress ends here, without a Click.
        if (!isEnabled() && pressActive_) {
            pressActive_ = false;
            myState_ = 1;
        }
        update();
    }
    QWidget::changeEvent(e);
}
