#pragma once
// Tile kinds of the board's squares (frmGame::myTileTypes) and the chances of the special tiles.

#include <QtGlobal>

namespace tilekind {
inline constexpr qint64 Plain = 0;
inline constexpr qint64 Wild = 4;
inline constexpr qint64 Change = 5;      // new letter at fixed clock values
inline constexpr qint64 Dissolve = 6;    // may vanish at every fifth second
inline constexpr qint64 OneUse = 7;      // becomes a hole once a word used it
inline constexpr qint64 UseChange = 8;   // new letter each time a word uses it
inline constexpr qint64 Time = 9;        // adds or takes seconds each time a word uses it
} // namespace tilekind

namespace specialtiles {

inline constexpr qint64 kDissolveDraw = 100;    // a dissolve tile draws 1..100 ...
inline constexpr qint64 kDissolveFrom = 96;     // ... and vanishes at 96 or more (5 in 100)
inline constexpr qint64 kTimeTileDraw = 4;      // a time tile draws 1..4: a 1 adds 3 seconds,
inline constexpr qint64 kTimeTileBonus = 3;     // anything else takes 5
inline constexpr qint64 kTimeTilePenalty = 5;

inline bool dissolves(qint64 draw) { return draw >= kDissolveFrom; }
inline qint64 timeTileChange(qint64 draw) { return draw == 1 ? kTimeTileBonus : -kTimeTilePenalty; }

} // namespace specialtiles
