#pragma once
// The chances of the special tiles during play. The tile kinds themselves are part of the shared
// vocabulary.

#include "app/Vocabulary.h"

namespace specialtiles {

inline constexpr qint64 kDissolveDraw = 100;    // a dissolve tile draws 1..100 ...
inline constexpr qint64 kDissolveFrom = 96;     // ... and vanishes at 96 or more (5 in 100)
inline constexpr qint64 kTimeTileDraw = 4;      // a time tile draws 1..4: a 1 adds 3 seconds,
inline constexpr qint64 kTimeTileBonus = 3;     // anything else takes 5
inline constexpr qint64 kTimeTilePenalty = 5;

inline bool dissolves(qint64 draw) { return draw >= kDissolveFrom; }
inline qint64 timeTileChange(qint64 draw) { return draw == 1 ? kTimeTileBonus : -kTimeTilePenalty; }

} // namespace specialtiles
