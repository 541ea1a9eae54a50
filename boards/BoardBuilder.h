#pragma once
// Builds the squares of a board for one level, away from any window: captions, tile kinds,
// requirement, time and title. Every random draw goes through the given source in a fixed order, so
// a scripted source replays a whole set-up.

#include "app/RandomSource.h"
#include "boards/BoardGeometry.h"
#include "boards/LevelTables.h"

#include <QString>
#include <QStringList>
#include <array>

namespace boards {

struct BoardState {
    std::array<QString, board::kSlots> captions;
    std::array<qint64, board::kSlots> kinds{};
    qint64 requirement = 0;
    qint64 time = 0;
    QString title;
};

// The draws a set-up makes. A pool letter is element InRange(1, poolTop) of the pool; a pool shorter
// than poolTop narrows the range to its own entries, and an empty one gives "" without a draw.
class BoardDraws {
public:
    BoardDraws(RandomSource& r, const QStringList& pool, qint64 poolTop) : r_(r), pool_(pool), poolTop_(poolTop) {}
    QString poolLetter();
    bool onePercent() { return r_.InRange(1, 100) == 32; }
    qint64 square() { return r_.InRange(board::kFirstPlayable, board::kLastPlayable); }
    qint64 inRange(qint64 lo, qint64 hi) { return r_.InRange(lo, hi); }

private:
    RandomSource& r_;
    const QStringList& pool_;
    qint64 poolTop_;
};

// Game A and Game B draw pool letters from elements 1..96.
inline constexpr qint64 kGamePoolTop = 96;

QString standardTitle(qint64 level);
// Squares 14..131, the side-ring squares between the rows included.
void resetKinds(BoardState& b);
void dealLetters(BoardState& b, BoardDraws& draws);
// All 44 ring squares become holes; their kinds stay.
void closeRing(BoardState& b);

void buildGameA(BoardState& b, qint64 level, BoardDraws& draws);
void buildGameB(BoardState& b, qint64 level, BoardDraws& draws);

} // namespace boards
