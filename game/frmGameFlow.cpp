// Scoring, special tiles, the level clock, levels and the game window's menu commands.
#include "game/frmGame.h"

#include "app/Assets.h"

void frmGame::Event_Open()
{
    ProgressImage = QImage(20, 350, QImage::Format_ARGB32_Premultiplied);
    ProgressImage.fill(Qt::black);
    if (QImage* back = Assets::background2())
        myBoardBack = back->copy(95, 95, 350, 350);
    myBoard = QImage(350, 350, QImage::Format_ARGB32_Premultiplied);
    FillLetterRatios();
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 12; ++c) {
            auto sq = std::make_unique<LetterClass>();
            sq->Left = 35 * c + 60;
            sq->Top = 35 * r + 60;
            myLetters.push_back(std::move(sq));
        }
    NewGame();
}

void frmGame::Timer2_Action() {}
bool frmGame::_mnuPause_Action() { return true; }
bool frmGame::_mnuAbout_Action() { return false; }
bool frmGame::_mnuMainForm_Action() { return false; }
bool frmGame::_mnuShowHelp_Action() { return false; }
bool frmGame::_mnuNewGame_Action() { return false; }
bool frmGame::_mnuSounds_Action() { return false; }
bool frmGame::_mnuBackMusic_Action() { return false; }
bool frmGame::_FileQuit_Action() { closeByProgram(); return false; }
bool frmGame::_mnuPrefs_Action() { return false; }
void frmGame::FillLetterRatios() {}
qint64 frmGame::ScoreWord() { return 0; }
void frmGame::SetupBoard() {}
bool frmGame::Check4LevelComplete() const { return myLevelScore >= myLevelRequirement; }
void frmGame::NextLevel() {}
void frmGame::ShowTime() {}
void frmGame::DoLevelBonus() {}
void frmGame::NewGame() { myLevel = 1; SetupBoard(); }
void frmGame::Check4UseOnceTiles() {}
