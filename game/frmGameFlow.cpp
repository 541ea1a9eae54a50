// Scoring, special tiles, the level clock, levels and the game window's menu commands. The rules are
// in GameClock, LetterPool, Scoring and TileKinds; these methods apply them to the window.
#include "game/frmGame.h"

#include "app/Assets.h"
#include "app/Controls.h"
#include "app/GameTimer.h"
#include "app/Module1.h"
#include "app/WindowSwitch.h"
#include "boards/LetterPool.h"
#include "game/GameClock.h"
#include "game/Scoring.h"
#include "game/TileFaces.h"
#include "game/TileKinds.h"
#include "game/cWoodButton.h"

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QSlider>

namespace {

QRect squareArea(int s)
{
    return QRect(board::boardPos(s), QSize(board::kTile, board::kTile));
}

// A fresh pool letter for a change or use-change tile.
void giveNewLetter(frmGame& w, int s)
{
    LetterClass& square = *w.myLetters[s];
    square.Caption = letterpool::draw(w.ratioLetters, letterpool::kGameSize, *Module1::r);
    w.myTileLetters[s] = tiles::letterIndex(square.Caption);
}

// A dissolving or used-up tile leaves a hole that shows the bare board background.
void vanish(frmGame& w, int s)
{
    Module1::PlaySound(QStringLiteral("cartoonsplit"));
    w.myLetters[s]->Caption = marks::kHole;
    const QRect area = squareArea(s);
    {
        QPainter p(&w.myBoard);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(area.topLeft(), w.myBoardBack, area);
    }
    w.refreshBoard(area);
    w.myTileTypes[s] = tilekind::Plain;
}

// Covers squares 14..last with blank plain tiles, holes included (the end of a level or game).
void drawBlankTiles(frmGame& w, int last)
{
    QImage* tile = Assets::tile2();
    if (!tile)
        return;
    QPainter p(&w.myBoard);
    for (int s = board::kFirstPlayable; s <= last; ++s)
        p.drawImage(board::boardPos(s), *tile);
}

// An empty, hidden word list scrolled to its top, ready for a level.
void resetWordList(ListBox& list)
{
    list.hide();
    list.clear();
    list.verticalScrollBar()->setValue(0);
    list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

} // namespace

// ---- Game start ----

void frmGame::Event_Open()
{
    constexpr auto format = QImage::Format_ARGB32_Premultiplied;
    ProgressImage = QImage(20, 350, format);
    ProgressImage.fill(Qt::black);
    myBoardBack = QImage(board::kCanvasSize, board::kCanvasSize, format);
    myBoardBack.fill(Qt::transparent);
    if (QImage* back = Assets::background2()) {
        QPainter p(&myBoardBack);
        p.drawImage(0, 0, *back, board::kCanvasLeft, board::kCanvasTop, board::kCanvasSize, board::kCanvasSize);
    }
    myBoard = QImage(board::kCanvasSize, board::kCanvasSize, format);
    myBoard.fill(Qt::transparent);
    FillLetterRatios();
    for (int s = 1; s <= board::kSquares; ++s) {
        auto square = std::make_unique<LetterClass>();
        square->Left = board::squareLeft(s);
        square->Top = board::squareTop(s);
        myLetters.push_back(std::move(square));
    }
    NewGame();
}

void frmGame::NewGame()
{
    Timer2()->setMode(timermode::Off);
    cWoodButton1()->Caption = QStringLiteral("Add Word");
    cWoodButton1()->setEnabled(true);
    cWoodButton1()->Refresh();
    cWoodButton2()->setEnabled(true);
    resetWordList(*ListBox1());
    mnuPause()->setChecked(false);
    myLevel = 1;
    StaticText1()->setText(QStringLiteral("Level 1"));
    GameIsOver = false;
    LevelIsOver = false;
    myScore = 0;
    myLevelScore = 0;
    redrawProgressBar();
    LetterStringIndexes.clear();
    myLastLetterIndex = -1;
    myLastSquareIndex = -1;
    for (int s = board::kFirstPlayable; s <= board::kLastPlayable + 1; ++s)
        UsedLetter[s] = false;
    SetupBoard();
    StaticText3()->clear();
    StaticText5()->setText(QStringLiteral("0"));
}

void frmGame::SetupBoard()
{
    switch (Module1::myGameStyle) {
    case gamestyle::GameA: SetupStyle1(); break;
    case gamestyle::GameB: SetupStyle2(); break;
    case gamestyle::SpellingList: SetupStyle3(); break;
    default: break;
    }
}

void frmGame::FillLetterRatios()
{
    ratioLetters.append(letterpool::entries(Module1::myGameStyle, Module1::SpellingList));
}

// ---- Scoring and special tiles after a word ----

qint64 frmGame::ScoreWord()
{
    return scoring::scoreWord(StaticText3()->text().size(), myLevel, UsedLetter, myLetters);
}

void frmGame::Check4UseOnceTiles()
{
    for (int s = 1; s <= board::kSquares; ++s) {
        if (!UsedLetter[s])
            continue;
        if (myTileTypes[s] == tilekind::OneUse)
            vanish(*this, s);
        if (myTileTypes[s] == tilekind::UseChange) {
            giveNewLetter(*this, s);
            myLetters[s]->Type = displaystate::Normal;
            DrawTile(s, false);
            Module1::PlaySound(QStringLiteral("cartoonsqueak"));
        }
        if (myTileTypes[s] == tilekind::Time)
            myTime += specialtiles::timeTileChange(Module1::r->InRange(1, specialtiles::kTimeTileDraw));
    }
    StaticText4()->setText(gameclock::clockText(myTime));
}

// ---- The level clock ----

void frmGame::ShowTime()
{
    const gameclock::Tick tick = gameclock::tickAt(myTime);
    StaticText4()->setText(gameclock::clockText(myTime));

    // The passes pick squares by kind alone, side-ring squares included, so every draw and sound of
    // the level stays in its place.
    if (tick.change) {
        for (int s = board::kFirstPlayable; s <= board::kLastPlayable; ++s) {
            if (myTileTypes[s] != tilekind::Change)
                continue;
            if (board::isPlayable(s)) {
                giveNewLetter(*this, s);
                myLetters[s]->Type = UsedLetter[s] ? displaystate::Selected : displaystate::Normal;
                DrawTile(s, false);
            } else {
                // The letter is drawn but not given: a side-ring square stays a hole beside the words.
                letterpool::draw(ratioLetters, letterpool::kGameSize, *Module1::r);
            }
            Module1::PlaySound(QStringLiteral("cartoonsqueak"));
        }
        refreshBoard();
    }
    if (tick.dissolve) {
        for (int s = board::kFirstPlayable; s <= board::kLastPlayable; ++s) {
            if (myTileTypes[s] != tilekind::Dissolve)
                continue;
            if (specialtiles::dissolves(Module1::r->InRange(1, specialtiles::kDissolveDraw)))
                vanish(*this, s);
        }
    }
    if (tick.hurryUp)
        Module1::PlaySound(QStringLiteral("hurryup"));

    if (!tick.gameOver) {
        --myTime;
        return;
    }
    if (GameIsOver) {
        // A clock restarted after the end (the level chooser) never ends the game a second time.
        Timer1()->setMode(timermode::Off);
        return;
    }
    for (int s = board::kFirstPlayable; s <= board::kLastPlayable; ++s)
        myTileTypes[s] = tilekind::Plain;
    drawBlankTiles(*this, board::kLastPlayable);
    refreshBoard();
    Timer1()->setMode(timermode::Off);
    StaticText3()->setText(QStringLiteral("Game Over"));
    cWoodButton2()->setEnabled(false);
    cWoodButton1()->Caption = QStringLiteral("Done");
    cWoodButton1()->Refresh();
    GameIsOver = true;
    Check4NewHighScore();
    --myTime;
}

// ---- Level completion, bonus countdown and next level ----

bool frmGame::Check4LevelComplete() const
{
    return scoring::levelComplete(myLevelScore, myLevelRequirement);
}

void frmGame::DoLevelBonus()
{
    Timer1()->setMode(timermode::Off);
    Module1::PlaySound(QStringLiteral("fanfare2"));
    cWoodButton1()->setEnabled(false);
    cWoodButton2()->setEnabled(false);
    myLevelBonus = 0;
    drawBlankTiles(*this, board::kLastPlayable + 1);
    for (int s = board::kFirstPlayable; s <= board::kLastPlayable + 1; ++s)
        UsedLetter[s] = false;
    refreshBoard();
    Timer2()->setMode(timermode::Repeating);
}

void frmGame::Timer2_Action()
{
    myTime = gameclock::afterBonusTick(myTime);
    StaticText4()->setText(gameclock::clockText(myTime));
    myLevelBonus += gameclock::kBonusPerLevel * myLevel;
    StaticText3()->setText(QStringLiteral("Level Bonus: ") + QString::number(myLevelBonus));
    Module1::PlaySound(QStringLiteral("clickfast"));
    if (myTime != 0)
        return;
    Timer2()->setMode(timermode::Off);
    myScore += myLevelBonus;
    StaticText5()->setText(QString::number(myScore));
    cWoodButton1()->Caption = QStringLiteral("Next");
    cWoodButton1()->setEnabled(true);
    cWoodButton1()->Refresh();
}

void frmGame::NextLevel()
{
    LevelIsOver = false;
    // A word submitted by key while paused can win the level; the next level's clock runs, so its
    // board must not stay hidden and deaf to the mouse.
    mnuPause()->setChecked(false);
    ++myLevel;
    myLevelScore = 0;
    SetupBoard();
    redrawProgressBar();
    Timer1()->setMode(timermode::Repeating);
    resetWordList(*ListBox1());
    cWoodButton2()->setEnabled(true);
    Module1::PlayMusic(0);
}

// ---- Menu commands: only Pause reports itself handled ----

bool frmGame::_mnuPause_Action()
{
    // Between levels and after the game there is no level clock to stop; resuming there would
    // restart it and end a won level as a lost game.
    if (GameIsOver || LevelIsOver)
        return true;
    QAction* pause = mnuPause();
    const bool resuming = pause->isChecked();
    pause->setChecked(!resuming);
    Timer1()->setMode(resuming ? timermode::Repeating : timermode::Off);
    // Redrawn after the mark changed, so letters go on pausing and come back on resuming.
    for (int s = 1; s <= board::kSquares; ++s) {
        myLetters[s]->Type = UsedLetter[s] ? displaystate::Selected : displaystate::Normal;
        DrawTile(s, false);
    }
    refreshBoard();
    return true;
}

bool frmGame::_mnuNewGame_Action()
{
    if (Module1::Confirm(QStringLiteral("Quit playing and start a new game?"), QStringLiteral("Start New Game"),
                         QStringLiteral("Return to Game"))
        == DialogButton::Action)
        NewGame();
    return false;
}

bool frmGame::_mnuMainForm_Action()
{
    if (Module1::Confirm(QStringLiteral("Quit playing and go to the Welcome Screen?"),
                         QStringLiteral("Welcome Screen"), QStringLiteral("Return to Game"))
        == DialogButton::Action) {
        windowSwitch().welcome()->show();
        closeByProgram();
    }
    return false;
}

bool frmGame::_mnuSounds_Action()
{
    Module1::UseSounds = !Module1::UseSounds;
    return false;
}

bool frmGame::_mnuBackMusic_Action()
{
    const bool wasOn = Module1::UseBackMusic;
    Module1::UseBackMusic = !wasOn;
    if (wasOn)
        Module1::StopMusic();
    else
        Module1::PlayMusic(0);
    return false;
}

bool frmGame::_FileQuit_Action()
{
    closeByProgram();
    return false;
}

bool frmGame::_mnuShowHelp_Action()
{
    Module1::ShowHelp();
    return false;
}

bool frmGame::_mnuPrefs_Action()
{
    services().execDialog(*windowSwitch().prefs());
    DrawNearby(myLastLetterIndex, Module1::ShowPlays);
    return false;
}

bool frmGame::_mnuAbout_Action()
{
    services().execDialog(*windowSwitch().about());
    return false;
}
