// Word entry and tile drawing: board input, hover and hints, building the current word, submitting it.
#include "game/frmGame.h"

void frmGame::Event_MouseMove(qint64, qint64) {}
bool frmGame::Event_MouseDown(qint64, qint64) { return false; }
bool frmGame::Event_KeyDown(const QString&) { return false; }
void frmGame::cWoodButton1_Click() {}
void frmGame::cWoodButton2_Click() {}
void frmGame::Timer4_Action() {}
void frmGame::unSelectLetters() {}
void frmGame::SelectLetter(qint64) {}
void frmGame::RemoveLastLetter() {}
const QImage* frmGame::ReturnTile(qint64) const { return nullptr; }
qint64 frmGame::GetSquareFromXY(qint64 X, qint64 Y) const { return board::pointToSquare(X, Y); }
void frmGame::newMouseEnter(qint64) {}
void frmGame::DrawTile(qint64, bool) {}
bool frmGame::Check4Nearby(qint64) const { return false; }
void frmGame::DrawNearby(qint64, bool) {}
