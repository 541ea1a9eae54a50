#pragma once
// How many spelling-list entries can be traced on a board: a trace is a chain of distinct, adjacent
// squares whose captions, joined, equal an entry (case ignored). Holes ("#") and empty captions
// never join a trace.

#include "boards/cSpelling.h"

namespace spelling {

struct SearchResult {
    bool allFound = false;     // every entry of the list was matched
    qint64 spellingMax = -1;   // entries matched, minus one
    bool cutShort = false;     // the work budget ran out: the counts may be too low, never too high
};

// The search the game runs: exact, and bounded by a work budget per board.
SearchResult find(const Captions& captions, const QStringList& list, qint64 passes);

// The plain path-growing search, kept as the reference the fast one is checked against. It copies
// whole paths at every step and keeps every path that spells an entry, so its work grows without
// bound on lists whose entries begin one another; maxPaths (0: no limit) cuts it short.
SearchResult findLiteral(const Captions& captions, const QStringList& list, qint64 passes,
                         qsizetype maxPaths = 0);

} // namespace spelling
