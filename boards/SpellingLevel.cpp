/*
 * Measures the longest list word and decides when board generation stops.
 */
#include "boards/SpellingLevel.h"

#include <algorithm>

namespace spelling {

qint64 longestWordLength(const QStringList& list)
{
    qint64 longest = 0;
    // toUcs4 counts code points, so a surrogate pair counts as one character.
    for (const QString& word : list)
        longest = std::max<qint64>(longest, word.toUcs4().size());
    return longest;
}

bool generationEnds(bool allFound, qint64 bestCount, qint64 elapsed, qint64 longestWord)
{
    if (allFound || longestWord == 0)
        return true;
    // bestCount of -1 means no board has matched a word yet.
    return (bestCount >= 0 && elapsed > kTimeLimitTicks) || elapsed > kHardLimitTicks;
}

} // namespace spelling
