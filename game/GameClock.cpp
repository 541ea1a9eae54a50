#include "game/GameClock.h"

namespace gameclock {

QString clockText(qint64 seconds)
{
    if (seconds < 0)
        seconds = 0;
    const qint64 minutes = seconds / 60;
    const qint64 rest = seconds - 60 * minutes;
    return QString::number(minutes) + (rest < 10 ? QStringLiteral(":0") : QStringLiteral(":"))
        + QString::number(rest);
}

Tick tickAt(qint64 seconds)
{
    Tick tick;
    tick.change = seconds == 30 || seconds == 60 || seconds == 90 || seconds == 120 || seconds == 150;
    // Every multiple of five below three minutes, so a full 3:00 start changes nothing.
    tick.dissolve = seconds % 5 == 0 && seconds <= 179;
    tick.hurryUp = seconds == 15;
    tick.gameOver = seconds <= 0;
    return tick;
}

} // namespace gameclock
