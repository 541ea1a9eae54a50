/*
 * Checks the board's square numbering: how screen points map to squares, the eight neighbours of a
 * square, and which squares form the outer ring or the playable area.
 */
#include "boards/BoardGeometry.h"

#include <gtest/gtest.h>

TEST(BoardGeometry, PointToSquare)
{
    struct Case { int x, y, square; };
    // Squares are 35 pixels wide starting at x 95. So x 130 is one column on, giving square 15,
    // and x 445 is ten columns on, giving ring square 24.
    const Case cases[] = {
        {95, 95, 14}, {129, 129, 14}, {130, 95, 15}, {130, 130, 27}, {444, 95, 23},
        {445, 95, 24}, {95, 445, 134}, {445, 445, 144}, {444, 444, 131},
        {94, 100, -1}, {94, 200, -1}, {446, 200, -1}, {200, 94, -1}, {200, 446, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(board::pointToSquare(c.x, c.y), c.square) << c.x << "," << c.y;
}

TEST(BoardGeometry, NeighboursInOrder)
{
    // Rows are 12 squares apart, so the neighbours of square 14 are 14 − 13 through 14 − 11, then
    // 13 and 15, then 25 through 27.
    EXPECT_EQ(board::neighbours(14), (std::array<int, 8>{1, 2, 3, 13, 15, 25, 26, 27}));
    EXPECT_EQ(board::neighbours(131), (std::array<int, 8>{118, 119, 120, 130, 132, 142, 143, 144}));
    EXPECT_TRUE(board::adjacent(14, 27));
    EXPECT_FALSE(board::adjacent(14, 16));
}

TEST(BoardGeometry, RingAndPlayableArea)
{
    int ring = 0, playable = 0;
    for (int sq = 1; sq <= board::kSquares; ++sq) {
        ring += board::isRing(sq);
        playable += board::isPlayable(sq);
    }
    // The 144 squares split into 100 playable squares and 44 ring squares.
    EXPECT_EQ(ring, 44);
    EXPECT_EQ(playable, 100);
    EXPECT_TRUE(board::isRing(24));
    EXPECT_TRUE(board::isRing(25));
    EXPECT_FALSE(board::isRing(26));
    EXPECT_EQ(board::boardPos(14), QPoint(0, 0));
    EXPECT_EQ(board::boardPos(131), QPoint(315, 315));
    EXPECT_EQ(board::boardPos(1), QPoint(-35, -35));
    EXPECT_EQ(board::boardPos(144), QPoint(350, 350));
}
