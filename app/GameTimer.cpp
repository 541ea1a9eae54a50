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
    if (mode == 1 || mode == 2) {
        timer_.setSingleShot(mode == 1);
        timer_.start(int(period_));
    }
}

void GameTimer::fire()
{
    if (mode_ == 1) {
        mode_ = 0;
        timer_.stop();
    }
    emit Action();
}
