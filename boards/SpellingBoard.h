#pragma once
// The pure steps of a spelling-list board: the letters of one candidate board and the level time.

#include "boards/BoardBuilder.h"

#include <QStringList>

namespace spelling {

// The walk of a seed word starts within squares 28..117 and stays within 14..131.
inline constexpr qint64 kFirstWalkSquare = 28;
inline constexpr qint64 kLastWalkSquare = 117;

// One candidate board, in the order of its draws: a pool letter on every square 14..131, then one
// walk per list word (start square, word, then a direction after every character), then the ring
// made holes. A step moves the square number alone, with no row or column test, so a walk that
// leaves a side of the playable area goes on over the side ring into the next row.
void dealBoard(boards::BoardState& b, boards::BoardDraws& draws, const QStringList& list);

// Seconds for a level: the list's level time up to level 5, then 10 s less per level, never below
// 20 s. Saturates instead of overflowing on any stored value.
qint64 levelTime(qint64 level, qint64 spellingLevelTime);

} // namespace spelling
