/*
 * A shared fixture for the word-entry tests. Each test starts with the game window laid out from
 * kRows, sounds and play display switched on, and a small word list. The test then drives the
 * board by square number through the window's mouse handlers. It reads back the label text, each
 * square's Type, and pixels of the board image. The stopped states are entered by setting the
 * pause menu check and the two over flags directly.
 */
#pragma once
// Shared by the word-entry tests: a running board with fake pictures, and input by square.

#include "app/Controls.h"
#include "app/Module1.h"
#include "tests/support/BoardFixture.h"
#include "tests/support/TestEnv.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace entrytest {

// Row 3 holds a hole at 44 and a wild tile at 45; row 4 spells CATSDOGEAR.
inline constexpr std::initializer_list<const char*> kRows{
    "ABCDEFGHIJ", "KLMNOPQRST", "UVWXYZ#?AB", "CATSDOGEAR", "ABCDEFGHIJ",
    "KLMNOPQRST", "UVWXYZABCD", "EFGHIJKLMN", "OPQRSTUVWX", "YZABCDEFGH"};

// The three states in which the board takes no input and shows no letters.
struct StoppedState {
    // Used to name each case when a test loops over kStoppedStates.
    const char* name;
    bool paused, over, levelOver;
};
inline constexpr StoppedState kStoppedStates[] = {
    {"paused", true, false, false}, {"game over", false, true, false}, {"level over", false, false, true}};

class RunningBoard : public ::testing::Test {
protected:
    boardfixture::FakePictures pictures;
    frmGame* game = nullptr;

    void SetUp() override
    {
        Module1::UseSounds = true;
        Module1::ShowPlays = true;
        // Holds the words row 4 spells from its left end (cat, cats, dog, ear) along with a few
        // others.
        Module1::Words = QStringLiteral(" cat cats dog dogs ear eat sea tsk ");
        game = &boardfixture::open(kRows);
        // Cleared after open, so a test sees only the sounds its own input plays, not any that
        // laying out the board may have played.
        testenv::sounds().clear();
    }

    static QPoint centre(qint64 square)
    {
        // 17 is half of the 35-pixel square, rounded down, so the point lies inside the square on
        // both axes.
        return QPoint(board::squareLeft(int(square)) + 17, board::squareTop(int(square)) + 17);
    }
    void click(qint64 square) { game->Event_MouseDown(centre(square).x(), centre(square).y()); }
    void clickAll(std::initializer_list<qint64> squares)
    {
        for (qint64 s : squares)
            click(s);
    }
    void moveTo(qint64 square) { game->Event_MouseMove(centre(square).x(), centre(square).y()); }
    // Sets the window's flags directly rather than going through pausing or ending a game, so
    // nothing else changes.
    void enter(const StoppedState& stopped)
    {
        game->mnuPause()->setChecked(stopped.paused);
        game->GameIsOver = stopped.over;
        game->LevelIsOver = stopped.levelOver;
    }
    // Clears all three flags; the name is only a label.
    void resume() { enter({"running", false, false, false}); }
    QString label() const { return game->StaticText3()->text(); }
    // The fixture leaves every square at 0 when the board is laid out, so a test can compare
    // against that.
    qint64 state(qint64 square) const { return game->myLetters[size_t(square)]->Type; }
    // Samples the board image, not the window, at the square's corner plus spot.
    QColor pixel(qint64 square, QPoint spot) const
    {
        return game->myBoard.pixelColor(board::boardPos(int(square)) + spot);
    }
    QColor facePixel(qint64 square) const { return pixel(square, boardfixture::FakePictures::kFaceSpot); }
    QColor glyphPixel(qint64 square) const { return pixel(square, boardfixture::FakePictures::kGlyphSpot); }
};

} // namespace entrytest
