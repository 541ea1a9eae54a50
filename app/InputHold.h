#pragma once
// A long step on the event-loop thread that still lets the screen repaint: while an InputHold lives,
// no click, key, shortcut or window-manager close request acts on any window. They are taken and
// dropped, not queued, so none of them acts after the step either.

#include <QObject>

class InputHold : public QObject {
    Q_OBJECT
public:
    InputHold();
    ~InputHold() override;

    // Lets pending window-system and paint events through (a window just shown gets mapped and
    // painted). Timers stay still, so no timer handler runs in the middle of the step.
    static void letPaintThrough();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
