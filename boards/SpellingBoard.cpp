#include "boards/SpellingBoard.h"

#include <algorithm>
#include <limits>

namespace spelling {

void dealBoard(boards::BoardState& b, boards::BoardDraws& draws, const QStringList& list)
{
    boards::dealLetters(b, draws);
    for (qsizetype walk = 0; walk < list.size(); ++walk) {
        qint64 n = draws.inRange(kFirstWalkSquare, kLastWalkSquare);
        const QString& word = list.at(draws.inRange(0, list.size() - 1));
        for (char32_t c : word.toUcs4()) {
            b.captions[n] = QString::fromUcs4(&c, 1);
            n += board::kNeighbourOffsets[size_t(draws.inRange(1, 8) - 1)];
            n = std::clamp<qint64>(n, board::kFirstPlayable, board::kLastPlayable);
        }
    }
    boards::closeRing(b);
}

qint64 levelTime(qint64 level, qint64 spellingLevelTime)
{
    if (level <= 5)
        return spellingLevelTime;
    const __int128 t = __int128(spellingLevelTime) + 50 - __int128(10) * level;
    return t < 20 ? 20 : qint64(std::min<__int128>(t, std::numeric_limits<qint64>::max()));
}

} // namespace spelling
