// Board set-ups for each game style: the window side. The squares are built by boards/BoardBuilder;
// here they are stored on the window, drawn, and the level is started.
#include "game/frmGame.h"

#include "app/GameTimer.h"
#include "app/InputHold.h"
#include "app/Module1.h"
#include "app/Vocabulary.h"
#include "boards/BoardBuilder.h"
#include "boards/SpellingBoard.h"
#include "boards/SpellingLevel.h"
#include "boards/SpellingSearch.h"
#include "boards/frmProgress.h"
#include "game/SpellingRequirement.h"
#include "game/TileFaces.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QSlider>
#include <optional>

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

spelling::Captions captionsOf(const frmGame& g)
{
    spelling::Captions captions;
    for (int k = 1; k <= board::kSquares; ++k)
        captions[k] = g.myLetters.at(k)->Caption;
    return captions;
}

BoardState boardOf(const frmGame& g)
{
    BoardState b;
    b.captions = captionsOf(g);
    for (int k = 1; k <= board::kSquares; ++k)
        b.kinds[k] = g.myTileTypes[k];
    return b;
}

void storeCaptions(frmGame& g, const spelling::Captions& captions)
{
    for (int k = 1; k <= board::kSquares; ++k)
        g.myLetters.at(k)->Caption = captions[k];
}

void storeBoard(frmGame& g, const BoardState& b)
{
    storeCaptions(g, b.captions);
    for (int k = 1; k <= board::kSquares; ++k)
        g.myTileTypes[k] = b.kinds[k];
    g.StaticText1()->setText(b.title);
    g.myLevelRequirement = b.requirement;
    g.myTime = b.time;
}

// What every set-up ends with: letter indexes, every square that is not a hole drawn into the board
// picture, the board shown, the progress bar reset, the first clock tick and the running clock.
void finishBoard(frmGame& g)
{
    for (int k = 1; k <= board::kSquares; ++k)
        g.myTileLetters[k] = tiles::letterIndexAtSetUp(g.myLetters.at(k)->Caption);
    for (int k = 1; k <= board::kSquares; ++k) {
        if (g.myLetters.at(k)->Caption == marks::kHole)
            continue;
        g.myLetters.at(k)->Type = displaystate::Normal;
        g.DrawTile(k, false);
    }
    g.refreshBoard();
    g.Slider1()->setValue(0);
    g.Slider1()->setMaximum(int(g.myLevelRequirement));
    g.ShowTime();
    g.Timer1()->setMode(timermode::Repeating);
}

// The progress strip and the held input last as long as generation, and go even when a step throws.
class GenerationScreen {
public:
    GenerationScreen() : strip_(SharedInstance<frmProgress>::get())
    {
        strip_->show();
        InputHold::letPaintThrough();
    }
    ~GenerationScreen()
    {
        hold_.reset();
        if (strip_)
            strip_->close();
    }
    GenerationScreen(const GenerationScreen&) = delete;
    GenerationScreen& operator=(const GenerationScreen&) = delete;

    void showProgress(qint64 value)
    {
        if (!strip_)
            return;
        QProgressBar* bar = strip_->ProgressBar1();
        // Repainting an unchanged value would show nothing new and cost fast boards most of their time.
        if (bar->value() == value)
            return;
        bar->setValue(int(value));
        bar->repaint();
        InputHold::letPaintThrough();
    }

private:
    std::optional<InputHold> hold_{std::in_place};
    QPointer<frmProgress> strip_;
};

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

// Boards are generated until one holds every list word or time is up, and the best one is shown. The
// whole of it runs inside the handler that started the level, behind the progress strip.
void frmGame::SetupStyle3()
{
    const QStringList& list = Module1::SpellingList;
    spelling::Captions best;
    paintBackground(*this);
    StaticText1()->setText(boards::standardTitle(myLevel));
    myTime = spelling::levelTime(myLevel, Module1::SpellingLevelTime);
    for (int k = board::kFirstPlayable; k <= board::kLastPlayable; ++k)
        myTileTypes[k] = tilekind::Plain;
    const qint64 longest = spelling::longestWordLength(list);

    qint64 bestCount = -1;
    {
        GenerationScreen screen;
        const qint64 start = services().ticks();
        BoardState candidate;
        boards::BoardDraws draws(*Module1::r, ratioLetters, ratioLetters.size() - 1);
        for (;;) {
            spelling::dealBoard(candidate, draws, list);
            storeCaptions(*this, candidate.captions);
            const bool allFound = FindAllSpellingWords(longest);
            // Of boards with equal counts the first stays.
            if (bestCount < Module1::SpellingMax) {
                myLevelRequirement = Module1::SpellingMax + 1;
                best = candidate.captions;
                bestCount = Module1::SpellingMax;
            }
            const qint64 first = services().ticks() - start;
            const qint64 second = services().ticks() - start;
            screen.showProgress(spelling::progressValue(second));
            if (spelling::generationEnds(allFound, bestCount, first, longest))
                break;
        }
    }

    // With no board holding a word there is no best board: the last one is shown.
    if (bestCount < 0)
        best = captionsOf(*this);
    for (int k = 1; k <= board::kSquares; ++k)
        best[k] = best[k].toUpper();
    storeCaptions(*this, best);
    // The best board was chosen by every entry found on it; the level asks only for the words the
    // player can enter there (countableWords says which entries it leaves out, and why).
    myLevelRequirement = bestCount < 0 ? 0 : spelling::levelRequirement(best, list, Module1::Words, myLevel);
    if (myLevelRequirement == 0) {
        // The level clock waits while the player reads this; the board then starts its last second.
        Timer1()->setMode(timermode::Off);
        Module1::ShowMessageBox(QStringLiteral("None of the spelling words can be played on this board."), 1);
        // The clock runs out at its first tick, and the game ends as at the end of any level's time.
        myTime = 1;
    }
    finishBoard(*this);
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
