// Board set-ups for each game style: the window side. The squares are built by boards/BoardBuilder;
// here they are stored on the window, drawn, and the level is started.
#include "game/frmGame.h"

#include "app/GameTimer.h"
#include "app/Module1.h"
#include "boards/BoardBuilder.h"
#include "boards/SpellingSearch.h"

#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <algorithm>

namespace {

using boards::BoardState;

// The board picture starts as the bare background, so holes show it.
void paintBackground(frmGame& g)
{
    if (g.myBoard.isNull())
        return;
    QPainter p(&g.myBoard);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, g.myBoardBack);
}

BoardState boardOf(const frmGame& g)
{
    BoardState b;
    for (int k = 1; k <= board::kSquares; ++k) {
        b.captions[k] = g.myLetters.at(k)->Caption;
        b.kinds[k] = g.myTileTypes[k];
    }
    return b;
}

void storeBoard(frmGame& g, const BoardState& b)
{
    for (int k = 1; k <= board::kSquares; ++k) {
        g.myLetters.at(k)->Caption = b.captions[k];
        g.myTileTypes[k] = b.kinds[k];
    }
    g.StaticText1()->setText(b.title);
    g.myLevelRequirement = b.requirement;
    g.myTime = b.time;
}

// What every set-up ends with: letter indexes, every square that is not a hole drawn into the board
// picture, the board shown, the progress bar reset, the first clock tick and the running clock.
void finishBoard(frmGame& g)
{
    for (int k = 1; k <= board::kSquares; ++k)
        g.myTileLetters[k] = boards::letterIndex(g.myLetters.at(k)->Caption);
    for (int k = 1; k <= board::kSquares; ++k) {
        if (g.myLetters.at(k)->Caption == boards::kHole)
            continue;
        g.myLetters.at(k)->Type = 0;
        g.DrawTile(k, false);
    }
    g.refreshBoard();
    g.Slider1()->setValue(0);
    g.Slider1()->setMaximum(int(g.myLevelRequirement));
    g.ShowTime();
    g.Timer1()->setMode(2);
}

template <class Build>
void setUp(frmGame& g, qint64 poolTop, Build build)
{
    paintBackground(g);
    BoardState b = boardOf(g);
    boards::BoardDraws draws(*Module1::r, g.ratioLetters, poolTop);
    build(b, draws);
    storeBoard(g, b);
    finishBoard(g);
}

} // namespace

void frmGame::SetupStyle1()
{
    setUp(*this, boards::kGamePoolTop,
          [this](BoardState& b, boards::BoardDraws& draws) { boards::buildGameA(b, myLevel, draws); });
}

void frmGame::SetupStyle2()
{
    setUp(*this, boards::kGamePoolTop,
          [this](BoardState& b, boards::BoardDraws& draws) { boards::buildGameB(b, myLevel, draws); });
}

// A plain board until the boards seeded with the list's words take over: letters over the whole
// spelling pool, no special tiles, a small word requirement.
void frmGame::SetupStyle3()
{
    setUp(*this, ratioLetters.size() - 1, [this](BoardState& b, boards::BoardDraws& draws) {
        boards::resetKinds(b);
        boards::dealLetters(b, draws);
        boards::closeRing(b);
        b.title = boards::standardTitle(myLevel);
        b.requirement = std::max<qint64>(1, std::min<qint64>(5, Module1::SpellingList.size()));
        b.time = Module1::SpellingLevelTime;
    });
}

bool frmGame::FindAllSpellingWords(qint64 steps)
{
    spelling::Captions captions;
    for (int k = 1; k <= board::kSquares; ++k)
        captions[k] = myLetters.at(k)->Caption;
    const spelling::SearchResult found = spelling::find(captions, Module1::SpellingList, steps);
    Module1::SpellingMax = found.spellingMax;
    return found.allFound;
}
