/*
 * Wraps a precise QTimer whose timeout calls fire(), which emits Action. setMode stops the timer
 * and restarts it only for single or repeating mode.
 */
#include "app/GameTimer.h"

GameTimer::GameTimer(QObject* parent) : QObject(parent)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &GameTimer::fire);
}

void GameTimer::setPeriod(qint64 ms)
{
    period_ = ms;
    timer_.setInterval(int(ms));
}

void GameTimer::setMode(int mode)
{
    mode_ = mode;
    timer_.stop();
    if (mode == timermode::Single || mode == timermode::Repeating) {
        timer_.setSingleShot(mode == timermode::Single);
        timer_.start(int(period_));
    }
}

void GameTimer::fire()
{
    // A single timer switches itself off before emitting, so a handler sees Off and may restart
    // it.
    if (mode_ == timermode::Single) {
        mode_ = timermode::Off;
        timer_.stop();
    }
    emit Action();
}
