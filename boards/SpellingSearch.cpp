#include "boards/SpellingSearch.h"

#include <vector>

namespace spelling {
namespace {

bool isEntry(const std::u32string& word, const std::vector<std::u32string>& entries)
{
    for (const std::u32string& e : entries)
        if (e == word)
            return true;
    return false;
}

SearchResult result(qsizetype listSize, qsizetype missingLeft, bool cutShort)
{
    const qint64 last = listSize - 1;
    const qint64 m = missingLeft - 1;
    return SearchResult{m == 0, m == 0 ? last : last - m, cutShort};
}

} // namespace

SearchResult findLiteral(const Captions& captions, const QStringList& list, qint64 passes,
                         qsizetype maxPaths)
{
    const SpellingBoard board{captions, list};
    std::vector<std::u32string> entries;
    for (const QString& e : list)
        entries.push_back(folded(e));

    std::vector<cSpelling> paths;
    for (qint64 s = board::kFirstPlayable; s <= board::kLastPlayable; ++s) {
        cSpelling path(board);
        if (path.Add(s, false))
            paths.push_back(path);
    }

    bool cutShort = false;
    for (qint64 pass = 1; pass <= passes && !cutShort; ++pass) {
        for (qsizetype i = qsizetype(paths.size()) - 1; i >= 0; --i) {
            for (int offset : board::kNeighbourOffsets) {
                cSpelling grown = paths[i].Clone();
                if (grown.Add(grown.LastTile() + offset, false))
                    paths.push_back(std::move(grown));
            }
            if (!isEntry(folded(paths[i].Word()), entries))
                paths.erase(paths.begin() + i);
            if (maxPaths > 0 && qsizetype(paths.size()) > maxPaths) {
                cutShort = true;
                break;
            }
        }
    }

    std::vector<std::u32string> missing{std::u32string()};
    missing.insert(missing.end(), entries.begin(), entries.end());
    for (cSpelling& path : paths) {
        const std::u32string word = folded(path.Word());
        for (qsizetype j = qsizetype(missing.size()) - 1; j >= 0; --j) {
            if (missing[j] == word) {
                missing.erase(missing.begin() + j);
                break;
            }
        }
    }
    return result(list.size(), missing.size(), cutShort);
}

SearchResult find(const Captions& captions, const QStringList& list, qint64 passes)
{
    // Bounded so that a hostile list cannot hold up board generation.
    return findLiteral(captions, list, passes, 200000);
}

} // namespace spelling
