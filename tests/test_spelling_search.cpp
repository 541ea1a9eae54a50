// Spelling paths and the spelling-word search: the path operations, the search's cases on small
// boards drawn as text (fast and plain search alike), the copy count's arithmetic, the fast search
// against the plain one on thousands of random boards, the seed walks of a dealt board, and the
// work budget on hostile lists.
#include "app/RandomSource.h"
#include "boards/LetterPool.h"
#include "boards/SpellingBoard.h"
#include "boards/SpellingSearch.h"

#include <QStringList>
#include <limits>
#include <random>
#include <string>
#include <vector>
#include <gtest/gtest.h>

using spelling::Captions;
using spelling::SearchResult;

namespace {

// Rows of the playable area from the top, one character a square from the left: '#' a hole, '_' an
// empty caption, anything else that caption. Squares not given, the outer ring among them, are holes.
Captions boardOf(const std::vector<std::string>& rows)
{
    // Every square starts as a hole, so the outer ring and any square the rows do not reach stay
    // holes whatever the rows hold.
    Captions c;
    for (int k = 1; k <= board::kSquares; ++k)
        c[k] = QStringLiteral("#");
    for (size_t row = 0; row < rows.size(); ++row)
        for (size_t col = 0; col < rows[row].size(); ++col) {
            const char ch = rows[row][col];
            // Rows and columns are shifted by one so the first given row lands inside the ring; as
            // the fixture shows, row 1 column 1 is square 14. An underscore gives an empty
            // caption, while any other character, '#' included, becomes a one-character caption.
            c[board::square(int(row) + 1, int(col) + 1)] = ch == '_' ? QString() : QString(QChar::fromLatin1(ch));
        }
    return c;
}

// Entries are read as UTF-8, so an entry holding a character beyond the first 65,536, as in the
// dealing test, keeps it whole.
QStringList listOf(std::initializer_list<const char*> words)
{
    QStringList out;
    for (const char* w : words)
        out.append(QString::fromUtf8(w));
    return out;
}

// Lengths are counted in UCS-4 code points, not UTF-16 units, so a character beyond the first
// 65,536 counts once. The searches are given this value as their pass count.
qint64 longest(const QStringList& list)
{
    qint64 n = 0;
    for (const QString& w : list)
        n = std::max<qint64>(n, w.toUcs4().size());
    return n;
}

// A board as the game deals it for the list, from a seeded source.
Captions dealt(const QStringList& list, quint64 seed)
{
    // An empty string is put ahead of the letter pool's entries, and the draws are given the count
    // of the entries after it; the dealing test builds its pool the same way.
    const QStringList pool = QStringList{QString()} + letterpool::entries(2, list);
    // A seeded source makes the deal repeat for the same seed, so every failing case can be
    // rebuilt from its seed alone.
    StdRandomSource r(seed);
    boards::BoardState b;
    boards::BoardDraws draws(r, pool, pool.size() - 1);
    spelling::dealBoard(b, draws, list);
    return b.captions;
}

// ---- cSpelling -----------------------------------------------------------------------------------

class SpellingPath : public ::testing::Test {
protected:
    // Row 1 reads "cAt#_s" from square 14: c 14, A 15, t 16, hole 17, empty 18, s 19.
    Captions captions = boardOf({"cAt#_s"});
    QStringList list = listOf({"cats", "CAB"});
    // The board shares the fixture's captions: a later test changes a caption after the path is
    // built and expects Word() to read the change.
    spelling::SpellingBoard board{captions, list};
};

TEST_F(SpellingPath, AddWithoutForce)
{
    // Each case forces some squares in first, then makes one unforced Add and checks the result,
    // the squares and myWord.
    struct Case {
        const char* what;
        QStringList list;
        // These squares go in with force, so none of Add's tests apply to them.
        QList<qint64> before;   // taken with force
        qint64 square;
        bool result;
        QList<qint64> after;
        const char* word;       // myWord afterwards
    };
    // Matching ignores case: "cA" fits both "CAT" and "cat". An entry must begin with the text and
    // be at least as long: "ca" refuses "cAt". A refused square that holds a caption is still
    // appended and myWord rewritten. A square already in the path, an empty caption, a hole or a
    // square off the board leaves both the squares and myWord untouched, which the "x" shows.
    const Case cases[] = {
        {"first square begins an entry", listOf({"cats"}), {}, 14, true, {14}, "c"},
        {"small text, capital entry", listOf({"CAT"}), {14}, 15, true, {14, 15}, "cA"},
        {"capital text, small entry", listOf({"cat"}), {14}, 15, true, {14, 15}, "cA"},
        {"an entry equal to the text", listOf({"cat"}), {14, 15}, 16, true, {14, 15, 16}, "cAt"},
        {"the first fitting entry of several", listOf({"dog", "ca", "cat", "cat"}), {14}, 15, true, {14, 15}, "cA"},
        {"refused text stays appended", listOf({"cab"}), {14, 15}, 16, false, {14, 15, 16}, "cAt"},
        {"a shorter entry never accepts", listOf({"ca"}), {14, 15}, 16, false, {14, 15, 16}, "cAt"},
        {"an empty entry never accepts", listOf({""}), {}, 14, false, {14}, "c"},
        {"an empty list never accepts", {}, {}, 14, false, {14}, "c"},
        {"a square already in the path", listOf({"cac"}), {14, 15}, 14, false, {14, 15}, "x"},
        {"an empty caption", listOf({"cat"}), {14}, 18, false, {14}, "x"},
        {"a hole, even when an entry holds #", listOf({"cat#"}), {14, 15, 16}, 17, false, {14, 15, 16}, "x"},
        {"square 0", listOf({"c"}), {}, 0, false, {}, "x"},
        {"beyond the last square", listOf({"c"}), {}, 145, false, {}, "x"},
        {"before the first square", listOf({"c"}), {14}, 14 - 26, false, {14}, "x"},
    };
    for (const Case& c : cases) {
        spelling::SpellingBoard b{captions, c.list};
        // A fresh path for each case, built on that case's list, so no case sees another's
        // squares.
        cSpelling path(b);
        for (qint64 s : c.before)
            path.Add(s, true);
        // myWord is overwritten just before the tested Add, so the expected word shows whether
        // that Add rewrote it or left it alone.
        path.myWord = QStringLiteral("x");
        EXPECT_EQ(path.Add(c.square, false), c.result) << c.what;
        EXPECT_EQ(path.myTiles, c.after) << c.what;
        EXPECT_EQ(path.myWord, QString::fromLatin1(c.word)) << c.what;
    }
}

// A path with no squares reads as an empty word, and Word() clears a stale myWord. Asking for its
// first or last square throws std::out_of_range instead of returning a value.
TEST_F(SpellingPath, NewPath)
{
    cSpelling path(board);
    path.myWord = QStringLiteral("old");
    EXPECT_EQ(path.Word(), QString());
    EXPECT_EQ(path.myWord, QString());
    EXPECT_EQ(path.TileList(), QString());
    EXPECT_THROW(path.LastTile(), std::out_of_range);
    EXPECT_THROW(path.FirstTile(), std::out_of_range);
}

TEST_F(SpellingPath, OneSquareIsFirstAndLast)
{
    cSpelling path(board);
    ASSERT_TRUE(path.Add(14, false));
    EXPECT_EQ(path.FirstTile(), 14);
    EXPECT_EQ(path.LastTile(), 14);
}

// Force skips every test: square 14 goes in twice and hole 17 goes in as well. myWord is left as
// it was, while Word() rebuilds from the captions, so the hole reads as its "#" caption and gives
// "cc#".
TEST_F(SpellingPath, ForceAppendsWithoutTests)
{
    cSpelling path(board);
    path.Add(14, true);
    path.myWord = QStringLiteral("kept");
    EXPECT_TRUE(path.Add(14, true));
    EXPECT_TRUE(path.Add(17, true));
    EXPECT_EQ(path.myTiles, (QList<qint64>{14, 14, 17}));
    EXPECT_EQ(path.myWord, QStringLiteral("kept"));
    EXPECT_EQ(path.Word(), QStringLiteral("cc#"));
}

// Word() reads the captions at the moment it is called: after square 15 becomes "ow", the path
// reads "cow". A square forced in past the board makes Word() throw instead of reading beyond the
// captions.
TEST_F(SpellingPath, WordFollowsTheCaptionsAndNeverReadsOffTheBoard)
{
    cSpelling path(board);
    path.Add(14, false);
    path.Add(15, false);
    captions[15] = QStringLiteral("ow");
    EXPECT_EQ(path.Word(), QStringLiteral("cow"));
    path.Add(145, true);
    EXPECT_THROW(path.Word(), std::out_of_range);
}

// Clone takes the squares but not the cached word. Adding to the copy leaves the original's
// squares and word unchanged.
TEST_F(SpellingPath, CloneCopiesSquaresOnly)
{
    cSpelling path(board);
    path.Add(14, false);
    path.Add(15, false);
    path.Word();
    cSpelling copy = path.Clone();
    EXPECT_EQ(copy.myTiles, path.myTiles);
    EXPECT_EQ(copy.myWord, QString());
    EXPECT_TRUE(copy.Add(16, false));
    EXPECT_EQ(copy.Word(), QStringLiteral("cAt"));
    EXPECT_EQ(path.LastTile(), 15);
    EXPECT_EQ(path.Word(), QStringLiteral("cA"));
}

// Every square is followed by a comma, the last one included; 14, 27 and 40 are forced in so no
// adjacency test applies.
TEST_F(SpellingPath, TileListEndsInAComma)
{
    cSpelling path(board);
    for (qint64 s : {14, 27, 40})
        path.Add(s, true);
    EXPECT_EQ(path.TileList(), QStringLiteral("14,27,40,"));
}

// ---- The search's cases --------------------------------------------------------------------------

struct SearchCase {
    const char* what;
    std::vector<std::string> rows;
    QStringList list;
    // The number of passes handed to the search; more passes allow longer traces and more copies.
    qint64 passes;   // -1000: the longest entry's length, as the board generation passes it
    qint64 spellingMax;
    bool allFound;
};

// A marker that no case uses as a real pass count; passesOf replaces it with the longest entry's
// length.
constexpr qint64 kLongest = -1000;

// Across these cases spellingMax is the index of the last entry reached, taking the list in order,
// and -1 when not even the first entry is matched. For example, "ab", "ba" and "aba" on "ab" reach
// index 1, because "aba" would need a square twice. Repeats, case variants included, each need a
// trace or a copy of their own. An empty list is all found with -1.
const SearchCase kSearchCases[] = {
    {"empty list", {"cat"}, {}, kLongest, -1, true},
    {"nothing traceable", {"cat"}, listOf({"dog", "tac#"}), kLongest, -1, false},
    {"a character on no square", {"cat"}, listOf({"cat", "cab"}), kLongest, 0, false},
    {"a prefix entry copies its longer entry", {"cats"}, listOf({"cat", "cats", "cats"}), kLongest, 2, true},
    {"a repeat without a prefix entry", {"cats"}, listOf({"cats", "cats"}), kLongest, 0, false},
    {"case variants are one word", {"cat"}, listOf({"CAT", "cat"}), kLongest, 0, false},
    {"two traces, listed once", {"cat", "#a"}, listOf({"cat"}), kLongest, 0, true},
    {"two traces, listed twice", {"cat", "#a"}, listOf({"cat", "cat"}), kLongest, 1, true},
    {"one trace, listed twice", {"cat", "a"}, listOf({"cat", "cat"}), kLongest, 0, false},
    {"one character, case ignored", {"xAx"}, listOf({"a"}), kLongest, 0, true},
    {"both ways, never a square twice", {"ab"}, listOf({"ab", "ba", "aba"}), kLongest, 1, false},
    {"bends and diagonals", {"c##", "#a#", "st#"}, listOf({"cats"}), kLongest, 0, true},
    {"an empty entry is never matched", {"cat"}, listOf({"cat", ""}), kLongest, 0, false},
    {"holes split words", {"ca#t"}, listOf({"cat", "ca#t"}), kLongest, -1, false},
    {"empty captions split words", {"ca_t"}, listOf({"cat"}), kLongest, -1, false},
    // One trace of abcd with every beginning listed leaves 1 + 4 + 6 + 4 paths after four passes.
    {"nested beginnings, every copy used", {"abcd"},
     listOf({"a", "ab", "ab", "ab", "ab", "abc", "abc", "abc", "abc", "abc", "abc", "abcd", "abcd", "abcd", "abcd"}),
     kLongest, 14, true},
    {"nested beginnings, one copy short", {"abcd"},
     listOf({"a", "ab", "ab", "ab", "ab", "ab", "abc", "abcd"}), kLongest, 6, false},
    {"one pass more, one copy more", {"ab"}, listOf({"a", "ab", "ab", "ab", "ab"}), 3, 3, false},
    {"enough passes for every copy", {"ab"}, listOf({"a", "ab", "ab", "ab", "ab"}), 5, 4, true},
    {"too few passes for the longest", {"cats"}, listOf({"cat", "cats"}), 2, 0, false},
    {"no passes: the starting squares only", {"ab"}, listOf({"a", "b", "ab"}), 0, 1, false},
    {"fewer than no passes", {"ab"}, listOf({"a", "b", "ab"}), -5, 1, false},
};

// Only the marker is replaced; real pass counts, negative ones included, are passed as they stand.
qint64 passesOf(const SearchCase& c) { return c.passes == kLongest ? longest(c.list) : c.passes; }

using Search = SearchResult (*)(const Captions&, const QStringList&, qint64);

TEST(SpellingSearch, Cases)
{
    // Both searches must give identical results on every case. Neither is given a budget, so
    // neither may report being cut short.
    const std::pair<const char*, Search> searches[] = {
        {"fast", [](const Captions& b, const QStringList& l, qint64 n) { return spelling::find(b, l, n); }},
        {"literal", [](const Captions& b, const QStringList& l, qint64 n) { return spelling::findLiteral(b, l, n); }},
    };
    for (const auto& [name, search] : searches) {
        for (const SearchCase& c : kSearchCases) {
            const SearchResult r = search(boardOf(c.rows), c.list, passesOf(c));
            EXPECT_EQ(r.spellingMax, c.spellingMax) << name << ": " << c.what;
            EXPECT_EQ(r.allFound, c.allFound) << name << ": " << c.what;
            EXPECT_FALSE(r.cutShort) << name << ": " << c.what;
        }
    }
}

// The expected value is the binomial coefficient of spare + e over e, capped at cap. For example,
// spare 2 and e 2 give C(4,2) = 6, and spare 10 and e 10 give C(20,10) = 184756, or 1000 under a
// cap of 1000. Cases near the qint64 limit must reach the cap without overflowing on the way; a
// huge spare with e 1 gives spare + 1 exactly.
TEST(SpellingSearch, CopiesCapped)
{
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    struct Case { qint64 spare, e, cap, expected; };
    const Case cases[] = {
        {0, 0, 5, 1},
        {7, 0, 5, 1},
        {0, 9, 5, 1},
        {3, 1, 100, 4},
        {1, 3, 100, 4},
        {2, 2, 100, 6},
        {1, 15, 100, 16},
        {10, 10, 1'000'000, 184756},
        {10, 10, 1000, 1000},
        {kMax - 1, 1, kMax, kMax},
        {kMax / 2, 3, 1000, 1000},
        {1'000'000'000'000'000'000, 1, kMax, 1'000'000'000'000'000'001},
        {1'000'000, 60, kMax, kMax},
        {5, 5, 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(spelling::copiesCapped(c.spare, c.e, c.cap), c.expected) << c.spare << " " << c.e << " " << c.cap;
}

// A pass count at the qint64 limit must not overflow the copy count. Here "AB" counts as a repeat
// of "ab", so three "ab" matches are needed after the "a".
TEST(SpellingSearch, CopiesOfEveryPassWithoutOverflow)
{
    const Captions board = boardOf({"ab"});
    const SearchResult r = spelling::find(board, listOf({"a", "ab", "AB", "ab"}), std::numeric_limits<qint64>::max());
    EXPECT_EQ(r.spellingMax, 3);
    EXPECT_TRUE(r.allFound);
}

// ---- The fast search against the plain one -------------------------------------------------------

// Boards and lists on which traces, shared beginnings and repeats are common: three letters in
// both cases, entries of up to five letters built from one another, empty entries, holes and empty
// captions. The letters fill a block of at most 7 x 7 squares, so the plain search stays quick:
// some blocks cut from a board dealt as the game deals it, some reaching onto the ring, some with
// two-letter captions.
class RandomCase {
public:
    // The whole case, list and board alike, comes from this one seed.
    explicit RandomCase(quint64 seed) : rng_(seed) {}

    QStringList list()
    {
        QStringList out;
        // Lists may be empty, and the first entry is always a fresh word because there is nothing
        // yet to build it from.
        const int size = pick(0, 7);
        while (out.size() < size) {
            const int how = out.isEmpty() ? 0 : pick(0, 5);
            // A source entry taken from those already listed, so repeats, beginnings and case
            // variants refer back to earlier entries.
            const QString other = out.isEmpty() ? QString() : out.at(pick(0, int(out.size()) - 1));
            switch (how) {
            // Fresh words take two of the six choices. A length of 0 gives empty entries.
            case 0: case 1: out.append(word(pick(0, 4))); break;
            case 2: out.append(other); break;                                  // a repeat
            // The cut may keep nothing, which gives another empty entry.
            case 3: out.append(other.left(pick(0, int(other.size())))); break;  // a beginning
            case 4: out.append(pick(0, 1) ? other.toUpper() : other.toLower()); break;
            default: out.append(other.left(3) + word(pick(1, 2))); break;     // a longer word
            }
        }
        return out;
    }

    // Kinds 0 to 2 deal a board for the list, provided the list holds at least one character. Kind
    // 3 allows two-letter captions, kind 4 lets the block reach the ring, and the rest draw each
    // square alone.
    Captions board(const QStringList& list)
    {
        const int kind = pick(0, 9);
        Captions c;
        if (kind < 3 && !list.join(QString()).isEmpty())
            c = dealt(list, rng_());
        else
            for (int k = 1; k <= board::kSquares; ++k)
                c[k] = square(kind == 3);
        const bool ring = kind == 4;
        // The block begins in rows and columns 1 to 10, or from 0 when the ring is allowed. It
        // extends at most 6 more squares and is clamped at 10, or at 11 on the ring, so it is at
        // most 7 by 7.
        const int top = pick(ring ? 0 : 1, 10), left = pick(ring ? 0 : 1, 10);
        const int bottom = std::min(top + pick(0, 6), ring ? 11 : 10);
        const int right = std::min(left + pick(0, 6), ring ? 11 : 10);
        // Every square outside the block becomes a hole, which cuts a block out of a dealt board
        // as well as a drawn one.
        for (int k = 1; k <= board::kSquares; ++k) {
            const int row = board::rowOf(k), col = board::colOf(k);
            if (row < top || row > bottom || col < left || col > right)
                c[k] = QStringLiteral("#");
        }
        return c;
    }

private:
    // Both bounds are included, as with any std::uniform_int_distribution.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    QString letter() { return QString(QChar(u"abcABC"[pick(0, 5)])); }
    QString word(int length)
    {
        QString w;
        for (int i = 0; i < length; ++i)
            w += letter();
        return w;
    }
    // Out of 20 rolls, one gives an empty caption and one a hole. When two letters are allowed,
    // rolls 2 to 5 give two-letter captions, and every other roll a single letter.
    QString square(bool twoLetters)
    {
        const int roll = pick(0, 19);
        if (roll == 0)
            return QString();
        if (roll == 1)
            return QStringLiteral("#");
        return twoLetters && roll < 6 ? letter() + letter() : letter();
    }
    std::mt19937_64 rng_;
};

// Each seed builds its own generator, so a failure names a seed that reproduces its case alone.
// The pass count is the longest entry, as in the game.
TEST(SpellingSearch, FastEqualsLiteralOnRandomBoards)
{
    constexpr int kBoards = 3000;
    int withWords = 0;
    for (int seed = 1; seed <= kBoards; ++seed) {
        RandomCase gen{quint64(seed)};
        const QStringList list = gen.list();
        const Captions board = gen.board(list);
        const qint64 passes = longest(list);
        const SearchResult slow = spelling::findLiteral(board, list, passes);
        const SearchResult fast = spelling::find(board, list, passes);
        // No budget is given, so the fast search must finish exactly on these small blocks.
        ASSERT_FALSE(fast.cutShort) << "seed " << seed;
        ASSERT_EQ(fast.spellingMax, slow.spellingMax) << "seed " << seed << ": " << list.join(',').toStdString();
        ASSERT_EQ(fast.allFound, slow.allFound) << "seed " << seed << ": " << list.join(',').toStdString();
        // Counts the boards where the plain search matched at least the first entry.
        withWords += slow.spellingMax >= 0;
    }
    // The boards must hold words for the comparison to mean anything.
    EXPECT_GT(withWords, kBoards / 3);
}

TEST(SpellingSearch, FastEqualsLiteralOnDealtBoards)
{
    // Whole boards as the game deals them for lists of ten words over five letters, searched for
    // their own list and for another one.
    std::mt19937_64 rng(5);
    // Ten words of 1 to 5 characters drawn from five letters in both cases.
    auto randomList = [&rng] {
        QStringList list;
        for (int w = 0; w < 10; ++w) {
            QString word;
            const int length = std::uniform_int_distribution<int>(1, 5)(rng);
            for (int i = 0; i < length; ++i)
                word += QChar(u"abcdeABCDE"[std::uniform_int_distribution<int>(0, 9)(rng)]);
            list.append(word);
        }
        return list;
    };
    for (int round = 0; round < 30; ++round) {
        const QStringList own = randomList();
        const QStringList other = randomList();
        const Captions board = dealt(own, rng());
        // Searching a list the board was not dealt for also covers boards where few or none of the
        // words can be traced.
        for (const QStringList& list : {own, other}) {
            const SearchResult slow = spelling::findLiteral(board, list, longest(list));
            const SearchResult fast = spelling::find(board, list, longest(list));
            ASSERT_FALSE(fast.cutShort) << round;
            ASSERT_EQ(fast.spellingMax, slow.spellingMax) << round << ": " << list.join(',').toStdString();
            ASSERT_EQ(fast.allFound, slow.allFound) << round;
        }
    }
}

// ---- Dealing a board -----------------------------------------------------------------------------

TEST(SpellingBoard, WalksWriteTheListTheyAreGiven)
{
    // The same squares and steps for three lists in turn: each board carries its own list's
    // characters, one a square, a character beyond the first 65,536 included.
    const std::pair<QStringList, QStringList> cases[] = {
        {listOf({"xyz"}), listOf({"x", "y", "z"})},
        {listOf({"p\U0001F600q"}), listOf({"p", "\U0001F600", "q"})},
        {listOf({"xyz"}), listOf({"x", "y", "z"})},
    };
    // The first case is repeated last, so a deal that left any state behind would give a different
    // result the second time.
    for (const auto& [list, chars] : cases) {
        ScriptedRandomSource r;
        // The walk is scripted to start at square 40.
        r.scriptRange(spelling::kFirstWalkSquare, spelling::kLastWalkSquare, {40});
        r.scriptRange(1, 8, {5, 7, 1});   // right, down, then the draw after the last character
        const QStringList pool = QStringList{QString()} + QStringList(3, QStringLiteral("m"));
        boards::BoardDraws draws(r, pool, 3);
        boards::BoardState b;
        spelling::dealBoard(b, draws, list);
        // Right of 40 is 41, and down from 41 is 53: a row is twelve squares.
        EXPECT_EQ(b.captions[40], chars[0]);
        EXPECT_EQ(b.captions[41], chars[1]);
        EXPECT_EQ(b.captions[53], chars[2]);
        // A square the walk did not reach is filled from the pool, here with "m".
        EXPECT_EQ(b.captions[42], QStringLiteral("m"));
        // The number of draws must be the same for all three lists, so the four-byte character
        // costs no more draws than a letter.
        EXPECT_EQ(r.calls().size(), 118 + 2 + 3);
    }
}

// ---- The work budget -----------------------------------------------------------------------------


TEST(SpellingSearch, ACutShortSearchNeverCountsTooMuch)
{
    // Every square an "a" but one "b" in a corner: "aaaaaaab" is found only after a long walk.
    Captions board = boardOf({"aaaaaaaaaa", "aaaaaaaaaa", "aaaaaaaaaa", "aaaaaaaaaa", "aaaaaaaaaa",
                              "aaaaaaaaaa", "aaaaaaaaaa", "aaaaaaaaaa", "aaaaaaaaaa", "aaaaaaaaab"});
    // "aaaaaaab" appears twice; the expected exact result of 4 means every entry is found.
    const QStringList list = listOf({"aaa", "aaaaaaab", "aa", "aaaa", "aaaaaaab"});
    // A budget of 0 is expected to give the exact result, never cut short.
    const SearchResult exact = spelling::find(board, list, longest(list), 0);
    ASSERT_FALSE(exact.cutShort);
    ASSERT_EQ(exact.spellingMax, 4);
    qint64 before = -1;
    bool wasCut = false;
    // As the budget grows, the result must never exceed the exact one or fall below the previous
    // budget's. A cut-short search must never claim that every entry was found.
    for (qint64 budget : {1, 2, 3, 5, 10, 100, 1000, 10'000, 100'000, 1'000'000, 10'000'000}) {
        const SearchResult r = spelling::find(board, list, longest(list), budget);
        EXPECT_LE(r.spellingMax, exact.spellingMax) << budget;
        EXPECT_GE(r.spellingMax, before) << budget;
        EXPECT_FALSE(r.allFound && r.cutShort) << budget;
        wasCut |= r.cutShort;
        before = r.spellingMax;
    }
    // At least one budget must be small enough to cut, and the largest must reach the exact
    // result.
    EXPECT_TRUE(wasCut);
    EXPECT_EQ(before, exact.spellingMax);
}

TEST(SpellingSearch, HostileListsEndWithinTheBudget)
{
    // Long runs of one letter around a letter the board holds once or twice: unbounded, the walk
    // would try run after run of squares.
    const QString run20(20, QLatin1Char('a'));
    // The third list is nineteen "a" entries, a "z" and a run of ten.
    const QStringList lists[] = {
        QStringList{run20 + QStringLiteral("bb") + run20},
        QStringList{QString(39, QLatin1Char('a')) + QLatin1Char('b')},
        QStringList(19, QStringLiteral("a")) << QStringLiteral("z") << QString(10, QLatin1Char('a')),
    };
    int cut = 0;
    for (const QStringList& list : lists) {
        for (quint64 seed = 1; seed <= 6; ++seed) {
            const Captions board = dealt(list, seed);
            // The same board and list searched twice must end the same way, cut or not.
            const SearchResult first = spelling::find(board, list, longest(list));
            const SearchResult again = spelling::find(board, list, longest(list));
            EXPECT_EQ(first.spellingMax, again.spellingMax);
            EXPECT_EQ(first.cutShort, again.cutShort);
            EXPECT_FALSE(first.allFound && first.cutShort);
            cut += first.cutShort;
        }
    }
    // At least one of the eighteen searches must reach the budget, or the lists would not test it.
    EXPECT_GT(cut, 0);
}

// Long nested beginnings and short runs must finish within the default budget on every seed, and
// the runs must be found in full.
TEST(SpellingSearch, NestedAndRepeatedLettersFinishExactly)
{
    const QStringList nested = listOf({"a", "ab", "abc", "abcd", "abcde", "abcdef", "abcdefg", "abcdefgh",
                                       "abcdefghi", "abcdefghij", "abcdefghijk", "abcdefghijkl",
                                       "abcdefghijklm", "abcdefghijklmn", "abcdefghijklmno", "abcdefghijklmnop"});
    const QStringList runs = listOf({"aaaaaa", "aa"});
    for (quint64 seed = 1; seed <= 20; ++seed) {
        EXPECT_FALSE(spelling::find(dealt(nested, seed), nested, longest(nested)).cutShort) << seed;
        const SearchResult r = spelling::find(dealt(runs, seed), runs, longest(runs));
        EXPECT_FALSE(r.cutShort) << seed;
        EXPECT_TRUE(r.allFound) << seed;
    }
}

} // namespace
