// The pure rules behind the game flow: clock text and tick plan, bonus step, word scores, level
// progress and the letter pool.
#include "app/RandomSource.h"
#include "boards/LetterPool.h"
#include "game/GameClock.h"
#include "game/Scoring.h"
#include "game/TileFaces.h"
#include "game/TileKinds.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A board from the ten rows of its playable area ('#' a hole); the outer ring is always holes.
scoring::Squares boardFromRows(const std::array<const char*, 10>& rows)
{
    // Element 0 stays empty so that squares are indexed by their board number, 1 to
    // board::kSquares.
    scoring::Squares squares;
    squares.emplace_back();
    for (int s = 1; s <= board::kSquares; ++s) {
        auto square = std::make_unique<LetterClass>();
        // Ring squares become holes whatever the rows hold. Every other square takes the character
        // at rowOf(s) - 1 and colOf(s) - 1 of the ten rows.
        square->Caption = board::isRing(s)
            ? marks::kHole
            : QString(QLatin1Char(rows[board::rowOf(s) - 1][board::colOf(s) - 1]));
        squares.push_back(std::move(square));
    }
    return squares;
}

scoring::UsedFlags usedSquares(const std::vector<int>& list)
{
    // Value-initialised, so every square not in the list reads false.
    scoring::UsedFlags used{};
    for (int s : list)
        used[s] = true;
    return used;
}

// ZOO on 14..16, QUIET on 52..56, CAT on 64..66.
constexpr std::array<const char*, 10> kOpenBoard{
    "ZOOABCDEFG", "HIJKLMNOPQ", "RSTUVWXYZA", "BCQUIETHIJ", "KLCATPQRST",
    "UVWXYZABCD", "EFGHIJKLMN", "OPQRSTUVWX", "YZABCDEFGH", "IJKLMNOPQR",
};

} // namespace

TEST(FlowClock, ClockText)
{
    // Seconds always print as two digits and minutes without padding, so 65 gives 1:05 and 600
    // gives 10:00. Zero and every negative time print as 0:00.
    const std::pair<qint64, const char*> cases[] = {
        {600, "10:00"}, {65, "1:05"}, {5, "0:05"}, {180, "3:00"}, {179, "2:59"}, {60, "1:00"},
        {59, "0:59"}, {10, "0:10"}, {9, "0:09"}, {0, "0:00"}, {-1, "0:00"}, {-5, "0:00"}, {-65, "0:00"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(gameclock::clockText(seconds), QString::fromLatin1(text)) << seconds;
}

TEST(FlowClock, WhatATickDoes)
{
    struct Case { qint64 seconds; bool change, dissolve, hurryUp, gameOver; };
    // Change fires only at 150, 120, 90, 60 and 30. Dissolve fires on every multiple of 5 in the
    // table from 175 down, including 0 and -5, but never on 180, 179, 31 or -1. Hurry-up fires
    // only at 15. Game over holds at 0 and below.
    const Case cases[] = {
        {181, false, false, false, false}, {180, false, false, false, false}, {179, false, false, false, false},
        {175, false, true, false, false},  {150, true, true, false, false},   {149, false, false, false, false},
        {120, true, true, false, false},   {90, true, true, false, false},    {60, true, true, false, false},
        {45, false, true, false, false},   {31, false, false, false, false},  {30, true, true, false, false},
        {16, false, false, false, false},  {15, false, true, true, false},    {1, false, false, false, false},
        {0, false, true, false, true},     {-1, false, false, false, true},   {-5, false, true, false, true},
    };
    for (const Case& c : cases) {
        const gameclock::Tick t = gameclock::tickAt(c.seconds);
        EXPECT_EQ(t.change, c.change) << c.seconds;
        EXPECT_EQ(t.dissolve, c.dissolve) << c.seconds;
        EXPECT_EQ(t.hurryUp, c.hurryUp) << c.seconds;
        EXPECT_EQ(t.gameOver, c.gameOver) << c.seconds;
    }
}

TEST(FlowClock, BonusStepNeverGoesBelowZero)
{
    // Each bonus tick takes 10 off and stops at 0: 95 becomes 85, 11 becomes 1, and 7, 0 or -4
    // become 0.
    const std::pair<qint64, qint64> cases[] = {{95, 85}, {11, 1}, {10, 0}, {7, 0}, {0, 0}, {-4, 0}};
    for (const auto& [before, after] : cases)
        EXPECT_EQ(gameclock::afterBonusTick(before), after) << before;
}

TEST(FlowSpecialTiles, Chances)
{
    // A dissolve draw of 1..100 dissolves only from 96 up. A time draw of 1 gives +3 seconds, and
    // 2, 3 or 4 give -5.
    EXPECT_FALSE(specialtiles::dissolves(95));
    EXPECT_TRUE(specialtiles::dissolves(96));
    EXPECT_TRUE(specialtiles::dissolves(100));
    const std::pair<qint64, qint64> time[] = {{1, 3}, {2, -5}, {3, -5}, {4, -5}};
    for (const auto& [draw, change] : time)
        EXPECT_EQ(specialtiles::timeTileChange(draw), change) << draw;
}

TEST(FlowScoring, LengthBonusAndLetterValues)
{
    // Length bonus: nothing up to 4 letters, 2 for 5, 4 for 6 or 7, 6 for 8 or 9, 10 for exactly
    // 10, and nothing again from 11 on.
    const qint64 bonus[] = {0, 0, 0, 0, 0, 2, 4, 4, 6, 6, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (qint64 length = 0; length <= 20; ++length)
        EXPECT_EQ(scoring::lengthBonus(length), bonus[length]) << length;

    const char* letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const qint64 values[] = {3, 5, 5, 4, 1, 5, 5, 3, 3, 5, 5, 4, 4, 3, 2, 5, 5, 3, 3, 1, 4, 5, 4, 5, 4, 5};
    // Each letter is checked in both cases against the same value.
    for (int k = 0; k < 26; ++k) {
        EXPECT_EQ(scoring::letterValue(QString(QLatin1Char(letters[k]))), values[k]) << letters[k];
        EXPECT_EQ(scoring::letterValue(QString(QLatin1Char(letters[k])).toLower()), values[k]) << letters[k];
    }
    // The two marks, an empty caption, a digit and a two-letter caption all score 0.
    for (const QString& other : {marks::kWild, marks::kHole, QString(), QStringLiteral("1"), QStringLiteral("AB")})
        EXPECT_EQ(scoring::letterValue(other), 0) << other.toStdString();
}

TEST(FlowScoring, WordScores)
{
    struct Case { const char* name; std::vector<int> used, holes; qint64 length, level, score; };
    // The expected totals add the letter values, the length bonus, the length times the level, and
    // 2 for each hole touching each used square. CAT is 9 + 3 = 12 on level 1 and 9 + 6 = 15 on
    // level 2. QUIET is 14 + 2 + 5 = 21. Ten letters with no squares give 10 + 10.
    const Case cases[] = {
        // the ring's holes: 5 beside the corner, 3 beside the other edge squares
        {"ZOO in the corner", {14, 15, 16}, {}, 3, 3, 9 + 9 + 22},
        {"CAT inside", {64, 65, 66}, {}, 3, 2, 15},
        {"CAT on level 1", {64, 65, 66}, {}, 3, 1, 12},
        {"QUIET inside", {52, 53, 54, 55, 56}, {}, 5, 1, 21},
        // square 41 touches 52, 53 and 54: counted once for each
        {"QUIET beside a hole", {52, 53, 54, 55, 56}, {41}, 5, 1, 27},
        {"QUIET between holes", {52, 53, 54, 55, 56}, {41, 67}, 5, 1, 27 + 6},
        {"ten letters", {}, {}, 10, 1, 20},
        {"eleven letters", {}, {}, 11, 2, 22},
        {"bottom-right corner", {131}, {}, 1, 1, 1 + 3 + 10},
    };
    for (const Case& c : cases) {
        // A fresh board for each case keeps the holes punched for one case out of the next.
        scoring::Squares squares = boardFromRows(kOpenBoard);
        for (int s : c.holes)
            squares[s]->Caption = marks::kHole;
        EXPECT_EQ(scoring::scoreWord(c.length, c.level, usedSquares(c.used), squares), c.score) << c.name;
    }
}

TEST(FlowScoring, LevelProgress)
{
    struct Case { bool words; qint64 before, requirement, points, after, slider; };
    // When counting words, the level score rises by one per word and the slider shows that count.
    // When counting points, it rises by the points and the slider shows the points still missing,
    // never below 0: 290 + 40 = 330 leaves 0.
    const Case cases[] = {
        {true, 0, 12, 40, 1, 1}, {true, 1, 12, 7, 2, 2}, {true, 12, 12, 9, 13, 13},
        {false, 0, 300, 40, 40, 260}, {false, 280, 300, 20, 300, 0}, {false, 290, 300, 40, 330, 0},
    };
    for (const Case& c : cases) {
        const scoring::Progress p = scoring::afterWord(c.words, c.before, c.requirement, c.points);
        EXPECT_EQ(p.levelScore, c.after);
        EXPECT_EQ(p.sliderValue, c.slider);
    }
    // Meeting the requirement exactly already completes the level.
    EXPECT_TRUE(scoring::levelComplete(300, 300));
    EXPECT_FALSE(scoring::levelComplete(299, 300));
}

TEST(FlowLetterPool, GamePool)
{
    // Both game styles give the same 96-letter pool, sorted and holding every letter at least
    // once, and the word list passed in has no effect.
    for (qint64 style : {gamestyle::GameA, gamestyle::GameB}) {
        const QStringList pool = letterpool::entries(style, {QStringLiteral("ignored")});
        ASSERT_EQ(pool.size(), 96);
        // entries k..: element k of the window's pool is entry k - 1 here
        EXPECT_EQ(pool.at(0), QStringLiteral("A"));
        EXPECT_EQ(pool.at(13), QStringLiteral("E"));
        EXPECT_EQ(pool.at(62), QStringLiteral("Q"));
        EXPECT_EQ(pool.at(95), QStringLiteral("Z"));
        EXPECT_EQ(pool.count(QStringLiteral("E")), 11);
        EXPECT_EQ(pool.count(QStringLiteral("T")), 9);
        EXPECT_TRUE(std::is_sorted(pool.begin(), pool.end()));
        for (char c = 'A'; c <= 'Z'; ++c)
            EXPECT_GE(pool.count(QString(QLatin1Char(c))), 1) << c;
    }
}

TEST(FlowLetterPool, SpellingPool)
{
    struct Case { QStringList words; QStringList pool; };
    const Case cases[] = {
        {{QStringLiteral("cat"), QStringLiteral("tree")},
         {QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("t"), QStringLiteral("t"), QStringLiteral("r"),
          QStringLiteral("e"), QStringLiteral("e")}},
        {{QStringLiteral("a b"), QStringLiteral("x1")},
         {QStringLiteral("a"), QStringLiteral(" "), QStringLiteral("b"), QStringLiteral("x"), QStringLiteral("1")}},
        {{QStringLiteral("Ab"), QStringLiteral("Ab")},
         {QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("b")}},
        {{}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(letterpool::entries(2, c.words), c.pool) << c.words.join(u',').toStdString();
}

TEST(FlowLetterPool, Draws)
{
    // Like the window's ratioLetters, the pool starts with an empty element so that the 1-based
    // draw indexes it directly: 1 gives A, 96 gives Z and 63 gives Q.
    QStringList pool{QString()};
    pool.append(letterpool::entries(0, {}));

    ScriptedRandomSource random({1, 96, 63});
    EXPECT_EQ(letterpool::draw(pool, 96, random), QStringLiteral("A"));
    EXPECT_EQ(letterpool::draw(pool, 96, random), QStringLiteral("Z"));
    EXPECT_EQ(letterpool::draw(pool, 96, random), QStringLiteral("Q"));
    // Every draw asks the source for 1..96, the range passed in.
    for (const auto& call : random.calls())
        EXPECT_EQ(call, (QPair<qint64, qint64>(1, 96)));

    // A pool without entries is never drawn from; a range beyond the pool stays inside it.
    ScriptedRandomSource guarded({3});
    // With only the empty element there is nothing to draw, so the source is never asked and the
    // result is empty.
    EXPECT_EQ(letterpool::draw(QStringList{QString()}, 96, guarded), QString());
    EXPECT_TRUE(guarded.calls().isEmpty());
    const QStringList small{QString(), QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("t")};
    // The range shrinks to the pool's three entries, so the scripted 3 picks the last one, t.
    EXPECT_EQ(letterpool::draw(small, 96, guarded), QStringLiteral("t"));
    EXPECT_EQ(guarded.calls().value(0), (QPair<qint64, qint64>(1, 3)));
}

// During play a square's index follows its new caption whatever it is; a board set-up gives none to
// the marks as well.
TEST(LetterIndex, InPlayAndAtSetUp)
{
    struct Case { QString caption; qint64 inPlay, atSetUp; };
    // In play the index is the caption's character code minus 65, so Z gives 25, a gives 32 and
    // each mark gives its own offset. At set-up the two marks give -1, the same as an empty
    // caption.
    const Case cases[] = {
        {QStringLiteral("A"), 0, 0},
        {QStringLiteral("Z"), 25, 25},
        {QStringLiteral("a"), 32, 32},
        {QString(), -1, -1},
        {marks::kHole, '#' - 65, -1},
        {marks::kWild, '?' - 65, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tiles::letterIndex(c.caption), c.inPlay) << c.caption.toStdString();
        EXPECT_EQ(tiles::letterIndexAtSetUp(c.caption), c.atSetUp) << c.caption.toStdString();
    }
}
