#pragma once
// How many spelling-list entries can be traced on a board: a trace is a chain of distinct, adjacent
// squares whose captions, joined, equal an entry (case ignored). Holes ("#") and empty captions
// never join a trace.
//
// The count follows the path-growing search that findLiteral carries out, copies included: a path
// that spells an entry is grown again in every later pass, so a longer entry it begins is reached
// once per pass. With n passes, a trace of j squares whose first 1 .. j - 1 squares spell an entry
// e times ends in C(n - j + 1 + e, e) paths, and an entry listed m times is matched at most m times.

#include "boards/cSpelling.h"

namespace spelling {

struct SearchResult {
    bool allFound = false;     // every entry of the list was matched
    qint64 spellingMax = -1;   // entries matched, minus one
    bool cutShort = false;     // the work budget ran out: the counts may be too low, never too high
};

// Squares the search may look at for one board before it gives up: every board ends within a few
// milliseconds, whatever the list, and a replayed set-up sees the same counts.
inline constexpr qint64 kSearchBudget = 300'000;

// The search the game runs: exact, and bounded by the work budget.
SearchResult find(const Captions& captions, const QStringList& list, qint64 passes);
// The same with a chosen budget; 0 means none.
SearchResult find(const Captions& captions, const QStringList& list, qint64 passes, qint64 workBudget);

// The plain path-growing search, kept as the reference the fast one is checked against. It copies
// whole paths at every step and keeps every path that spells an entry, so its work grows without
// bound on lists whose entries begin one another; maxPaths (0: no limit) cuts it short.
SearchResult findLiteral(const Captions& captions, const QStringList& list, qint64 passes,
                         qsizetype maxPaths = 0);

// C(spare + e, e), or cap when that is more (spare >= 0, e >= 0, cap >= 1): the paths one trace
// ends in, where spare is the passes left after the one that first makes it.
qint64 copiesCapped(qint64 spare, qint64 e, qint64 cap);

} // namespace spelling
