#include "game/cStar.h"

#include "game/frmGame.h"

cStar::cStar() = default;

void cStar::Animate(frmGame&)
{
    ++index_;
    if (index_ >= 9)
        isAlive = false;
}
