// The board set-ups on the game window: every level's holes, title, requirement and time, the
// common ending (letter indexes, display states, drawing, progress bar, clock) and whole games played
// level by level.
#include "app/Assets.h"
#include "app/GameTimer.h"
#include "app/Module1.h"
#include "app/SharedInstance.h"
#include "boards/BoardBuilder.h"
#include "game/frmGame.h"
#include "tests/BoardsTestSupport.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSlider>
#include <span>
#include <gtest/gtest.h>

using namespace boardtest;

namespace {

const QColor kBack(255, 0, 255);

class BoardSetup : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1::r = std::make_unique<StdRandomSource>(7);
        g = SharedInstance<frmGame>::get();
        g->ratioLetters = testPool();
        QImage back(350, 350, QImage::Format_ARGB32_Premultiplied);
        back.fill(kBack);
        g->myBoardBack = back;
    }
    void TearDown() override
    {
        g->closeByProgram();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void setUpBoard(qint64 style, qint64 level, std::unique_ptr<RandomSource> r)
    {
        Module1::myGameStyle = style;
        Module1::r = std::move(r);
        g->myLevel = level;
        if (style == gamestyle::GameA)
            g->SetupStyle1();
        else
            g->SetupStyle2();
    }

    QString caption(int k) const { return g->myLetters.at(k)->Caption; }
    int playableHoles() const
    {
        int n = 0;
        for (qint64 k : playableSquares())
            n += caption(int(k)) == marks::kHole;
        return n;
    }
    QColor centre(int k) const { return g->myBoard.pixelColor(board::boardPos(k) + QPoint(17, 17)); }

    // What every finished board shows, whatever its level. The set-up's own clock tick may dissolve a
    // tile into a hole and leave its letter index, so with random special tiles on a generated level
    // only the holes' background is checked.
    void expectFinished(const char* where, bool tickMayDissolve = false)
    {
        for (int k = 1; k <= board::kSquares; ++k) {
            const QString c = caption(k);
            if (board::isRing(k)) {
                EXPECT_EQ(c, marks::kHole) << where << " square " << k;
            }
            const qint64 index = (c == marks::kHole || c == marks::kWild) ? -1 : c.at(0).unicode() - 'A';
            if (!(tickMayDissolve && c == marks::kHole && board::isPlayable(k))) {
                EXPECT_EQ(g->myTileLetters[k], index) << where << " square " << k;
            }
            if (c != marks::kHole) {
                EXPECT_EQ(g->myLetters.at(k)->Type, displaystate::Normal) << where << " square " << k;
            }
            if (board::isPlayable(k) && c == marks::kHole) {
                EXPECT_EQ(centre(k), kBack) << where << ": hole " << k << " shows the background";
            }
        }
        EXPECT_EQ(g->Slider1()->value(), 0) << where;
        EXPECT_EQ(g->Slider1()->maximum(), g->myLevelRequirement) << where;
        EXPECT_EQ(g->Timer1()->Mode(), timermode::Repeating) << where;
    }

    frmGame* g = nullptr;
};

struct LevelRow {
    qint64 level;
    int holes;
    const char* title;   // nullptr: "Level N"
    qint64 requirement;
    qint64 time;
    const char* clock;
};

const LevelRow kGameA[] = {
    {1, 0, nullptr, 350, 180, "3:00"},    {2, 20, nullptr, 500, 180, "3:00"},
    {3, 24, nullptr, 675, 180, "3:00"},   {4, 20, nullptr, 675, 180, "3:00"},
    {5, 52, nullptr, 750, 180, "3:00"},   {6, 32, nullptr, 575, 180, "3:00"},
    {7, 50, nullptr, 1125, 180, "3:00"},  {8, 52, "Level 8 - No 3 letter words", 560, 180, "3:00"},
    {9, 28, nullptr, 1075, 180, "3:00"},  {10, 40, nullptr, 1150, 180, "3:00"},
    {11, 33, nullptr, 1350, 170, "2:50"}, {12, 36, nullptr, 1500, 135, "2:15"},
    {13, 39, nullptr, 1650, 100, "1:40"}, {14, 42, nullptr, 1800, 65, "1:05"},
    {15, 45, nullptr, 1950, 30, "0:30"},  {16, 48, nullptr, 2100, 30, "0:30"},
    {20, 60, nullptr, 2700, 30, "0:30"},
};

const LevelRow kGameB[] = {
    {1, 24, nullptr, 300, 180, "3:00"},   {2, 0, nullptr, 400, 180, "3:00"},
    {3, 40, nullptr, 550, 180, "3:00"},   {4, 52, "Level 4 - No words ending with S", 750, 180, "3:00"},
    {5, 0, nullptr, 650, 180, "3:00"},    {6, 28, nullptr, 700, 180, "3:00"},
    {7, 0, nullptr, 725, 180, "3:00"},    {8, 0, "Level 8 - Hurry Up!", 200, 20, "0:20"},
    {9, 0, nullptr, 1200, 180, "3:00"},   {10, 0, nullptr, 1200, 180, "3:00"},
    {11, 33, nullptr, 1375, 170, "2:50"}, {12, 36, nullptr, 1525, 135, "2:15"},
    {13, 39, nullptr, 1675, 100, "1:40"}, {14, 42, nullptr, 1825, 65, "1:05"},
    {15, 45, nullptr, 1975, 30, "0:30"},  {16, 48, nullptr, 2125, 30, "0:30"},
    {20, 60, nullptr, 2725, 30, "0:30"},
};

} // namespace

// Generated holes fall on distinct playable squares and every 1 % draw misses, so each board has
// exactly its level's holes.
TEST_F(BoardSetup, EveryLevelsHolesTitleRequirementAndTime)
{
    for (qint64 style : {gamestyle::GameA, gamestyle::GameB})
        for (const LevelRow& row :
             style == gamestyle::GameA ? std::span<const LevelRow>(kGameA) : std::span<const LevelRow>(kGameB)) {
            const std::string where = "style " + std::to_string(style) + " level " + std::to_string(row.level);
            setUpBoard(style, row.level, scriptedSource(playableSquares()));
            EXPECT_EQ(playableHoles(), row.holes) << where;
            EXPECT_EQ(g->StaticText1()->text(),
                      row.title ? QString::fromLatin1(row.title) : QStringLiteral("Level %1").arg(row.level))
                << where;
            EXPECT_EQ(g->myLevelRequirement, row.requirement) << where;
            // The set-up ends with one clock tick: the full time is shown, then a second counted off.
            EXPECT_EQ(g->StaticText4()->text(), row.clock) << where;
            EXPECT_EQ(g->myTime, row.time - 1) << where;
            expectFinished(where.c_str());
        }
}

// The common ending: indexes from the captions (-1 for holes, the ring and wild tiles), display state
// 0 only where a tile is drawn, holes showing the background; the current word, scores and the kinds
// outside 14..131 are left alone.
TEST_F(BoardSetup, FinishingStepIsTheSameForBothGames)
{
    struct Case { qint64 style, level; QList<qint64> squares; int wild, hole, letter; };
    const Case cases[] = {
        {gamestyle::GameA, 3, {}, 17, 15, 18},   // the first wild draw hits the first letter square
        // one generated hole, then the first wild draw hits
        {gamestyle::GameB, 11, QList<qint64>(33, 62), 14, 62, 15},
    };
    for (const Case& c : cases) {
        for (int k = 1; k <= board::kSquares; ++k) {
            g->myLetters.at(k)->Type = displaystate::Selected;
            g->myTileLetters[k] = 99;
        }
        g->myBoard.fill(Qt::blue);
        g->myTileTypes[5] = tilekind::OneUse;
        g->myTileTypes[140] = tilekind::UseChange;
        g->UsedLetter[40] = true;
        g->LetterStringIndexes = QStringLiteral("40,");
        g->myLastLetterIndex = 40;
        g->myLastSquareIndex = 41;
        g->myScore = 1234;
        g->Slider1()->setValue(7);
        g->Timer1()->setMode(timermode::Off);

        setUpBoard(c.style, c.level, scriptedSource(c.squares, {0}));
        const char* where = c.style == gamestyle::GameA ? "Game A" : "Game B";
        expectFinished(where);
        EXPECT_EQ(caption(c.wild), marks::kWild) << where;
        EXPECT_EQ(g->myTileLetters[c.wild], -1) << where;
        EXPECT_EQ(g->myLetters.at(c.wild)->Type, displaystate::Normal) << where;
        EXPECT_EQ(g->myLetters.at(c.hole)->Type, displaystate::Selected) << where;
        EXPECT_EQ(g->myLetters.at(c.letter)->Type, displaystate::Normal) << where;
        EXPECT_EQ(g->myLetters.at(1)->Type, displaystate::Selected) << where;
        EXPECT_EQ(g->myTileTypes[5], tilekind::OneUse) << where;
        EXPECT_EQ(g->myTileTypes[140], tilekind::UseChange) << where;
        EXPECT_TRUE(g->UsedLetter[40]) << where;
        EXPECT_EQ(g->LetterStringIndexes, "40,") << where;
        EXPECT_EQ(g->myLastLetterIndex, 40) << where;
        EXPECT_EQ(g->myLastSquareIndex, 41) << where;
        EXPECT_EQ(g->myScore, 1234) << where;
    }
}

// A short pool is never read past its end, and an empty one is never drawn from.
TEST_F(BoardSetup, ShortOrEmptyPoolStaysInside)
{
    g->ratioLetters = QStringList{QString(), QStringLiteral("A")};
    setUpBoard(gamestyle::GameA, 1, std::make_unique<ScriptedRandomSource>(QList<qint64>{1, 1}));
    EXPECT_EQ(g->myLetters[14]->Caption, QStringLiteral("A"));
    EXPECT_EQ(g->myTileLetters[14], 0);

    g->ratioLetters = QStringList{QString()};
    Module1::myGameStyle = gamestyle::SpellingList;
    g->SetupStyle3();
    EXPECT_EQ(g->myTileLetters[14], -1);
}

// A whole game from level 1 to 11 in each style, moving on through the game flow's next level.
TEST_F(BoardSetup, PlayEachGameThroughTheLevels)
{
    for (qint64 style : {gamestyle::GameA, gamestyle::GameB}) {
        Module1::myGameStyle = style;
        Module1::r = std::make_unique<StdRandomSource>(2026 + style);
        g->myLetters.at(1)->Caption.clear();
        g->NewGame();
        // NewGame builds the first board, ring holes included.
        ASSERT_EQ(caption(1), marks::kHole) << "style " << style;
        const LevelRow* rows = style == gamestyle::GameA ? kGameA : kGameB;
        for (qint64 level = 1; level <= 11; ++level) {
            const std::string where = "style " + std::to_string(style) + " level " + std::to_string(level);
            if (level > 1)
                g->NextLevel();
            ASSERT_EQ(g->myLevel, level) << where;
            EXPECT_EQ(g->myLevelRequirement, rows[level - 1].requirement) << where;
            expectFinished(where.c_str(), level > 10);
            // With the tile pictures at hand, every square that is not a hole is drawn over the background.
            if (Assets::tile2()) {
                for (qint64 k : playableSquares()) {
                    if (caption(int(k)) != marks::kHole) {
                        EXPECT_NE(centre(int(k)), kBack) << where << " square " << k;
                    }
                }
            }
        }
    }
}
