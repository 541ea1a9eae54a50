#pragma once
// Word scoring and level progress: pure functions of the board's squares, the word's length and the
// level.

#include "app/LetterClass.h"
#include "boards/BoardGeometry.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

namespace scoring {

using Squares = std::vector<std::unique_ptr<LetterClass>>;   // slot 0 holds no square
using UsedFlags = std::array<bool, board::kSlots>;

inline constexpr qint64 kHolePoints = 2;   // per pair of a used square and a neighbouring hole

// Bonus for a word of that many letters (only 5 to 10 earn one).
qint64 lengthBonus(qint64 length);
// Value of one square's letter, ignoring case; 0 for anything that is not A..Z.
qint64 letterValue(const QString& caption);

// The points of a word of wordLength characters whose squares are marked in used: its length times
// the level plus the length bonus, each used square's letter value, and 2 for each hole (marks::kHole,
// the outer ring included) beside each used square.
qint64 scoreWord(qint64 wordLength, qint64 level, const UsedFlags& used, const Squares& squares);

// A level's progress after an accepted word worth points: the words modes count one per word, the
// points modes its points. sliderValue is what the progress holder is set to afterwards.
struct Progress {
    qint64 levelScore = 0;
    qint64 sliderValue = 0;
};
Progress afterWord(bool countsWords, qint64 levelScore, qint64 requirement, qint64 points);

inline bool levelComplete(qint64 levelScore, qint64 requirement) { return levelScore >= requirement; }

} // namespace scoring
