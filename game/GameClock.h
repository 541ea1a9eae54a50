#pragma once
// The level clock's rules: the clock text, which timed tile changes a tick runs and the bonus
// countdown's step. Pure functions of the seconds left.

#include <QString>

namespace gameclock {

inline constexpr qint64 kBonusStep = 10;        // seconds moved into the level bonus per countdown tick
inline constexpr qint64 kBonusPerLevel = 50;    // bonus points per countdown tick and level

// "m:ss"; a count below zero (a time tile's penalty) shows as "0:00".
QString clockText(qint64 seconds);

// What one tick of the level clock does at the value it shows, in the order it does it.
struct Tick {
    bool change = false;     // change tiles get new letters
    bool dissolve = false;   // each dissolve tile may vanish
    bool hurryUp = false;    // the warning sound
    bool gameOver = false;   // no time left: the game ends instead of counting down
};
Tick tickAt(qint64 seconds);

// The time left after one bonus countdown tick: ten seconds less, never below zero.
inline qint64 afterBonusTick(qint64 seconds) { return seconds > kBonusStep ? seconds - kBonusStep : 0; }

} // namespace gameclock
