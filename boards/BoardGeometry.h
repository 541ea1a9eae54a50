#pragma once
// The board model shared by painting, input, scoring and board set-up: a 12 x 12 array of squares
// numbered 1..144 row by row; the outer ring (row or column 0 or 11) is always holes and the 10 x 10
// playable area inside it is what the player sees.

#include <QPoint>
#include <array>

namespace board {

inline constexpr int kSquares = 144;
inline constexpr int kSlots = 145;        // arrays indexed by square leave slot 0 empty
inline constexpr int kTile = 35;
inline constexpr int kCanvasLeft = 95;    // the board canvas in window coordinates
inline constexpr int kCanvasTop = 95;
inline constexpr int kCanvasSize = 350;
inline constexpr int kFirstPlayable = 14;
inline constexpr int kLastPlayable = 131;

constexpr int square(int row, int col) { return 12 * row + col + 1; }
constexpr int rowOf(int sq) { return (sq - 1) / 12; }
constexpr int colOf(int sq) { return (sq - 1) % 12; }
constexpr bool isRing(int sq)
{
    return rowOf(sq) == 0 || rowOf(sq) == 11 || colOf(sq) == 0 || colOf(sq) == 11;
}
constexpr bool isPlayable(int sq) { return sq >= 1 && sq <= kSquares && !isRing(sq); }

// The eight neighbour offsets, in the order every walk and search uses:
// up-left, up, up-right, left, right, down-left, down, down-right.
inline constexpr std::array<int, 8> kNeighbourOffsets{-13, -12, -11, -1, 1, 11, 12, 13};

constexpr std::array<int, 8> neighbours(int sq)
{
    std::array<int, 8> out{};
    for (int i = 0; i < 8; ++i)
        out[i] = sq + kNeighbourOffsets[i];
    return out;
}
constexpr bool adjacent(int a, int b)
{
    for (int off : kNeighbourOffsets)
        if (a + off == b)
            return true;
    return false;
}

// Window position of a square's top-left corner, and its place on the board canvas.
constexpr int squareLeft(int sq) { return kTile * colOf(sq) + 60; }
constexpr int squareTop(int sq) { return kTile * rowOf(sq) + 60; }
constexpr QPoint boardPos(int sq) { return QPoint(squareLeft(sq) - kCanvasLeft, squareTop(sq) - kCanvasTop); }

// The square under a window point, or -1 off the board. The board's right and bottom edge lines
// belong to the ring.
int pointToSquare(qint64 x, qint64 y);

} // namespace board
