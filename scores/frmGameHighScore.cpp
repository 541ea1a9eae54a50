// The game-over high-score check.
#include "game/frmGame.h"

void frmGame::Check4NewHighScore() {}
