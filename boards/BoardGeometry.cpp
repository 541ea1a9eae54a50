/*
 * Turns a window point into a board square number.
 */
#include "boards/BoardGeometry.h"

namespace board {

int pointToSquare(qint64 x, qint64 y)
{
    const qint64 bx = x - kCanvasLeft;
    const qint64 by = y - kCanvasTop;
    if (bx < 0 || bx > kCanvasSize || by < 0 || by > kCanvasSize)
        return -1;
    // Point (95, 95) gives 1 + 0 + 13 = 14.
    return int(qint64((double(x) - 60.0) / kTile)) + 12 * int(qint64((double(y) - 95.0) / kTile)) + 13;
}

} // namespace board
