#pragma once
// One running star flash over a square: nine frames, one per tick of the game window's flash timer.
// A flash keeps no pointer to the window; the tick hands it the window it belongs to, so a flash
// released along with its window draws nothing.

#include <QRect>
#include <QtGlobal>
#include <array>

class frmGame;

class cStar {
public:
    static constexpr qint64 kFrames = 9;

    cStar();
    qint64 Tile = 0;       // the square the flash is centred on
    bool isAlive = true;   // true until the last frame has been drawn

    // Redraws the 3 x 3 block under the flash, draws the next frame over it and shows the block.
    void Animate(frmGame& game);
    // Redraws and shows the block without a frame; the tick runs it as it drops a finished flash.
    void EndRedraw(frmGame& game);
    qint64 index() const { return index_; }

    // The block's squares in drawing order: the eight neighbours in their order, then the square.
    static std::array<qint64, 9> blockSquares(qint64 tile);
    // Board-picture rectangles for a square whose top-left board position is (x, y).
    static QRect blockRect(int x, int y) { return QRect(x - 35, y - 35, 105, 105); }
    static QPoint framePlace(int x, int y) { return QPoint(x - 20, y - 20); }

private:
    void redrawBlock(frmGame& game);
    qint64 index_ = 0;     // next frame, 0..8; 9 once the last has been shown
};
