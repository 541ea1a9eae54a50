// The star flash: nine frames over a square, one per tick of the flash timer, and the end redraw.
#include "app/GameTimer.h"
#include "tests/support/EntryHelpers.h"

#include <QAction>

using boardfixture::FakePictures;
using entrytest::RunningBoard;

class EntryStar : public RunningBoard {
protected:
    void SetUp() override
    {
        RunningBoard::SetUp();
        Module1::ShowFlash = true;
    }
    void tick() { game->Timer4()->fire(); }
    // A point of the board picture relative to a square's corner (may lie in a neighbour).
    QColor at(qint64 square, int dx, int dy) const
    {
        return game->myBoard.pixelColor(board::boardPos(int(square)) + QPoint(dx, dy));
    }
};

TEST_F(EntryStar, NineFramesThenGone)
{
    click(66);
    ASSERT_EQ(game->mystars.size(), 1u);
    const cStar* star = game->mystars[0].get();
    for (int frame = 0; frame < 9; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(star->index(), frame);
        tick();
        if (frame < 8) {
            ASSERT_EQ(game->mystars.size(), 1u);
            EXPECT_EQ(at(66, 2, 2), FakePictures::star(frame));
            EXPECT_EQ(at(66, -20, -20), FakePictures::star(frame));   // reaches 20 pixels into the neighbours
            EXPECT_EQ(at(66, 54, 54), FakePictures::star(frame));
            EXPECT_EQ(at(66, -21, 17), FakePictures::face("yellowtile"));   // but no further
            EXPECT_EQ(at(66, 55, 17), FakePictures::face("yellowtile"));
        }
    }
    // The ninth tick drew frame 8 and erased it at once: the block shows its squares again.
    EXPECT_TRUE(game->mystars.empty());
    EXPECT_EQ(at(66, 2, 2), FakePictures::face("selectedtile"));
    EXPECT_EQ(at(66, 17, 17), FakePictures::glyph(4));   // E
    EXPECT_EQ(at(66, 37, 2), FakePictures::face("yellowtile"));
    tick();   // nothing left to draw
    EXPECT_EQ(at(66, 2, 2), FakePictures::face("selectedtile"));
}

TEST_F(EntryStar, FramesShowTheSquaresAsTheyAreNow)
{
    click(66);
    tick();
    game->mnuPause()->setChecked(true);
    for (int i = 0; i < 8; ++i)
        tick();
    EXPECT_TRUE(game->mystars.empty());
    EXPECT_EQ(at(66, 17, 17), FakePictures::face("selectedtile"));   // no letter while paused
    game->mnuPause()->setChecked(false);
}

TEST_F(EntryStar, SeveralFlashesAtOnce)
{
    click(66);
    tick();
    tick();
    click(67);   // shares six squares of 66's block
    ASSERT_EQ(game->mystars.size(), 2u);
    tick();
    // The later flash draws over the earlier one where the blocks meet.
    EXPECT_EQ(at(66, 30, 17), FakePictures::star(0));
    EXPECT_EQ(at(66, -10, 17), FakePictures::star(2));
    for (int i = 0; i < 6; ++i)
        tick();
    ASSERT_EQ(game->mystars.size(), 1u);   // the first has ended
    EXPECT_EQ(game->mystars[0]->Tile, 67);
    EXPECT_EQ(game->mystars[0]->index(), 7);
    tick();
    tick();
    EXPECT_TRUE(game->mystars.empty());
}

TEST_F(EntryStar, FinishedTogetherAreErasedFromTheHighestDown)
{
    click(66);
    click(67);
    for (int i = 0; i < 9; ++i)
        tick();
    EXPECT_TRUE(game->mystars.empty());
    // The earlier flash's end redraw comes last, so the square between shows no frame.
    EXPECT_EQ(at(66, 2, 2), FakePictures::face("selectedtile"));
    EXPECT_EQ(at(67, 2, 2), FakePictures::face("selectedtile"));
    EXPECT_EQ(at(67, 37, 2), FakePictures::face("yellowtile"));
}

TEST_F(EntryStar, AtTheEdgesOfTheBoard)
{
    for (qint64 corner : {14, 23, 122, 131}) {
        SCOPED_TRACE(corner);
        boardfixture::layOut(*game, QStringList(entrytest::kRows.begin(), entrytest::kRows.end()));
        click(corner);
        for (int i = 0; i < 4; ++i)
            tick();
        EXPECT_EQ(at(corner, 17, 17), FakePictures::star(3));
        for (int i = 0; i < 5; ++i)
            tick();
        EXPECT_TRUE(game->mystars.empty());
        EXPECT_EQ(at(corner, 2, 2), FakePictures::face("selectedtile"));
        game->cWoodButton2_Click();
    }
}

TEST_F(EntryStar, NoFrameIsLeftOverAHole)
{
    click(43);   // square 44, to its right, is a hole
    for (int i = 0; i < 9; ++i)
        tick();
    EXPECT_EQ(at(44, 5, 17), FakePictures::background());
}

TEST_F(EntryStar, SwitchingFlashesOffLetsRunningOnesFinish)
{
    click(66);
    Module1::ShowFlash = false;
    click(67);
    EXPECT_EQ(game->mystars.size(), 1u);
    for (int i = 0; i < 9; ++i)
        tick();
    EXPECT_TRUE(game->mystars.empty());
}

TEST_F(EntryStar, AFlashAliveWhenTheWindowGoesDrawsNothing)
{
    click(66);
    tick();
    boardfixture::closeGame();
    // Its release must not bring a game window back.
    EXPECT_EQ(SharedInstance<frmGame>::existing(), nullptr);
}
