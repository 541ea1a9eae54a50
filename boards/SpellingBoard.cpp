#include "boards/SpellingBoard.h"

#include "boards/LetterPool.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace spelling {
namespace {

// Each list word's characters as captions. Generation deals board after board from one list, so
// they are made once; comparing the list costs nothing while it is the same shared list.
const std::vector<QStringList>& wordCharacters(const QStringList& list)
{
    thread_local std::optional<std::pair<QStringList, std::vector<QStringList>>> made;
    if (!made || made->first != list) {
        std::vector<QStringList> words;
        words.reserve(size_t(list.size()));
        for (const QString& word : list)
            words.push_back(letterpool::characters(word));
        made.emplace(list, std::move(words));
    }
    return made->second;
}

} // namespace

void dealBoard(boards::BoardState& b, boards::BoardDraws& draws, const QStringList& list)
{
    const std::vector<QStringList>& words = wordCharacters(list);
    boards::dealLetters(b, draws);
    for (qsizetype walk = 0; walk < list.size(); ++walk) {
        qint64 n = draws.inRange(kFirstWalkSquare, kLastWalkSquare);
        for (const QString& c : words[size_t(draws.inRange(0, list.size() - 1))]) {
            b.captions[n] = c;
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
