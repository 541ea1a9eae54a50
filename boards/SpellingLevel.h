#pragma once
// The rules around a spelling-list board's generation: when it stops and what the progress strip
// shows. Pure: the game window applies them. How many words the level asks for is the game's word
// check's to say (game/SpellingRequirement.h).

#include <QStringList>

namespace spelling {

// Once a board holds a list word, no board is begun after this many ticks (1/60 s).
inline constexpr qint64 kTimeLimitTicks = 180;
// While no board holds one, generation still stops after this many (10 s): lists whose words can
// never be traced would otherwise keep it going for ever.
inline constexpr qint64 kHardLimitTicks = 600;
inline constexpr qint64 kProgressMaximum = 180;

// The greatest length in characters of a list word; 0 for an empty list.
qint64 longestWordLength(const QStringList& list);

// Whether generation stops after a board, from the first tick reading after it (elapsed since the
// start). A list without a single character can never be placed, so one board is enough.
bool generationEnds(bool allFound, qint64 bestCount, qint64 elapsed, qint64 longestWord);

// The strip's value: the ticks since the start, at most its maximum.
inline qint64 progressValue(qint64 elapsed) { return elapsed > kProgressMaximum ? kProgressMaximum : elapsed; }

} // namespace spelling
