// Word entry and tile drawing: board input, hover and hints, building the current word, submitting it,
// drawing one square and the star flashes.
#include "game/frmGame.h"

#include "game/Scoring.h"

#include "app/Assets.h"
#include "app/Controls.h"
#include "app/GameTimer.h"
#include "app/Module1.h"
#include "app/Vocabulary.h"
#include "app/WindowSwitch.h"
#include "game/TileFaces.h"
#include "game/WordRules.h"
#include "game/cWoodButton.h"
#include "game/frmWild.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QSlider>

namespace {

// The word list grows 20 pixels per row up to ten rows, so its height stops at 200 pixels.
constexpr qint64 kListRowHeight = 20;
constexpr qint64 kListRowsShown = 10;

// Paused means the Pause menu action exists and is checked; with no action the game counts as
// running.
bool isPaused(const frmGame& game)
{
    const QAction* pause = game.mnuPause();
    return pause && pause->isChecked();
}

// Board clicks and pointer moves count only while the game runs.
bool isRunning(const frmGame& game)
{
    return !game.GameIsOver && !game.LevelIsOver && !isPaused(game);
}

// Square 0, negative squares (such as -1 for none) and squares past the end all give null, so
// setState and captionOf quietly ignore them.
LetterClass* squareAt(const frmGame& game, qint64 square)
{
    if (square < 1 || square >= qint64(game.myLetters.size()))
        return nullptr;
    return game.myLetters[size_t(square)].get();
}

QString captionOf(const frmGame& game, qint64 square)
{
    const LetterClass* letter = squareAt(game, square);
    return letter ? letter->Caption : QString();
}

void setState(frmGame& game, qint64 square, qint64 state)
{
    if (LetterClass* letter = squareAt(game, square))
        letter->Type = state;
}

// Bounds-checked against kSlots, so -1 and other out-of-range squares count as not in the word.
bool inWord(const frmGame& game, qint64 square)
{
    return square >= 0 && square < board::kSlots && game.UsedLetter[size_t(square)];
}

// An empty picture name gives null without asking Assets, and DrawTile then skips that face.
const QImage* pictureNamed(const QString& name)
{
    return name.isEmpty() ? nullptr : Assets::picture(name);
}

// The words already taken this level, in list order, passed to wordrules::judge together with the
// vocabulary.
QStringList listedWords(const frmGame& game)
{
    QStringList words;
    const QListWidget* list = game.ListBox1();
    for (int row = 0; row < list->count(); ++row)
        words.append(list->item(row)->text());
    return words;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Drawing a square

const QImage* frmGame::ReturnTile(qint64 square) const
{
    // The resting face depends only on whether the square is in the word and on its tile type.
    return pictureNamed(tiles::stateZeroPicture(inWord(*this, square), myTileTypes[size_t(square)]));
}

// Paints into the off-screen board image: first the face for the square's display state, then,
// while play is live, the letter glyph. Holes and a not-yet-made board draw nothing. With refresh
// false the caller refreshes once for a batch, as DrawNearby does.
void frmGame::DrawTile(qint64 square, bool refresh)
{
    const LetterClass* letter = squareAt(*this, square);
    if (!letter || letter->Caption == marks::kHole || myBoard.isNull())
        return;
    // Squares keep window coordinates; subtracting the canvas origin gives the place inside the
    // board image.
    const QPoint at(int(letter->Left - board::kCanvasLeft), int(letter->Top - board::kCanvasTop));
    {
        QPainter g(&myBoard);
        const QImage* face = letter->Type == displaystate::Normal
            ? ReturnTile(square)
            : pictureNamed(tiles::facePicture(letter->Type, inWord(*this, square), myTileTypes[size_t(square)]));
        if (face)
            g.drawImage(at, *face);
        // Paused, finished and completed boards show bare tiles.
        if (!isPaused(*this) && !GameIsOver && !LevelIsOver) {
            // The glyph is one kTile-wide column of the letter strip: cell 2 is taken from x = 2 *
            // kTile; a negative cell draws no glyph.
            const int cell = tiles::glyphCell(letter->Caption, myTileLetters[size_t(square)]);
            if (cell >= 0 && !Module1::mypLetters.isNull())
                g.drawImage(at, Module1::mypLetters, QRect(board::kTile * cell, 0, board::kTile, board::kTile));
        }
    }
    if (refresh)
        refreshBoard(QRect(at, QSize(board::kTile, board::kTile)));
}

// ---------------------------------------------------------------------------------------------
// Board input, hover and next-letter hints

qint64 frmGame::GetSquareFromXY(qint64 X, qint64 Y) const
{
    // The board's right and bottom edge lines are off the board here: a point always gives a
    // playable square or none.
    const qint64 dx = X - board::kCanvasLeft;
    const qint64 dy = Y - board::kCanvasTop;
    if (dx < 0 || dx >= board::kCanvasSize || dy < 0 || dy >= board::kCanvasSize)
        return -1;
    // pointToSquare takes the window point itself, not the offsets checked above.
    return board::pointToSquare(X, Y);
}

// A Ctrl-click in the top-right corner (x at least 601, y at most 49) flips the chooser between
// shown and hidden. Otherwise, while running, a click on a playable square goes to SelectLetter.
// The press is never reported as taken.
bool frmGame::Event_MouseDown(qint64 X, qint64 Y)
{
    // The hidden level chooser answers in every game state.
    if ((QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier) && X >= 601 && Y <= 49) {
        QComboBox* chooser = PopupMenu1();
        chooser->setVisible(chooser->isHidden());
    }
    if (isRunning(*this)) {
        const qint64 square = GetSquareFromXY(X, Y);
        if (square >= 0)
            SelectLetter(square);
    }
    return false;
}

// Only a move onto a new square does anything: the square left behind falls back to its hint or
// normal face unless it is in the word, then the entered square gets its hover face. Moves off the
// board leave myLastSquareIndex pointing at the last square.
void frmGame::Event_MouseMove(qint64 X, qint64 Y)
{
    if (!isRunning(*this))
        return;
    const qint64 square = GetSquareFromXY(X, Y);
    if (square == -1 || square == myLastSquareIndex)
        return;
    const qint64 left = myLastSquareIndex;
    if (left >= 0 && !inWord(*this, left)) {
        const bool hint = Check4Nearby(left) && Module1::ShowPlays;
        setState(*this, left, hint ? displaystate::Hint : displaystate::Normal);
        DrawTile(left, true);
    }
    newMouseEnter(square);
    myLastSquareIndex = square;
}

void frmGame::newMouseEnter(qint64 square)
{
    if (GameIsOver)
        return;
    const bool used = inWord(*this, square);
    // hoverState weighs an empty word, a used square and whether this square would extend the
    // word; an empty result leaves the tile as it is.
    const std::optional<qint64> state = wordrules::hoverState(
        StaticText3()->text().isEmpty(), used, wordrules::extendsWord(square, myLastLetterIndex, used));
    if (!state)
        return;
    setState(*this, square, *state);
    DrawTile(square, true);
}

bool frmGame::Check4Nearby(qint64 square) const
{
    // Always false while no word is started, since myLastLetterIndex is then -1.
    return myLastLetterIndex >= 0 && board::adjacent(int(myLastLetterIndex), int(square));
}

// Resets every neighbour of the square that is not in the word to Hint (when on and hints are
// enabled) or Normal, draws them unrefreshed and refreshes the board once. A negative square does
// nothing.
void frmGame::DrawNearby(qint64 square, bool on)
{
    if (square < 0)
        return;
    const qint64 state = on && Module1::ShowPlays ? displaystate::Hint : displaystate::Normal;
    for (int neighbour : board::neighbours(int(square))) {
        if (inWord(*this, neighbour))
            continue;
        setState(*this, neighbour, state);
        DrawTile(neighbour, false);
    }
    refreshBoard();
}

// Space, Return (13) and Enter (3) press "Add Word", Escape (27) presses "Cancel Word", and
// Backspace (8) or left arrow (28) take back one letter, taken only while a word is being built.
// Any other key is left for others.
bool frmGame::Event_KeyDown(const QString& key)
{
    const ushort code = key.isEmpty() ? 0 : key.at(0).unicode();
    // A key presses its button only while the button is enabled, but counts as taken either way.
    auto press = [](cWoodButton* button) {
        if (button->isEnabled())
            button->Push();
        return true;
    };
    if (key == QLatin1String(" ") || code == 13 || code == 3)
        return press(cWoodButton1());
    if (code == 27)
        return press(cWoodButton2());
    if (code == 8 || code == 28) {
        if (LetterStringIndexes.isEmpty())
            return false;
        if (!GameIsOver)
            RemoveLastLetter();
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Building the current word

void frmGame::SelectLetter(qint64 square)
{
    // A rejection left its message in the word label; the first click after it clears the message.
    if (HadError)
        StaticText3()->clear();   // HadError stays set until a square is added
    const qint64 previous = myLastLetterIndex;
    switch (wordrules::clickOn(captionOf(*this, square), square, previous, inWord(*this, square))) {
    // A wild tile is not added to the word: its square goes to frmWild through WildIndex, and the
    // dialog sets the letter before returning.
    case wordrules::Click::OpenWildPicker:
        Module1::WildIndex = square;
        services().execDialog(*SharedInstance<frmWild>::get());
        Module1::PlaySound(QStringLiteral("ohhh"));
        return;
    case wordrules::Click::Ignore:
        return;
    case wordrules::Click::TakeBack:
        RemoveLastLetter();
        return;
    case wordrules::Click::Append:
        break;
    }
    // The label text mirrors the word: one caption appended per square, one character chopped per
    // take-back.
    StaticText3()->setText(StaticText3()->text() + captionOf(*this, square));
    // In the word before the hints are redrawn, so the hint passes skip it.
    UsedLetter[size_t(square)] = true;
    // Hints around the previous square go first, then the new square's neighbours light up;
    // previous was captured above, before myLastLetterIndex moves on.
    DrawNearby(previous, false);
    DrawNearby(square, true);
    setState(*this, square, displaystate::Selected);
    DrawTile(square, true);
    myLastLetterIndex = square;
    HadError = false;
    // LetterStringIndexes records the squares in order, so take-back and scoring can find the last
    // one.
    LetterStringIndexes = wordrules::appendSquare(LetterStringIndexes, square);
    Module1::PlaySound(QStringLiteral("clickfast"));
    // The star is animated and erased by Timer4_Action.
    if (Module1::ShowFlash) {
        auto star = std::make_unique<cStar>();
        star->Tile = square;
        mystars.push_back(std::move(star));
    }
}

// Undoes one square: clears its used flag, chops the label, drops it from the record, redraws it
// normal and clears its neighbours' hints. The new last square then shows its hints again, or,
// with the word empty, the last index goes back to -1.
void frmGame::RemoveLastLetter()
{
    Module1::PlaySound(QStringLiteral("whiskaway"));
    const qint64 removed = wordrules::lastSquare(LetterStringIndexes);
    if (removed >= 0 && removed < board::kSlots)
        UsedLetter[size_t(removed)] = false;
    QString text = StaticText3()->text();
    text.chop(1);
    StaticText3()->setText(text);
    LetterStringIndexes = wordrules::withoutLastSquare(LetterStringIndexes);
    setState(*this, removed, displaystate::Normal);
    DrawTile(removed, true);
    DrawNearby(removed, false);
    if (LetterStringIndexes.isEmpty()) {
        myLastLetterIndex = -1;
        return;
    }
    myLastLetterIndex = wordrules::lastSquare(LetterStringIndexes);
    DrawNearby(myLastLetterIndex, true);
}

// Clears every used flag from square 1 to kSquares, redraws only the squares that were used,
// refreshes once, then resets the word state.
void frmGame::unSelectLetters()
{
    for (qint64 square = 1; square <= board::kSquares; ++square) {
        const bool wasUsed = UsedLetter[size_t(square)];
        UsedLetter[size_t(square)] = false;
        if (wasUsed) {
            setState(*this, square, displaystate::Normal);
            DrawTile(square, false);
        }
    }
    refreshBoard();
    // Run after the flags are cleared, so every neighbour of the last letter falls back to Normal.
    DrawNearby(myLastLetterIndex, false);
    myLastLetterIndex = -1;
    StaticText3()->clear();
    LetterStringIndexes.clear();
}

void frmGame::cWoodButton2_Click()
{
    Module1::PlaySound(QStringLiteral("computerspring"));
    DrawNearby(myLastLetterIndex, false);
    unSelectLetters();
}

// ---------------------------------------------------------------------------------------------
// Submitting a word: "Add Word", "Next" and "Done"

void frmGame::cWoodButton1_Click()
{
    // The button reads "Done" here: both clocks stop and the welcome window opens where this
    // window stands.
    if (GameIsOver) {
        Timer1()->setMode(timermode::Off);
        Timer2()->setMode(timermode::Off);
        const int top = Top();
        const int left = Left();
        QuillWindow* welcome = windowSwitch().welcome();
        welcome->setLeftTop(left, top);
        welcome->show();
        // A window learns its frame's size only once shown; place it again so it lands exactly.
        welcome->setLeftTop(left, top);
        Timer3()->setMode(timermode::Single);   // closes this window just after the handler returns
        return;
    }
    // The button reads "Next" here, after the bonus countdown.
    if (LevelIsOver) {
        StaticText3()->clear();
        cWoodButton1()->Caption = QStringLiteral("Add Word");
        cWoodButton1()->Refresh();
        NextLevel();
        return;
    }

    wordrules::Submission word;
    word.labelText = StaticText3()->text();
    word.hasSquares = !LetterStringIndexes.isEmpty();
    // With no squares captionOf gets an invalid square and gives an empty caption.
    word.lastCaption = captionOf(*this, wordrules::lastSquare(LetterStringIndexes));
    word.style = Module1::myGameStyle;
    word.level = myLevel;
    const wordrules::Verdict verdict = wordrules::judge(word, listedWords(*this), Module1::Words);
    // An empty submission is dropped with no sound or message.
    if (verdict == wordrules::Verdict::Empty)
        return;
    // A rejection plays its sound, drops the whole word and leaves its message in the word label,
    // with HadError set so the next click clears it.
    if (verdict != wordrules::Verdict::Accepted) {
        const wordrules::Rejection rejection = wordrules::rejectionFor(verdict);
        Module1::PlaySound(rejection.sound);
        unSelectLetters();
        StaticText3()->setText(rejection.message);
        HadError = true;
        return;
    }

    ListBox* list = ListBox1();
    auto* row = new QListWidgetItem(word.labelText.trimmed());
    row->setSizeHint(QSize(0, int(kListRowHeight)));
    list->addItem(row);
    const qint64 rows = list->count();
    // Height follows the row count up to ten rows: 3 rows give 60 pixels, 12 give 200.
    list->resize(list->width(), int(std::min(kListRowHeight * rows, kListRowHeight * kListRowsShown)));
    list->setVisible(true);
    // With 12 rows the bar is set to 2, showing rows 3 to 12; the layout pass runs first so the
    // scroll range already counts the new row.
    if (rows > kListRowsShown) {
        // The newest ten rows show, the newest at the bottom.
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        list->doItemsLayout();
        list->verticalScrollBar()->setValue(int(rows - kListRowsShown));
    }

    // ScoreWord reads the label and the used flags, so it must run before unSelectLetters clears
    // them.
    const qint64 points = ScoreWord();
    myScore += points;
    const bool countsWords = Module1::myGameStyle == gamestyle::SpellingList;
    const scoring::Progress progress = scoring::afterWord(countsWords, myLevelScore, myLevelRequirement, points);
    myLevelScore = progress.levelScore;
    Slider1()->setValue(int(progress.sliderValue));
    StaticText5()->setText(QString::number(myScore));
    Module1::PlaySound(QStringLiteral("blip"));
    // Also reads the used flags, to act on the one-use, use-change and time tiles of this word.
    Check4UseOnceTiles();
    unSelectLetters();
    // Level completion is checked after the word's points are counted; a win starts the bonus
    // countdown.
    if (Check4LevelComplete()) {
        LevelIsOver = true;
        DoLevelBonus();
    }
}

// ---------------------------------------------------------------------------------------------
// Star flashes

void frmGame::Timer4_Action()
{
    // Called each Timer4 tick: every star moves one step, then the dead ones redraw their square
    // and go.
    for (auto& star : mystars)
        star->Animate(*this);
    // Finished flashes go from the highest index down; each is erased as it goes.
    for (qsizetype i = qsizetype(mystars.size()) - 1; i >= 0; --i) {
        if (mystars[size_t(i)]->isAlive)
            continue;
        mystars[size_t(i)]->EndRedraw(*this);
        mystars.erase(mystars.begin() + i);
    }
}
