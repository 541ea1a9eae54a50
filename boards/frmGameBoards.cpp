// Board set-ups for each game style.
#include "game/frmGame.h"

void frmGame::SetupStyle1() {}
void frmGame::SetupStyle2() {}
void frmGame::SetupStyle3() {}
bool frmGame::FindAllSpellingWords(qint64) { return false; }
