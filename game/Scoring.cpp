/*
 * Turns an accepted word into points and level progress: scoreWord sums the word's length times
 * the level, its length bonus, each used square's letter value and its hole points, and afterWord
 * adds those points, or one per word, to the level score.
 */
#include "game/Scoring.h"

#include "app/Vocabulary.h"

#include <algorithm>

namespace scoring {
namespace {
// Letter values A..Z.
constexpr std::array<qint64, 26> kLetterValues{
    3, 5, 5, 4, 1, 5, 5, 3, 3, 5, 5, 4, 4,   // A..M
    3, 2, 5, 5, 3, 3, 1, 4, 5, 4, 5, 4, 5,   // N..Z
};
} // namespace

qint64 lengthBonus(qint64 length)
{
    switch (length) {
    case 5: return 2;
    case 6:
    case 7: return 4;
    case 8:
    case 9: return 6;
    case 10: return 10;
    default: return 0;
    }
}

qint64 letterValue(const QString& caption)
{
    if (caption.size() != 1)
        return 0;
    const char16_t c = caption.at(0).toUpper().unicode();
    if (c < u'A' || c > u'Z')
        return 0;
    return kLetterValues[c - u'A'];
}

qint64 scoreWord(qint64 wordLength, qint64 level, const UsedFlags& used, const Squares& squares)
{
    // A five-letter word at level 2 starts at 5 * 2 + 2 = 12 before letters and holes.
    qint64 score = wordLength * level + lengthBonus(wordLength);
    for (int s = board::kFirstPlayable; s <= board::kLastPlayable; ++s) {
        if (!used[s])
            continue;
        score += letterValue(squares[s]->Caption);
        for (int n : board::neighbours(s))
            if (squares[n]->Caption == marks::kHole)
                score += kHolePoints;
    }
    return score;
}

Progress afterWord(bool countsWords, qint64 levelScore, qint64 requirement, qint64 points)
{
    Progress p;
    if (countsWords) {
        p.levelScore = levelScore + 1;
        p.sliderValue = p.levelScore;
    } else {
        p.levelScore = levelScore + points;
        // The slider counts down: with requirement 100 and a level score of 30 it shows 70, and it
        // stays at 0 once the score passes the requirement.
        p.sliderValue = requirement - std::min(p.levelScore, requirement);
    }
    return p;
}

} // namespace scoring
