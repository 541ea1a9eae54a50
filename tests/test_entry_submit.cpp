// Submitting a word: the three roles of the word button, rejections with their sounds and messages,
// and the list of accepted words.
#include "app/GameTimer.h"
#include "game/cWoodButton.h"
#include "tests/support/EntryHelpers.h"
#include "windows/frmMain.h"

#include <QScrollBar>
#include <QSlider>

using entrytest::RunningBoard;

// Adds one step to RunningBoard's teardown: if a test opened the welcome window, as the Done role
// does, it is closed and deleted, so the next test starts without it.
class EntrySubmit : public RunningBoard {
protected:
    void TearDown() override
    {
        if (frmMain* welcome = SharedInstance<frmMain>::existing()) {
            welcome->closeByProgram();
            delete welcome;
        }
    }
    // Keeps the level open so several words can be accepted in a row.
    void keepLevelOpen() { game->myLevelRequirement = 1000; }
};

// Each case lays out a fresh board, sets up the style, level and listed words, and builds a word
// by clicks. One press must then give exactly one rejection sound, show the message in the label,
// set HadError and clear the word. The list and both scores stay as they were.
TEST_F(EntrySubmit, RejectionsBySquares)
{
    using namespace gamestyle;
    struct Case {
        const char* name;
        qint64 style, level;
        std::initializer_list<qint64> squares;
        QStringList listed;
        const char* sound;
        const char* message;
    };
    const Case cases[] = {
        {"two letters", GameA, 1, {50, 51}, {}, "groan2", "Invalid Word"},
        {"eleven letters", GameB, 1, {62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 83}, {}, "groan2", "Invalid Word"},
        {"unknown", GameA, 1, {51, 52, 53}, {}, "huh", "Word not Found"},
        {"unknown, spelling", SpellingList, 1, {50, 51}, {}, "huh", "Word not Found"},
        {"duplicate", GameA, 1, {50, 51, 52}, {"CAT"}, "sERROR", "Duplicate Word"},
        {"Game A level 8, three letters", GameA, 8, {50, 51, 52}, {}, "groan2", "Invalid Word"},
        {"Game B level 4, ends in S", GameB, 4, {50, 51, 52, 53}, {}, "groan2", "Invalid Word"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lays the board out again so every case starts from the same squares, whatever the case
        // before it changed.
        boardfixture::layOut(*game, QStringList(entrytest::kRows.begin(), entrytest::kRows.end()));
        keepLevelOpen();
        Module1::myGameStyle = c.style;
        game->myLevel = c.level;
        // The judge checks for duplicates against ListBox1's rows, so filling it makes "CAT"
        // already found for the duplicate case.
        game->ListBox1()->clear();
        game->ListBox1()->addItems(c.listed);
        clickAll(c.squares);
        // Sounds are cleared after the clicks, so only what the press plays is compared.
        testenv::sounds().clear();

        game->cWoodButton1_Click();

        EXPECT_EQ(testenv::sounds(), QStringList{QString::fromLatin1(c.sound)});
        EXPECT_EQ(label(), QString::fromLatin1(c.message));
        EXPECT_TRUE(game->HadError);
        // A rejection resets the word: no indexes are left, and the last index goes back to -1,
        // the value an empty word has.
        EXPECT_TRUE(game->LetterStringIndexes.isEmpty());
        EXPECT_EQ(game->myLastLetterIndex, -1);
        // Every square of the rejected word goes back to state 0, the normal look.
        for (qint64 s : c.squares)
            EXPECT_EQ(state(s), 0) << s;
        EXPECT_EQ(game->ListBox1()->count(), c.listed.size());
        EXPECT_EQ(game->myScore, 0);
        EXPECT_EQ(game->myLevelScore, 0);
    }
}

TEST_F(EntrySubmit, AcceptedWord)
{
    keepLevelOpen();
    game->myScore = 40;
    clickAll({50, 51, 52, 53});   // CATS
    // The points are read before the press, because an accepted word clears LetterStringIndexes.
    // The score label must then show 40 plus these points.
    const qint64 points = game->ScoreWord();
    testenv::sounds().clear();
    game->cWoodButton1_Click();

    ASSERT_EQ(game->ListBox1()->count(), 1);
    EXPECT_EQ(game->ListBox1()->item(0)->text(), QStringLiteral("CATS"));   // as the tiles show it
    // One row is 20 pixels high; the list grows by a row per accepted word, up to 200 pixels.
    EXPECT_EQ(game->ListBox1()->height(), 20);
    EXPECT_FALSE(game->ListBox1()->isHidden());
    EXPECT_EQ(testenv::sounds(), QStringList{"blip"});
    EXPECT_EQ(label(), QString());
    EXPECT_TRUE(game->LetterStringIndexes.isEmpty());
    EXPECT_FALSE(game->UsedLetter[53]);
    EXPECT_EQ(game->StaticText5()->text(), QString::number(40 + points));
    EXPECT_FALSE(game->LevelIsOver);

    // The same word again in this level is a duplicate, although the list shows capitals.
    clickAll({50, 51, 52, 53});
    game->cWoodButton1_Click();
    EXPECT_EQ(label(), QStringLiteral("Duplicate Word"));

}

TEST_F(EntrySubmit, OnlyAFinalSBreaksGameBLevelFour)
{
    keepLevelOpen();
    Module1::myGameStyle = gamestyle::GameB;
    // In TSD the S sits in the middle. The level-four rule looks only at the last square's
    // caption, so TSD is accepted. CATS is accepted because it is played on level five.
    Module1::Words = QStringLiteral(" cats tsd ");
    game->myLevel = 4;
    clickAll({52, 53, 54});   // TSD: an S in the middle
    game->cWoodButton1_Click();
    EXPECT_EQ(game->ListBox1()->count(), 1);
    game->myLevel = 5;
    clickAll({50, 51, 52, 53});   // CATS on another level
    game->cWoodButton1_Click();
    EXPECT_EQ(game->ListBox1()->count(), 2);
}

// An empty label and an all-space label both judge as Empty. Nothing plays, the label is
// untouched, HadError stays false and nothing is listed.
TEST_F(EntrySubmit, AnEmptyLabelDoesNothing)
{
    for (const char* text : {"", "   "}) {
        game->StaticText3()->setText(QString::fromLatin1(text));
        game->HadError = false;
        game->cWoodButton1_Click();
        EXPECT_TRUE(testenv::sounds().isEmpty());
        EXPECT_EQ(label(), QString::fromLatin1(text));
        EXPECT_FALSE(game->HadError);
        EXPECT_EQ(game->ListBox1()->count(), 0);
    }
}

// The message in the label is judged as a word. In Game A, "Word not Found" has 14 letters, more
// than 10, so it is a bad length: groan2 and "Invalid Word". In the spelling style 14 is within
// 2..20, so the dictionary decides: not found gives huh. The third case finds its text in the
// list, but with no squares it still gets "Word not Found".
TEST_F(EntrySubmit, APressWhileAMessageShows)
{
    keepLevelOpen();
    using namespace gamestyle;
    struct Case { qint64 style; const char* words; const char* message; const char* sound; const char* after; };
    const Case cases[] = {
        {GameA, " cat ", "Word not Found", "groan2", "Invalid Word"},
        {SpellingList, "  cat  ", "Word not Found", "huh", "Word not Found"},
        // A spelling list can hold a message's text; the label alone still never scores.
        {SpellingList, "  invalid word  ", "Invalid Word", "huh", "Word not Found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Module1::myGameStyle = c.style;
        Module1::Words = QString::fromLatin1(c.words);
        game->StaticText3()->setText(QString::fromLatin1(c.message));
        // HadError is set as a rejection leaves it, with its message still showing.
        game->HadError = true;
        testenv::sounds().clear();
        game->cWoodButton1_Click();
        EXPECT_EQ(testenv::sounds(), QStringList{QString::fromLatin1(c.sound)});
        EXPECT_EQ(label(), QString::fromLatin1(c.after));
        EXPECT_EQ(game->ListBox1()->count(), 0);
        EXPECT_EQ(game->myLevelScore, 0);
    }
}

// Accepts twelve words, "aab" to "lab". The height is 20 per row, capped at 200. From the eleventh
// row the scroll bar is always on, and its value is rows minus 10, so the newest ten rows show: 11
// rows give 1, 12 give 2.
TEST_F(EntrySubmit, ListScrollsToTheNewestTen)
{
    keepLevelOpen();
    QStringList words;
    for (char a = 'a'; a < 'a' + 12; ++a)
        words.append(QStringLiteral("%1ab").arg(QChar(a)));
    // The twelve words, joined by spaces, become the dictionary that the lookup searches.
    Module1::Words = dict::framed(words.join(QLatin1Char(' ')));
    QScrollBar* scroll = game->ListBox1()->verticalScrollBar();
    for (int i = 0; i < 12; ++i) {
        game->StaticText3()->setText(words[i].toUpper());
        // One index is enough for the word to count as having squares. The label, not the squares,
        // gives the text to judge.
        game->LetterStringIndexes = QStringLiteral("14,");
        game->cWoodButton1_Click();
        const int rows = i + 1;
        ASSERT_EQ(game->ListBox1()->count(), rows);
        EXPECT_EQ(game->ListBox1()->height(), std::min(20 * rows, 200)) << rows;
        if (rows == 10) {
            EXPECT_EQ(scroll->value(), 0);
        }
        if (rows == 11) {
            EXPECT_EQ(game->ListBox1()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            EXPECT_EQ(scroll->value(), 1);
        }
        if (rows == 12) {
            EXPECT_EQ(scroll->value(), 2);
        }
    }
}

// In the spelling style the level score counts words and the slider equals it. In Game A the
// slider shows the points still missing. For example, 4 points from a level score of 3 make 7 of
// 10, and the slider reads 3; it never drops below 0.
TEST_F(EntrySubmit, LevelProgressByStyle)
{
    game->myLevelRequirement = 5;
    Module1::myGameStyle = gamestyle::SpellingList;
    Module1::Words = QStringLiteral("  cat    ear    sea  ");
    clickAll({50, 51, 52});   // CAT
    game->cWoodButton1_Click();
    EXPECT_EQ(game->myLevelScore, 1);
    EXPECT_EQ(game->Slider1()->value(), 1);
    clickAll({57, 58, 59});   // EAR
    game->cWoodButton1_Click();
    EXPECT_EQ(game->myLevelScore, 2);
    EXPECT_EQ(game->Slider1()->value(), 2);

    // Game A and B: the slider holds the points still missing.
    boardfixture::layOut(*game, QStringList(entrytest::kRows.begin(), entrytest::kRows.end()));
    game->ListBox1()->clear();
    Module1::myGameStyle = gamestyle::GameA;
    Module1::Words = QStringLiteral(" cat ");
    game->myLevelScore = 3;
    game->myLevelRequirement = 10;
    // The slider's maximum must match the requirement for the missing-points value to fit its
    // range.
    game->Slider1()->setMaximum(10);
    clickAll({50, 51, 52});
    const qint64 points = game->ScoreWord();
    game->cWoodButton1_Click();
    EXPECT_EQ(game->myLevelScore, 3 + points);
    EXPECT_EQ(game->Slider1()->value(), 10 - std::min<qint64>(3 + points, 10));
}

// A requirement of 0 is met by the first accepted word, so that word is listed and then ends the
// level.
TEST_F(EntrySubmit, TheWordThatMeetsTheRequirementEndsTheLevel)
{
    game->myLevelRequirement = 0;   // met by any word
    clickAll({50, 51, 52});
    game->cWoodButton1_Click();
    EXPECT_EQ(game->ListBox1()->count(), 1);
    EXPECT_TRUE(game->LetterStringIndexes.isEmpty());
    EXPECT_TRUE(game->LevelIsOver);
}

// With LevelIsOver set and the caption "Next", the press starts the next level. It clears the
// bonus message, turns the caption back to "Add Word" and plays no sound.
TEST_F(EntrySubmit, NextStartsTheNextLevel)
{
    game->LevelIsOver = true;
    game->StaticText3()->setText(QStringLiteral("Level Bonus: 120"));
    game->cWoodButton1()->Caption = QStringLiteral("Next");
    game->cWoodButton1_Click();
    EXPECT_EQ(label(), QString());
    EXPECT_EQ(game->cWoodButton1()->Caption, QStringLiteral("Add Word"));
    EXPECT_TRUE(testenv::sounds().isEmpty());
}

// With GameIsOver set, the press stops Timer1 and Timer2 and arms Timer3 for one shot. It shows
// the welcome window at the game window's position and leaves "Game Over" in the label.
TEST_F(EntrySubmit, DoneReturnsToTheWelcomeWindow)
{
    game->GameIsOver = true;
    game->StaticText3()->setText(QStringLiteral("Game Over"));
    game->Timer1()->setMode(timermode::Repeating);
    game->Timer2()->setMode(timermode::Repeating);
    game->cWoodButton1_Click();
    EXPECT_EQ(game->Timer1()->Mode(), timermode::Off);
    EXPECT_EQ(game->Timer2()->Mode(), timermode::Off);
    EXPECT_EQ(game->Timer3()->Mode(), timermode::Single);
    frmMain* welcome = SharedInstance<frmMain>::existing();
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->isVisible());
    EXPECT_EQ(welcome->Left(), game->Left());
    EXPECT_EQ(welcome->Top(), game->Top());
    EXPECT_EQ(label(), QStringLiteral("Game Over"));

    // The game window closes only when Timer3 fires; the welcome window it opened is removed in
    // TearDown.
    game->Timer3()->fire();   // the game window closes just after
    EXPECT_EQ(SharedInstance<frmGame>::existing(), nullptr);
}
