#include "boards/SpellingSearch.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace spelling {
namespace {

SearchResult result(qsizetype listSize, qsizetype missingLeft, bool cutShort)
{
    const qint64 last = listSize - 1;
    const qint64 m = missingLeft - 1;
    return SearchResult{m == 0, m == 0 ? last : last - m, cutShort};
}

// ---- The plain search -------------------------------------------------------------------------

bool isEntry(const std::u32string& word, const std::vector<std::u32string>& entries)
{
    for (const std::u32string& e : entries)
        if (e == word)
            return true;
    return false;
}

// ---- The fast search --------------------------------------------------------------------------

// The list's non-empty entries, case-folded, as a trie. Characters are numbered by their place in the
// sorted set of characters the entries use; a character in no entry has no number and ends a trace.
class EntryTrie {
public:
    explicit EntryTrie(const QStringList& list);

    struct Node {
        qint32 parent = -1;
        qint32 firstChild = -1;
        qint32 nextSibling = -1;
        qint32 symbol = -1;
        qint64 wanted = 0;      // list entries that are this node's word
    };
    static constexpr qint32 kRoot = 0;

    qint32 symbolOf(char32_t c) const
    {
        if (c < kAsciiSize)
            return ascii_[c];
        const auto it = std::lower_bound(alphabet_.begin(), alphabet_.end(), c);
        return it != alphabet_.end() && *it == c ? qint32(it - alphabet_.begin()) : -1;
    }
    qint32 child(qint32 node, qint32 symbol) const
    {
        if (!table_.empty())
            return table_[size_t(node) * alphabet_.size() + size_t(symbol)];
        return linkedChild(node, symbol);
    }
    const Node& node(qint32 n) const { return nodes_[size_t(n)]; }
    qsizetype nodeCount() const { return qsizetype(nodes_.size()); }
    qsizetype symbolCount() const { return qsizetype(alphabet_.size()); }
    // Every word that is an entry, with how often each character occurs in it.
    struct Word {
        qint32 node;
        std::vector<std::pair<qint32, qint32>> symbolCounts;
    };
    const std::vector<Word>& words() const { return words_; }
    // For every node, the distinct entries at or below it.
    const std::vector<qint64>& entriesBelow() const { return entriesBelow_; }

private:
    static constexpr char32_t kAsciiSize = 128;
    // Lists of ordinary size get a table of every node's children; a huge alphabet keeps the links.
    static constexpr size_t kMaxTable = size_t(1) << 20;

    qint32 linkedChild(qint32 node, qint32 symbol) const
    {
        for (qint32 c = nodes_[node].firstChild; c >= 0; c = nodes_[c].nextSibling)
            if (nodes_[c].symbol == symbol)
                return c;
        return -1;
    }

    std::vector<char32_t> alphabet_;
    std::array<qint32, kAsciiSize> ascii_;
    std::vector<Node> nodes_;
    std::vector<Word> words_;
    std::vector<qint64> entriesBelow_;
    std::vector<qint32> table_;
};

EntryTrie::EntryTrie(const QStringList& list)
{
    std::vector<std::u32string> entries;
    for (const QString& e : list)
        if (!e.isEmpty())
            entries.push_back(folded(e));
    for (const std::u32string& e : entries)
        alphabet_.insert(alphabet_.end(), e.begin(), e.end());
    std::sort(alphabet_.begin(), alphabet_.end());
    alphabet_.erase(std::unique(alphabet_.begin(), alphabet_.end()), alphabet_.end());
    ascii_.fill(-1);
    for (size_t i = 0; i < alphabet_.size() && alphabet_[i] < kAsciiSize; ++i)
        ascii_[alphabet_[i]] = qint32(i);

    nodes_.emplace_back();
    std::vector<qint32> counts(alphabet_.size(), 0);
    for (const std::u32string& e : entries) {
        qint32 at = kRoot;
        for (char32_t c : e) {
            const qint32 symbol = symbolOf(c);
            qint32 next = linkedChild(at, symbol);
            if (next < 0) {
                next = qint32(nodes_.size());
                Node n;
                n.parent = at;
                n.symbol = symbol;
                n.nextSibling = nodes_[at].firstChild;
                nodes_.push_back(n);
                nodes_[at].firstChild = next;
            }
            at = next;
        }
        if (nodes_[at].wanted++ > 0)
            continue;
        Word w{at, {}};
        for (char32_t c : e)
            ++counts[symbolOf(c)];
        for (char32_t c : e) {
            const qint32 s = symbolOf(c);
            if (counts[s] > 0)
                w.symbolCounts.emplace_back(s, counts[s]);
            counts[s] = 0;
        }
        words_.push_back(std::move(w));
    }
    if (nodes_.size() * alphabet_.size() <= kMaxTable) {
        table_.assign(nodes_.size() * alphabet_.size(), -1);
        for (size_t n = 1; n < nodes_.size(); ++n)
            table_[size_t(nodes_[n].parent) * alphabet_.size() + size_t(nodes_[n].symbol)] = qint32(n);
    }
    entriesBelow_.assign(nodes_.size(), 0);
    for (const Word& w : words_)
        for (qint32 n = w.node; n >= 0; n = nodes_[n].parent)
            ++entriesBelow_[size_t(n)];
}

// One depth-first walk over the board for one list. Each distinct trace of an entry adds the copies
// the path-growing search would make of it, up to what the entry still lacks; a branch is left once
// every entry below its trie node has all it needs, and the walk ends once every entry has.
class TraceWalk {
public:
    TraceWalk(const EntryTrie& trie, const Captions& captions, qint64 passes, qint64 budget);
    SearchResult run(qsizetype listSize);

private:
    static constexpr qint32 kRefused = -1;
    static constexpr qint32 kSeveral = -2;   // a caption of more than one character

    // The trie node a path reaches when it steps onto the square, or -1 when no entry begins so.
    qint32 enter(qint32 node, int square) const
    {
        const qint32 s = symbol_[square];
        if (s >= 0)
            return trie_.child(node, s);
        return s == kRefused ? -1 : enterSeveral(node, square);
    }
    qint32 enterSeveral(qint32 node, int square) const;
    void step(int square, qint32 node, qint64 squares, qint64 entriesBefore);
    void close(qint32 node);
    void closeUnreachable();

    const EntryTrie& trie_;
    qint64 passes_;
    qint64 budget_;
    qint64 work_ = 0;
    bool stop_ = false;
    bool cutShort_ = false;
    std::array<qint32, board::kSlots> symbol_;
    // The characters of captions of more than one character, and where each square's lie.
    std::vector<qint32> several_;
    std::array<std::pair<size_t, size_t>, board::kSlots> severalAt_;
    std::array<bool, board::kSlots> used_{};
    std::vector<qint64> found_;
    std::vector<qint64> open_;     // distinct entries at or below a node that still lack copies
    std::vector<qint64> onBoard_;  // characters the squares offer, by symbol
};

TraceWalk::TraceWalk(const EntryTrie& trie, const Captions& captions, qint64 passes, qint64 budget)
    : trie_(trie), passes_(std::max<qint64>(passes, 0)), budget_(budget),
      found_(size_t(trie.nodeCount()), 0), open_(trie.entriesBelow()),
      onBoard_(size_t(trie.symbolCount()), 0)
{
    symbol_[0] = kRefused;
    for (int k = 1; k <= board::kSquares; ++k) {
        const QString& caption = captions[k];
        symbol_[k] = kRefused;
        if (caption.size() == 1 && !caption.at(0).isSurrogate()) {
            const char16_t c = caption.at(0).unicode();
            if (c == u'#')
                continue;
            symbol_[k] = trie_.symbolOf(c < 0x80 ? (c >= u'A' && c <= u'Z' ? c + 32 : c) : QChar::toCaseFolded(c));
            if (symbol_[k] >= 0)
                ++onBoard_[size_t(symbol_[k])];
            continue;
        }
        if (caption.isEmpty())
            continue;
        const size_t first = several_.size();
        for (char32_t c : folded(caption)) {
            several_.push_back(trie_.symbolOf(c));
            if (several_.back() < 0)
                break;
        }
        if (several_.back() < 0) {
            several_.resize(first);
            continue;
        }
        for (size_t i = first; i < several_.size(); ++i)
            ++onBoard_[size_t(several_[i])];
        symbol_[k] = kSeveral;
        severalAt_[k] = {first, several_.size()};
    }
}

qint32 TraceWalk::enterSeveral(qint32 node, int square) const
{
    for (size_t i = severalAt_[square].first; i < severalAt_[square].second && node >= 0; ++i)
        node = trie_.child(node, several_[i]);
    return node;
}

void TraceWalk::close(qint32 node)
{
    for (; node >= 0; node = trie_.node(node).parent)
        --open_[size_t(node)];
    stop_ = open_[EntryTrie::kRoot] == 0;
}

// An entry that needs more of a character than all the squares hold together has no trace.
void TraceWalk::closeUnreachable()
{
    for (const EntryTrie::Word& w : trie_.words()) {
        for (const auto& [symbol, count] : w.symbolCounts) {
            if (onBoard_[size_t(symbol)] < count) {
                close(w.node);
                break;
            }
        }
    }
}

// A path of the given number of squares ends on the square, at the trie node of its word, and
// entriesBefore of its shorter beginnings (ending between squares) are entries themselves.
void TraceWalk::step(int square, qint32 node, qint64 squares, qint64 entriesBefore)
{
    const qint64 wanted = trie_.node(node).wanted;
    if (wanted > 0) {
        qint64& found = found_[size_t(node)];
        if (found < wanted) {
            found += copiesCapped(passes_ - squares + 1, entriesBefore, wanted - found);
            if (found == wanted) {
                close(node);
                if (stop_)
                    return;
            }
        }
        ++entriesBefore;
    }
    // The search grows a path once per pass, from one square up: no path has more than passes + 1.
    if (squares > passes_)
        return;
    used_[square] = true;
    for (int offset : board::kNeighbourOffsets) {
        if (open_[size_t(node)] == 0)
            break;
        const int next = square + offset;
        if (next < 1 || next > board::kSquares || used_[next])
            continue;
        if (budget_ > 0 && ++work_ > budget_) {
            cutShort_ = stop_ = true;
            return;
        }
        const qint32 reached = enter(node, next);
        if (reached < 0 || open_[size_t(reached)] == 0)
            continue;
        step(next, reached, squares + 1, entriesBefore);
        if (stop_)
            return;
    }
    used_[square] = false;
}

SearchResult TraceWalk::run(qsizetype listSize)
{
    closeUnreachable();
    for (int s = board::kFirstPlayable; s <= board::kLastPlayable && !stop_; ++s) {
        const qint32 node = enter(EntryTrie::kRoot, s);
        if (node >= 0 && open_[size_t(node)] > 0)
            step(s, node, 1, 0);
    }
    qint64 matched = 0;
    for (const EntryTrie::Word& w : trie_.words())
        matched += found_[size_t(w.node)];
    return result(listSize, listSize - matched + 1, cutShort_);
}

} // namespace

qint64 copiesCapped(qint64 spare, qint64 e, qint64 cap)
{
    // C(spare + i, i) = C(spare + i - 1, i - 1) * (spare + i) / i never falls as i grows, so the
    // first value at or over the cap ends the climb before anything can overflow.
    __int128 c = 1;
    for (qint64 i = 1; i <= e && c < cap; ++i)
        c = c * (spare + i) / i;
    return c < cap ? qint64(c) : cap;
}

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
    return find(captions, list, passes, kSearchBudget);
}

SearchResult find(const Captions& captions, const QStringList& list, qint64 passes, qint64 workBudget)
{
    // Generation searches one list on board after board: its trie is made once. Comparing the list
    // costs nothing while it is the same shared list.
    thread_local QStringList lastList;
    thread_local std::optional<EntryTrie> lastTrie;
    if (!lastTrie || lastList != list) {
        lastTrie.emplace(list);
        lastList = list;
    }
    return TraceWalk(*lastTrie, captions, passes, workBudget).run(list.size());
}

} // namespace spelling
