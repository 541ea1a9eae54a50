// The board builders of Game A and Game B, without a window: the order and ranges of their draws,
// where special tiles land, random tries, generated holes and the closed ring.
#include "boards/BoardBuilder.h"
#include "tests/BoardsTestSupport.h"

#include <gtest/gtest.h>

using namespace boardtest;
using boards::BoardState;

namespace {

enum class Game { A, B };

struct Built {
    BoardState board;
    std::vector<DrawRun> draws;
    QList<QPair<qint64, qint64>> calls;
};

Built build(Game game, qint64 level, ScriptedRandomSource& r, BoardState start = {})
{
    const QStringList pool = testPool();
    boards::BoardDraws draws(r, pool, boards::kGamePoolTop);
    if (game == Game::A)
        boards::buildGameA(start, level, draws);
    else
        boards::buildGameB(start, level, draws);
    return {start, runs(r.calls()), r.calls()};
}

Built build(Game game, qint64 level, QList<qint64> squares = {}, QList<int> hits = {})
{
    auto r = scriptedSource(std::move(squares), std::move(hits));
    return build(game, level, *r);
}

int playableHoles(const BoardState& b)
{
    int n = 0;
    for (qint64 k : playableSquares())
        n += b.captions[k] == marks::kHole;
    return n;
}

int specialTiles(const BoardState& b)
{
    int n = 0;
    for (qint64 k : playableSquares())
        n += b.kinds[k] != tilekind::Plain;
    return n;
}

} // namespace

// With every 1 % draw missing: the pool letters, the generated holes, then the 1 % passes, whose
// number per letter square rises with the level (wild; change from level 3; one dissolve draw from
// level 7, two from level 9), designed levels included.
TEST(GameABoard, DrawsInOrder)
{
    struct Case { qint64 level; int letterSquares; int perSquare; };
    const Case cases[] = {
        {1, 100, 1}, {2, 80, 1}, {3, 76, 2}, {4, 80, 2}, {5, 48, 2}, {6, 68, 2}, {7, 50, 3},
        {8, 48, 3}, {9, 72, 4}, {10, 60, 4}, {11, 67, 4}, {12, 64, 4}, {16, 52, 4}, {20, 40, 4},
    };
    for (const Case& c : cases) {
        const Built got = build(Game::A, c.level, playableSquares());
        std::vector<DrawRun> want{{1, 96, c.level == 10 ? 122 : 118}};
        if (c.level > 10)
            want.push_back({14, 131, 3 * c.level});
        want.push_back({1, 100, c.letterSquares * c.perSquare});
        EXPECT_EQ(got.draws, want) << "level " << c.level;
        EXPECT_EQ(100 - playableHoles(got.board), c.letterSquares) << "level " << c.level;
    }
    EXPECT_EQ(build(Game::A, 1).calls.size(), 218);
}

// Level 9: a wild tile takes no change or dissolve draw, a change tile no dissolve draw, and each
// dissolve candidate takes two draws, either of which may hit.
TEST(GameABoard, SpecialTilesLandWhereTheirDrawHits)
{
    // Wild pass: 72 letter squares from draw 0; change pass: 71 from draw 72; dissolve: 70 x 2 from 143.
    const Built got = build(Game::A, 9, {}, {0, 72, 144, 145});
    EXPECT_EQ(got.draws.back(), (DrawRun{1, 100, 72 + 71 + 140}));
    const BoardState& b = got.board;
    EXPECT_EQ(b.captions[14], marks::kWild);
    EXPECT_EQ(b.kinds[14], tilekind::Wild);
    EXPECT_EQ(b.kinds[15], tilekind::Change);
    EXPECT_NE(b.captions[15], marks::kWild);
    EXPECT_EQ(b.kinds[16], tilekind::Dissolve);   // its second draw hit
    EXPECT_EQ(b.kinds[18], tilekind::Dissolve);   // its first draw hit (17 is a hole)
    EXPECT_EQ(specialTiles(b), 4);
}

// Any other value than exactly 32 misses.
TEST(GameABoard, OnlyThirtyTwoHits)
{
    ScriptedRandomSource r;
    r.scriptRange(1, 100, {31, 33, 100, 1, 32});
    const BoardState b = build(Game::A, 1, r).board;
    for (int k : {14, 15, 16, 17})
        EXPECT_EQ(b.kinds[k], tilekind::Plain) << k;
    EXPECT_EQ(b.captions[18], marks::kWild);
    EXPECT_EQ(b.kinds[18], tilekind::Wild);
}

TEST(GameABoard, LevelTenDrawsTheFrameCornersAnew)
{
    auto r = scriptedSource();
    r->scriptRange(1, 96, QList<qint64>(118, 1) + QList<qint64>{2, 3, 4, 5});
    const BoardState b = build(Game::A, 10, *r).board;
    EXPECT_EQ(b.captions[27], "B");
    EXPECT_EQ(b.captions[34], "C");
    EXPECT_EQ(b.captions[111], "D");
    EXPECT_EQ(b.captions[118], "E");
    for (int k : {14, 23, 122, 131, 28, 33, 39, 46, 112, 117})
        EXPECT_EQ(b.captions[k], marks::kHole) << k;
    EXPECT_EQ(b.captions[15], "A");
}

// Designed levels draw only their own tries; generated levels run the five 1 % passes.
TEST(GameBBoard, DrawsInOrder)
{
    const std::vector<DrawRun> letters{{1, 96, 118}};
    auto plus = [&letters](std::vector<DrawRun> more) {
        std::vector<DrawRun> all = letters;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    std::vector<DrawRun> level10;
    for (int i = 0; i < 60; ++i) {
        level10.push_back({14, 131, 1});
        level10.push_back({4, 8, 1});
    }
    struct Case { qint64 level; std::vector<DrawRun> want; };
    const Case cases[] = {
        {1, letters}, {2, letters}, {3, plus({{14, 131, 10}})}, {4, letters},
        {5, plus({{14, 131, 30}})}, {6, plus({{14, 131, 40}})}, {7, letters}, {8, letters},
        {9, plus({{14, 131, 51}})}, {10, plus(level10)},
        {11, plus({{14, 131, 33}, {1, 100, 5 * 67}})}, {20, plus({{14, 131, 60}, {1, 100, 5 * 40}})},
    };
    for (const Case& c : cases) {
        // Designed tries take squares at random; generated holes take distinct playable squares.
        const Built got = build(Game::B, c.level, c.level > 10 ? playableSquares() : QList<qint64>{});
        EXPECT_EQ(got.draws, c.want) << "level " << c.level;
    }
}

// A try on a hole is lost; a try on a side-ring square leaves its kind on that hole; a later try on
// the same square writes again (level 10: a later kind 5 keeps the "?" of an earlier wild try).
TEST(GameBBoard, RandomTriesWriteTheirKind)
{
    using namespace tilekind;
    using marks::kHole;
    using marks::kWild;
    struct Square { int k; QString caption; qint64 kind; };   // no caption: a pool letter
    struct Case {
        qint64 level;
        QList<qint64> squares;   // the first tries; the rest fall on pad, which changes nothing checked
        qint64 pad;
        QList<qint64> kinds;     // level 10 draws a kind per try that does not fall on a hole
        std::vector<Square> want;
        int special;
    };
    const Case cases[] = {
        {3, {15, 14, 24, 14, 54}, 15, {},
         {{15, kHole, Plain}, {14, {}, UseChange}, {24, kHole, UseChange}, {54, kHole, Plain}}, 1},
        {6, {14, 15, 18, 15}, 18, {}, {{14, kHole, Plain}, {15, {}, Time}, {18, kHole, Plain}}, 1},
        {9, {30, 25, 30}, 25, {}, {{30, kWild, Wild}, {25, kHole, Wild}}, 1},
        {10, {40, 40, 41, 24}, 25, {Wild, Change, UseChange, Dissolve},
         {{40, kWild, Change}, {41, {}, UseChange}, {24, kHole, Dissolve}}, 2},
    };
    for (const Case& c : cases) {
        const int tries = levels::designedLevel(levels::gameB(), c.level)->tries.count;
        auto r = scriptedSource(c.squares + QList<qint64>(tries - c.squares.size(), c.pad));
        r->scriptRange(Wild, UseChange, c.kinds + QList<qint64>(tries, Wild));
        const BoardState b = build(Game::B, c.level, *r).board;
        for (const Square& s : c.want) {
            if (!s.caption.isEmpty())
                EXPECT_EQ(b.captions[s.k], s.caption) << "level " << c.level << " square " << s.k;
            else
                EXPECT_EQ(b.captions[s.k].size(), 1) << "level " << c.level << " square " << s.k;
            EXPECT_EQ(b.kinds[s.k], s.kind) << "level " << c.level << " square " << s.k;
        }
        EXPECT_EQ(specialTiles(b), c.special) << "level " << c.level;
    }
}

TEST(GameBBoard, FixedLayouts)
{
    // Level 2: a 4 x 4 block of change tiles keeping their letters.
    BoardState b = build(Game::B, 2).board;
    for (qint64 k : playableSquares()) {
        const int row = board::rowOf(int(k)), col = board::colOf(int(k));
        const bool centre = row >= 4 && row <= 7 && col >= 4 && col <= 7;
        EXPECT_EQ(b.kinds[k], centre ? tilekind::Change : tilekind::Plain) << k;
        EXPECT_NE(b.captions[k], marks::kHole);
    }
    // Level 7: 2 x 2 dissolve blocks in a chessboard pattern.
    b = build(Game::B, 7).board;
    for (qint64 k : playableSquares()) {
        const int row = board::rowOf(int(k)), col = board::colOf(int(k));
        const bool dissolve = ((row - 1) / 2 + (col - 1) / 2) % 2 == 0;
        EXPECT_EQ(b.kinds[k], dissolve ? tilekind::Dissolve : tilekind::Plain) << k;
    }
    EXPECT_EQ(specialTiles(b), 52);
    // Level 4: letters only in rows 2..9, columns 3..8.
    b = build(Game::B, 4).board;
    for (qint64 k : playableSquares()) {
        const int row = board::rowOf(int(k)), col = board::colOf(int(k));
        EXPECT_EQ(b.captions[k] == marks::kHole, row < 2 || row > 9 || col < 3 || col > 8) << k;
    }
    // Level 6: no two neighbouring letter squares lie on either side of the wall.
    b = build(Game::B, 6, {}, {}).board;
    for (qint64 k : playableSquares()) {
        for (int n : board::neighbours(int(k))) {
            if (b.captions[k] != marks::kHole && board::isPlayable(n) && b.captions[n] != marks::kHole) {
                EXPECT_EQ(board::colOf(int(k)) <= 4, board::colOf(n) <= 4) << k << " " << n;
            }
        }
    }
}

// The five passes, one after another: the first pass that picks a square decides its kind, and a
// picked square takes no draw in any later pass.
TEST(GameBBoard, GeneratedPassesGiveOneKindPerSquare)
{
    // Level 11 with holes on the first 33 playable squares: 67 letter squares from 53 on.
    const Built got = build(Game::B, 11, playableSquares(), {0, 67, 133, 198, 262});
    EXPECT_EQ(got.draws.back(), (DrawRun{1, 100, 67 + 66 + 65 + 64 + 63}));
    const BoardState& b = got.board;
    EXPECT_EQ(b.captions[53], marks::kWild);
    EXPECT_EQ(b.kinds[53], tilekind::Wild);
    const qint64 want[] = {tilekind::Change, tilekind::Dissolve, tilekind::OneUse, tilekind::UseChange};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(b.kinds[54 + i], want[i]);
        EXPECT_EQ(b.captions[54 + i].size(), 1);
        EXPECT_NE(b.captions[54 + i], marks::kWild);
    }
    EXPECT_EQ(specialTiles(b), 5);
}

// Nothing is tested before a hole is written: repeated squares make one hole, side-ring squares none.
TEST(GeneratedLevels, HoleDrawsNeedNotMakeHoles)
{
    struct Case { qint64 level; qint64 square; int holes; };
    const Case cases[] = {{11, 62, 1}, {11, 24, 0}, {14, 121, 0}, {14, 131, 1}};
    for (Game game : {Game::A, Game::B})
        for (const Case& c : cases) {
            const Built got = build(game, c.level, QList<qint64>(int(3 * c.level), c.square));
            EXPECT_EQ(playableHoles(got.board), c.holes) << "level " << c.level << " square " << c.square;
        }
}

// A level below 1 never arises in play; it is built as a generated level with no hole draws.
TEST(GeneratedLevels, LevelsBelowOne)
{
    struct Case { Game game; qint64 level; qint64 requirement; qint64 time; int percentDraws; };
    const Case cases[] = {
        {Game::A, 0, -300, 555, 100}, {Game::A, -1, -450, 590, 100},
        {Game::B, 0, -275, 555, 500}, {Game::B, -1, -425, 590, 500},
    };
    for (const Case& c : cases) {
        const Built got = build(c.game, c.level);
        EXPECT_EQ(got.board.requirement, c.requirement);
        EXPECT_EQ(got.board.time, c.time);
        EXPECT_EQ(got.draws, (std::vector<DrawRun>{{1, 96, 118}, {1, 100, c.percentDraws}}));
    }
}

// Every ring square ends a hole; the kinds of squares 1..13 and 132..144 are never written, those of
// 14..131 are reset, and with every 1 % draw missing a board without designed special tiles has none.
TEST(BothGames, RingClosedAndKindsReset)
{
    BoardState start;
    start.kinds.fill(tilekind::OneUse);
    for (Game game : {Game::A, Game::B})
        for (qint64 level : {1, 2, 3, 7, 8, 10, 11, 25}) {
            auto r = scriptedSource(playableSquares());
            r->scriptRange(tilekind::Wild, tilekind::UseChange, QList<qint64>(60, tilekind::Wild));
            const BoardState b = build(game, level, *r, start).board;
            for (int k = 1; k <= board::kSquares; ++k) {
                if (board::isRing(k)) {
                    EXPECT_EQ(b.captions[k], marks::kHole) << "level " << level << " square " << k;
                }
                if (k < board::kFirstPlayable || k > board::kLastPlayable) {
                    EXPECT_EQ(b.kinds[k], tilekind::OneUse) << k;
                }
            }
            EXPECT_EQ(b.kinds[24], tilekind::Plain) << "level " << level;
            if (game == Game::A || level == 1 || level == 8 || level > 10) {
                EXPECT_EQ(specialTiles(b), 0) << "level " << level;
            }
        }
}
