#pragma once
// One path of board squares being traced while a spelling board is tested: the squares in tracing
// order, growing one neighbour at a time while their text still begins some spelling-list entry.
// The class knows nothing of adjacency; it refuses only a square already in the path, a square off
// the board, one without a letter (empty or a hole) and a step after which the text begins no entry.

#include "boards/BoardGeometry.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <string>

namespace spelling {

using Captions = std::array<QString, board::kSlots>;   // slots 1..144; slot 0 unused

// A text as case-folded code points: every comparison of the search ignores case and counts
// characters, not UTF-16 units.
std::u32string folded(const QString& text);

// What a path reads: the board being tested and the list. Both outlive every path made on them.
struct SpellingBoard {
    const Captions& captions;
    const QStringList& list;
};

} // namespace spelling

class cSpelling {
public:
    explicit cSpelling(const spelling::SpellingBoard& board) : board_(&board) {}

    QList<qint64> myTiles;
    QString myWord;

    QString Word();
    bool Add(qint64 square, bool force);
    cSpelling Clone() const;
    qint64 LastTile() const;
    qint64 FirstTile() const;
    QString TileList() const;

private:
    const spelling::SpellingBoard* board_;
};
