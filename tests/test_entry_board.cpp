// Board input on a running game: clicks building the word, hover and hints, keys, the level chooser
// and drawing a square.
#include "game/cWoodButton.h"
#include "tests/support/EntryHelpers.h"

#include <QAction>
#include <QComboBox>
#include <QTest>

using boardfixture::FakePictures;
using entrytest::RunningBoard;

using EntryClicks = RunningBoard;

// Each case lays the board out again from entrytest::kRows, clicks its squares in order, then
// checks the index string, label, last index and sounds. Used flags and the state-3 look must
// match the listed squares exactly. The cases show which clicks are accepted. Clicking the last
// square again takes it back with "whiskaway". Clicking an earlier square of the word, a square
// not next to the last one, or a hole is ignored without a sound. Eleven squares are accepted, so
// the word has no ten-letter cap.
TEST_F(EntryClicks, SequencesBuildTheWord)
{
    // One click sequence and its expected outcome; `last` is the expected myLastLetterIndex, which
    // is -1 when the word ends up empty.
    struct Case {
        const char* name;
        bool messageShowing;
        std::initializer_list<qint64> clicks;
        const char* indexes;
        const char* label;
        qint64 last;
        // The sounds in the order they should be played, one per accepted or taken-back click and
        // none for an ignored click.
        QStringList sounds;
    };
    // Expected index strings end with a comma after each square, so an empty word is the empty
    // string and "14,14" collapses to it.
    const Case cases[] = {
        {"diagonal", false, {14, 27, 40}, "14,27,40,", "ALW", 40, {"clickfast", "clickfast", "clickfast"}},
        {"across rows", false, {14, 26, 27, 15}, "14,26,27,15,", "AKLB", 15, {"clickfast", "clickfast", "clickfast", "clickfast"}},
        {"other diagonal", false, {16, 27, 38}, "16,27,38,", "CLU", 38, {"clickfast", "clickfast", "clickfast"}},
        {"last square again", false, {14, 27, 40, 40}, "14,27,", "AL", 27, {"clickfast", "clickfast", "clickfast", "whiskaway"}},
        {"only square again", false, {14, 14}, "", "", -1, {"clickfast", "whiskaway"}},
        {"used square", false, {14, 27, 40, 14}, "14,27,40,", "ALW", 40, {"clickfast", "clickfast", "clickfast"}},
        {"two columns away", false, {14, 16}, "14,", "A", 14, {"clickfast"}},
        {"row 10 to row 1", false, {23, 26}, "23,", "J", 23, {"clickfast"}},
        {"hole", false, {43, 44}, "43,", "Z", 43, {"clickfast"}},
        {"past ten letters", false, {62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 83}, "62,63,64,65,66,67,68,69,70,71,83,",
         "ABCDEFGHIJT", 83, QStringList(11, QStringLiteral("clickfast"))},
        {"message, then a hole", true, {44}, "", "", -1, {}},
        {"message, then a square", true, {44, 50}, "50,", "C", 50, {"clickfast"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same letters, since the previous case left used flags and
        // display states behind.
        boardfixture::layOut(*game, QStringList(entrytest::kRows.begin(), entrytest::kRows.end()));
        // Only the sounds of this case's clicks are compared.
        testenv::sounds().clear();
        // A message in the label with HadError set stands for a rejected word; a click on a hole
        // must leave it, and a click on a real square must replace it.
        if (c.messageShowing) {
            game->StaticText3()->setText(QStringLiteral("Invalid Word"));
            game->HadError = true;
        }
        // For "message, then a square", the hole 44 is skipped and 50 starts a new word even
        // though it is not next to 44, because the word is still empty.
        clickAll(c.clicks);
        EXPECT_EQ(game->LetterStringIndexes, QString::fromLatin1(c.indexes));
        EXPECT_EQ(label(), QString::fromLatin1(c.label));
        EXPECT_EQ(game->myLastLetterIndex, c.last);
        EXPECT_EQ(testenv::sounds(), c.sounds);
        // The flags of used squares and the selected look follow the list exactly.
        const QStringList listed = QString::fromLatin1(c.indexes).split(QLatin1Char(','), Qt::SkipEmptyParts);
        // Every square from 1 to kSquares is checked, so a stray used flag on a square outside the
        // word also fails.
        for (qint64 s = 1; s <= board::kSquares; ++s) {
            const bool used = listed.contains(QString::number(s));
            EXPECT_EQ(game->UsedLetter[size_t(s)], used) << s;
            if (used) {
                // State 3 is the selected look a square keeps while it belongs to the word.
                EXPECT_EQ(state(s), 3) << s;
            }
        }
        // The message stays flagged until a square is added.
        EXPECT_EQ(game->HadError, c.messageShowing && listed.isEmpty());
    }
}

// With a stride of 12 between rows, the last square 40 has the neighbours 27, 28, 29, 39, 41, 51,
// 52 and 53. Each of them that is not in the word becomes a hint (state 4), while hints around
// earlier squares are cleared.
TEST_F(EntryClicks, HintsFollowTheLastSquare)
{
    clickAll({14, 27, 40});
    for (qint64 n : {28, 29, 39, 41, 51, 52, 53})
        EXPECT_EQ(state(n), 4) << n;
    EXPECT_EQ(state(27), 3);     // in the word: not a hint
    EXPECT_EQ(state(15), 0);     // the hints around 27 were cleared
    // Taking back 40 moves the hints to the neighbours of 27, so 15 lights up and 53 goes dark.
    click(40);                   // taken back: it becomes a hint of 27
    EXPECT_EQ(state(40), 4);
    EXPECT_EQ(state(53), 0);
    EXPECT_EQ(state(15), 4);

    boardfixture::layOut(*game, QStringList(entrytest::kRows.begin(), entrytest::kRows.end()));
    // With ShowPlays off, clicks mark no hints at all.
    Module1::ShowPlays = false;
    clickAll({14, 27});
    for (qint64 n : {15, 16, 26, 28, 38, 39, 40})
        EXPECT_EQ(state(n), 0) << n;
}

// A star is added to mystars only for a click made while ShowFlash is on; it records the clicked
// square and starts alive.
TEST_F(EntryClicks, FlashesOnlyWhenSwitchedOn)
{
    Module1::ShowFlash = false;
    click(14);
    EXPECT_TRUE(game->mystars.empty());
    Module1::ShowFlash = true;
    click(27);
    ASSERT_EQ(game->mystars.size(), 1u);
    EXPECT_EQ(game->mystars[0]->Tile, 27);
    EXPECT_TRUE(game->mystars[0]->isAlive);
    EXPECT_EQ(game->mystars[0]->index(), 0);
}

// In every stopped state from entrytest::kStoppedStates, a click neither starts a word nor does
// hovering change a state or the remembered hover square.
TEST_F(EntryClicks, IgnoredWhileNotRunning)
{
    for (const entrytest::StoppedState& stopped : entrytest::kStoppedStates) {
        SCOPED_TRACE(stopped.name);
        enter(stopped);
        click(14);
        moveTo(15);
        EXPECT_TRUE(game->LetterStringIndexes.isEmpty());
        EXPECT_EQ(state(15), 0);
        EXPECT_EQ(game->myLastSquareIndex, -1);
    }
    // Leaves the game running again after the last stopped state.
    resume();
}

// Cancel clears the word, its used flags and the states of both its squares and its hints (41 and
// 53 were hints of 40), and plays "computerspring".
TEST_F(EntryClicks, CancelWord)
{
    clickAll({14, 27, 40});
    testenv::sounds().clear();
    game->cWoodButton2_Click();
    EXPECT_EQ(testenv::sounds(), QStringList{"computerspring"});
    EXPECT_TRUE(game->LetterStringIndexes.isEmpty());
    EXPECT_EQ(label(), QString());
    EXPECT_EQ(game->myLastLetterIndex, -1);
    for (qint64 s : {14, 27, 40, 41, 53}) {
        EXPECT_FALSE(game->UsedLetter[size_t(s)]);
        EXPECT_EQ(state(s), 0) << s;
    }
    // With an empty word it still sounds and wipes a message.
    game->StaticText3()->setText(QStringLiteral("Duplicate Word"));
    game->cWoodButton2_Click();
    EXPECT_EQ(label(), QString());
    EXPECT_EQ(testenv::sounds().size(), 2);

    // With sounds off, the word is still cleared but nothing is played, so the count stays at 2.
    Module1::UseSounds = false;
    click(14);
    game->cWoodButton2_Click();
    EXPECT_EQ(testenv::sounds().size(), 2);
    EXPECT_TRUE(game->LetterStringIndexes.isEmpty());
}

// ---------------------------------------------------------------------------------------------

using EntryHover = RunningBoard;

// Squares are 35 pixels wide and the board runs from 95 to 444 on both axes. For example, (444,
// 444) lies 9 columns and 9 rows from square 14, so the expected square is 14 + 9 + 9 × 12 = 131.
// Points at 94 or 445 on either axis fall off the board and give -1.
TEST_F(EntryHover, SquareUnderAPoint)
{
    struct Case { qint64 x, y, square; };
    const Case cases[] = {{95, 95, 14},   {129, 129, 14}, {130, 95, 15},  {95, 130, 26},  {444, 444, 131},
                          {94, 200, -1},  {445, 200, -1}, {200, 445, -1}, {200, 94, -1},  {445, 445, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(game->GetSquareFromXY(c.x, c.y), c.square) << c.x << "," << c.y;
}

// Hover states: 1 is selectable (goodtile), 2 is not selectable (badtile), 4 is a hint
// (yellowtile) and 3 is in the word. Leaving a square puts it back to its resting state.
TEST_F(EntryHover, StatesAsThePointerMoves)
{
    moveTo(14);
    EXPECT_EQ(state(14), 1);   // empty word: every square looks selectable
    EXPECT_EQ(facePixel(14), FakePictures::face("goodtile"));
    moveTo(90);
    EXPECT_EQ(state(14), 0);
    EXPECT_EQ(state(90), 1);

    clickAll({14, 27, 40});
    moveTo(42);
    // 42 is not next to the last square 40, so it cannot be selected.
    EXPECT_EQ(state(42), 2);
    EXPECT_EQ(facePixel(42), FakePictures::face("badtile"));
    moveTo(41);
    EXPECT_EQ(state(41), 1);
    moveTo(42);
    // 41 neighbours the last square, so on leaving it goes back to being a hint rather than to 0.
    EXPECT_EQ(state(41), 4);   // left behind as a hint
    EXPECT_EQ(facePixel(41), FakePictures::face("yellowtile"));
    moveTo(40);
    EXPECT_EQ(state(42), 0);
    EXPECT_EQ(state(40), 3);   // a square of the word keeps its look
    moveTo(41);
    EXPECT_EQ(state(40), 3);
    // The hover tracker records the square under the pointer, including squares of the word.
    EXPECT_EQ(game->myLastSquareIndex, 41);

    // Without hints shown, a neighbour that is left goes back to state 0.
    Module1::ShowPlays = false;
    moveTo(42);
    EXPECT_EQ(state(41), 0);
}

// Moving within the square already under the pointer redraws nothing, which the manual reset to
// Normal exposes. A point off the board keeps the remembered square, so coming back to 41 counts
// as the same square and changes nothing either.
TEST_F(EntryHover, SameSquareOrOffTheBoardChangesNothing)
{
    clickAll({14, 27, 40});
    moveTo(41);
    game->myLetters[41]->Type = displaystate::Normal;   // a redraw would set it again
    game->Event_MouseMove(centre(41).x() + 5, centre(41).y() - 5);
    EXPECT_EQ(state(41), 0);
    game->Event_MouseMove(30, 30);   // off the board
    EXPECT_EQ(game->myLastSquareIndex, 41);
    moveTo(41);
    EXPECT_EQ(state(41), 0);
}

// A hole gets the not-selectable state when hovered, but its drawing is skipped, so the board
// image is byte for byte unchanged.
TEST_F(EntryHover, AHoleShowsNothing)
{
    clickAll({14, 27, 40});
    const QImage before = game->myBoard.copy();
    game->myLetters[44]->Type = displaystate::Normal;
    moveTo(44);
    EXPECT_EQ(state(44), 2);
    EXPECT_EQ(game->myBoard, before);
}

// While a message is flagged and no square is selected, any square, even one far from the old
// word, reads as selectable.
TEST_F(EntryHover, AMessageMakesEverySquareLookSelectable)
{
    clickAll({14, 27, 40});
    game->unSelectLetters();
    game->StaticText3()->setText(QStringLiteral("Word not Found"));
    game->HadError = true;
    moveTo(100);
    EXPECT_EQ(state(100), 1);
}

// ---------------------------------------------------------------------------------------------

using EntryKeys = RunningBoard;

// Keys arrive as one-character strings: 13 is Return, 3 is Enter, 27 is Escape, 8 is Backspace and
// 28 is the left arrow. Space, Return and Enter submit only while the add button is enabled, and
// Escape cancels only while the cancel button is enabled. Backspace and the left arrow shorten the
// word whatever the buttons say, but not once the game is over. The result is true for these keys
// even when ignored, and false for other text or for Backspace on an empty word.
TEST_F(EntryKeys, KeyTable)
{
    const QString space = QStringLiteral(" ");
    const QString ret(QChar(13)), enter(QChar(3)), escape(QChar(27)), backspace(QChar(8)), left(QChar(28));
    enum Effect { Nothing, Submitted, Cancelled, Shortened };
    struct Case {
        const char* name;
        QString key;
        bool addEnabled, cancelEnabled, over;
        bool withWord;
        bool result;
        Effect effect;
    };
    const Case cases[] = {
        {"space", space, true, true, false, true, true, Submitted},
        {"return", ret, true, true, false, true, true, Submitted},
        {"enter", enter, true, true, false, true, true, Submitted},
        {"return, button disabled", ret, false, false, false, true, true, Nothing},
        {"space, button disabled", space, false, true, false, true, true, Nothing},
        {"escape", escape, true, true, false, true, true, Cancelled},
        {"escape, button disabled", escape, true, false, false, true, true, Nothing},
        {"backspace", backspace, true, true, false, true, true, Shortened},
        {"left arrow", left, true, true, false, true, true, Shortened},
        {"backspace, empty word", backspace, true, true, false, false, false, Nothing},
        {"backspace, game over", backspace, true, true, true, true, true, Nothing},
        {"left arrow, buttons disabled", left, false, false, false, true, true, Shortened},
        {"a letter", QStringLiteral("x"), true, true, false, true, false, Nothing},
        {"no text", QString(), true, true, false, true, false, Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boardfixture::layOut(*game, QStringList(entrytest::kRows.begin(), entrytest::kRows.end()));
        // The list is emptied so that a count of one proves this key submitted the word.
        game->ListBox1()->clear();
        if (c.withWord)
            clickAll({50, 51, 52});   // CAT
        game->cWoodButton1()->setEnabled(c.addEnabled);
        game->cWoodButton2()->setEnabled(c.cancelEnabled);
        // A finished game shows "Game Over" in the label, which an ignored key must leave in
        // place.
        if (c.over) {
            game->GameIsOver = true;
            game->StaticText3()->setText(QStringLiteral("Game Over"));
        }
        testenv::sounds().clear();
        // The label and index string are captured so the Nothing case can prove the key changed
        // neither.
        const QString labelBefore = label();
        const QString indexesBefore = game->LetterStringIndexes;

        EXPECT_EQ(game->Event_KeyDown(c.key), c.result);

        switch (c.effect) {
        case Nothing:
            EXPECT_EQ(game->LetterStringIndexes, indexesBefore);
            EXPECT_EQ(label(), labelBefore);
            EXPECT_TRUE(testenv::sounds().isEmpty());
            break;
        case Submitted:
            EXPECT_EQ(game->ListBox1()->count(), 1);
            EXPECT_TRUE(game->LetterStringIndexes.isEmpty());
            break;
        case Cancelled:
            EXPECT_EQ(testenv::sounds(), QStringList{"computerspring"});
            EXPECT_TRUE(game->LetterStringIndexes.isEmpty());
            EXPECT_EQ(game->ListBox1()->count(), 0);
            break;
        case Shortened:
            EXPECT_EQ(game->LetterStringIndexes, QStringLiteral("50,51,"));
            EXPECT_EQ(label(), QStringLiteral("CA"));
            EXPECT_EQ(game->myLastLetterIndex, 51);
            break;
        }
    }
    // Both buttons are enabled again after the cases toggled them.
    game->cWoodButton1()->setEnabled(true);
    game->cWoodButton2()->setEnabled(true);
}

// Backspace removes the whole last entry, "100," with its three digits, not just a character. The
// removed square becomes a hint of the new last square, 88.
TEST_F(EntryKeys, BackspaceTakesAWholeEntry)
{
    clickAll({75, 88, 100});
    EXPECT_TRUE(game->Event_KeyDown(QString(QChar(8))));
    EXPECT_EQ(game->LetterStringIndexes, QStringLiteral("75,88,"));
    EXPECT_EQ(game->myLastLetterIndex, 88);
    EXPECT_FALSE(game->UsedLetter[100]);
    EXPECT_EQ(state(100), 4);
}

// ---------------------------------------------------------------------------------------------

using EntryChooser = RunningBoard;

// A Control-click toggles the level chooser only in the top-right corner: x = 601 and y = 49 still
// count, while x = 600 or y = 50 do not. A plain click in the corner does nothing.
TEST_F(EntryChooser, ControlClickInTheCornerToggles)
{
    QComboBox* chooser = game->PopupMenu1();
    auto controlClick = [&](int x, int y) {
        QTest::mouseClick(game->content(), Qt::LeftButton, Qt::ControlModifier, QPoint(x, y));
    };
    ASSERT_TRUE(chooser->isHidden());
    controlClick(700, 10);
    EXPECT_FALSE(chooser->isHidden());
    controlClick(700, 10);
    EXPECT_TRUE(chooser->isHidden());
    controlClick(600, 10);
    controlClick(700, 50);
    EXPECT_TRUE(chooser->isHidden());
    QTest::mouseClick(game->content(), Qt::LeftButton, Qt::NoModifier, QPoint(700, 10));
    EXPECT_TRUE(chooser->isHidden());

    // In every game state.
    game->mnuPause()->setChecked(true);
    controlClick(601, 49);
    EXPECT_FALSE(chooser->isHidden());
    game->mnuPause()->setChecked(false);
    game->GameIsOver = true;
    controlClick(601, 49);
    EXPECT_TRUE(chooser->isHidden());

    // On the board a Control-click is an ordinary click.
    game->GameIsOver = false;
    // Over the board, the Control modifier is ignored and the click adds the square to the word.
    controlClick(centre(14).x(), centre(14).y());
    EXPECT_EQ(game->LetterStringIndexes, QStringLiteral("14,"));
    EXPECT_TRUE(chooser->isHidden());
}

// ---------------------------------------------------------------------------------------------

using EntryDrawing = RunningBoard;

// The face picture follows the display state, and for state 0 the tile kind; a square in the word
// always gets selectedtile. The glyph follows the caption: "A" to "Z" in either case give 0 to 25
// ("a" with index 32 still gives 0), and the wild mark gives 26. Any other caption, or two
// letters, draws no glyph.
TEST_F(EntryDrawing, FaceAndGlyphBySquare)
{
    using namespace displaystate;
    using namespace tilekind;
    struct Case {
        const char* name;
        qint64 state, kind, letterIndex;
        QString caption;
        bool inWord;
        // An empty face means the blank fill must still show where the face would be.
        const char* face;   // "" : no face drawn
        int glyph;          // -1: no glyph
    };
    const Case cases[] = {
        {"plain", Normal, Plain, 2, "C", false, "tile2", 2},
        {"wild", Normal, Wild, -1, marks::kWild, false, "questiontile", 26},
        {"wild mark whatever the index", Normal, Wild, 7, marks::kWild, false, "questiontile", 26},
        {"change", Normal, Change, 0, "A", false, "changetile", 0},
        {"dissolve", Normal, Dissolve, 0, "A", false, "desolvetile2", 0},
        {"one-use", Normal, OneUse, 0, "A", false, "oneusetile", 0},
        {"use-change", Normal, UseChange, 0, "A", false, "usechangetile", 0},
        {"time", Normal, Time, 25, "Z", false, "timetile", 25},
        {"kind without a face", Normal, 3, 0, "A", false, "", 0},
        {"in the word, state 0", Normal, Time, 0, "A", true, "selectedtile", 0},
        {"selected, not in the word", Selected, Plain, 0, "A", false, "selectedtile", 0},
        {"hover", Selectable, Plain, 0, "A", false, "goodtile", 0},
        {"cannot select", NotSelectable, Plain, 0, "A", false, "badtile", 0},
        {"hint", Hint, Plain, 0, "A", false, "yellowtile", 0},
        {"state 5", 5, Plain, 1, "B", false, "", 1},
        {"state -1", -1, Plain, 1, "B", false, "", 1},
        {"lower case", Normal, Plain, 32, "a", false, "tile2", 0},
        {"outside the strip", Normal, Plain, 168, "é", false, "tile2", -1},
        {"index 26 of a plain tile", Normal, Plain, 26, "[", false, "tile2", -1},
        {"two letters", Normal, Plain, 18, "SS", false, "tile2", -1},
    };
    // One square is redrawn for every case, so each case rewrites all of its inputs.
    const qint64 s = 66;
    // An odd fill colour shows which pixels the drawing left untouched.
    const QColor blank(123, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->myBoard.fill(blank);
        LetterClass& square = *game->myLetters[s];
        square.Caption = c.caption;
        square.Type = c.state;
        game->myTileTypes[s] = c.kind;
        game->myTileLetters[s] = c.letterIndex;
        game->UsedLetter[s] = c.inWord;
        game->DrawTile(s, true);
        // When no glyph is drawn, the glyph pixel shows whatever is beneath it: the face, or the
        // blank fill.
        const QColor face = *c.face ? FakePictures::face(QString::fromLatin1(c.face)) : blank;
        EXPECT_EQ(facePixel(s), face);
        EXPECT_EQ(glyphPixel(s), c.glyph >= 0 ? FakePictures::glyph(c.glyph) : face);
        EXPECT_EQ(state(s), c.state);   // drawing never changes the state
    }
    // Square 66 is left out of the word afterwards.
    game->UsedLetter[s] = false;
}

// In each stopped state, square 50 is drawn as a plain tile with its letter hidden. After
// resuming, the glyph for its caption "C", index 2, appears again.
TEST_F(EntryDrawing, NoLettersWhilePausedOverOrBetweenLevels)
{
    for (const entrytest::StoppedState& stopped : entrytest::kStoppedStates) {
        SCOPED_TRACE(stopped.name);
        enter(stopped);
        game->DrawTile(50, false);
        EXPECT_EQ(facePixel(50), FakePictures::face("tile2"));
        EXPECT_EQ(glyphPixel(50), FakePictures::face("tile2"));
        resume();
        game->DrawTile(50, false);
        EXPECT_EQ(glyphPixel(50), FakePictures::glyph(2));
    }
}

// Drawing a hole leaves the board untouched even in the Selected state, so only the background
// shows there.
TEST_F(EntryDrawing, AHoleDrawsNothing)
{
    const QImage before = game->myBoard.copy();
    game->myLetters[44]->Type = displaystate::Selected;
    game->DrawTile(44, true);
    EXPECT_EQ(game->myBoard, before);
    EXPECT_EQ(facePixel(44), FakePictures::background());
}
