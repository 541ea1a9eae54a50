#pragma once
// The rules around a spelling-list board's generation: when it stops, what the progress strip shows,
// and how many words the level asks for. Pure: the game window applies them.

#include "boards/cSpelling.h"

#include <QString>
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

// The list words the level can ask for, each once (upper case, as the tiles spell it).
QStringList countableWords(const QStringList& list, const QString& dictionary, qint64 level);

// The board as the player sees it: a square whose caption is not one letter A to Z shows no letter
// (a hole, a wild mark, anything else an imported list brought), so no word is traced through it.
Captions visibleLetters(const Captions& shown);

// The level requirement: the countable words that can be traced on the shown board.
qint64 levelRequirement(const Captions& shown, const QStringList& list, const QString& dictionary, qint64 level);

} // namespace spelling
