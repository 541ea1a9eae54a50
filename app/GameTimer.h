#pragma once
// A window timer with a Period and a Mode (timermode::). Tests fire it directly with fire() instead
// of waiting.

#include "app/Vocabulary.h"

#include <QObject>
#include <QTimer>

class GameTimer : public QObject {
    Q_OBJECT
public:
    explicit GameTimer(QObject* parent = nullptr);

    qint64 Period() const { return period_; }
    void setPeriod(qint64 ms);
    int Mode() const { return mode_; }
    void setMode(int mode);

    // One action, as if the period had passed: a single-mode timer switches itself off first.
    void fire();

signals:
    void Action();

private:
    QTimer timer_;
    qint64 period_ = 1000;
    int mode_ = timermode::Off;
};
