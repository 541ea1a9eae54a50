#pragma once
// The game window's wood-grain push button: two faces cut from the "WoodButton" picture, a caption
// painted over them, and a Click raised by a release inside or by Push().

#include <QWidget>

class cWoodButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption MEMBER Caption)
public:
    explicit cWoodButton(QWidget* parent = nullptr);

    QString Caption;          // a plain property: assigning it does not repaint
    qint64 myState() const { return myState_; }

    // Presses the button from code; ignores Enabled (the caller decides).
    void Push();
    void Refresh() { repaint(); }

    // The caption's width on one line and its height when wrapped to the button's width.
    static QSizeF captionSize(const QFont& font, const QString& caption, int width);
    // Where the caption's base line starts for a face, given the caption's size.
    static QPoint captionPosition(int width, int height, double textWidth, double textHeight, qint64 state);

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void State(qint64 value);
    void DrawButton(QPainter& g);
    bool inside(qint64 x, qint64 y) const;

    qint64 myState_ = 0;
    bool pressActive_ = false;
};
