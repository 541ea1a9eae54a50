#pragma once
// One running star flash over a square: nine frames, one per tick of the game window's flash timer.

#include <QtGlobal>

class frmGame;

class cStar {
public:
    cStar();
    qint64 Tile = 0;       // the square the flash is centred on
    bool isAlive = true;   // true until the last frame has been drawn

    // Draws the next frame into the game's board picture and shows it.
    void Animate(frmGame& game);
    qint64 index() const { return index_; }

private:
    qint64 index_ = 0;     // next frame, 0..8
};
