// The game window's flow: opening, new game, the level clock with its timed tile changes, game over,
// the bonus countdown, the next level and the special tiles after a word.
#include "tests/FlowFixture.h"
#include "tests/support/QtPrinters.h"

#include "app/Assets.h"
#include "game/GameClock.h"
#include "game/TileKinds.h"

#include <QPainter>
#include <QScrollBar>
#include <algorithm>

TEST_F(FlowWindow, OpenBuildsSquaresPicturesAndPool)
{
    // 145 slots: slot 0 is null, so squares are numbered 1 to 144.
    ASSERT_EQ(w->myLetters.size(), 145u);
    EXPECT_EQ(w->myLetters[0], nullptr);
    // Squares step 35 pixels from 60,60 in rows of twelve: square 14 is one row and one column in
    // at 95,95, and square 131 is at 410,410.
    const std::tuple<int, int, int> places[] = {{1, 60, 60}, {14, 95, 95}, {131, 410, 410}, {144, 445, 445}};
    for (const auto& [s, left, top] : places) {
        EXPECT_EQ(w->myLetters[s]->Left, left) << s;
        EXPECT_EQ(w->myLetters[s]->Top, top) << s;
    }
    EXPECT_EQ(w->ProgressImage.size(), QSize(20, 350));
    EXPECT_EQ(w->myBoard.size(), QSize(350, 350));
    EXPECT_EQ(w->myBoardBack.size(), QSize(350, 350));

    // The pool is stored 1-based: element 0 is empty and elements 1 to 96 hold the game letters,
    // first A, last Z.
    ASSERT_EQ(w->ratioLetters.size(), 97);
    EXPECT_EQ(w->ratioLetters.at(0), QString());
    EXPECT_EQ(w->ratioLetters.at(1), QStringLiteral("A"));
    EXPECT_EQ(w->ratioLetters.at(96), QStringLiteral("Z"));

    // The spelling style's pool is filled from the list, after the empty element.
    Module1::myGameStyle = gamestyle::SpellingList;
    Module1::SpellingList = {QStringLiteral("cat"), QStringLiteral("tree")};
    // Reset to the empty element alone before filling, so the joined result is the leading empty
    // element followed by each letter of cat and tree in order.
    w->ratioLetters = QStringList{QString()};
    w->FillLetterRatios();
    EXPECT_EQ(w->ratioLetters.join(u'|'), QStringLiteral("|c|a|t|t|r|e|e"));
}

TEST_F(FlowWindow, NewGameStartsCleanFromAnyState)
{
    // A game in the middle of a level-bonus countdown, paused, with a word half built.
    w->Timer2()->setMode(timermode::Repeating);
    w->Timer1()->setMode(timermode::Off);
    w->cWoodButton1()->Caption = QStringLiteral("Done");
    w->cWoodButton1()->setEnabled(false);
    w->cWoodButton2()->setEnabled(false);
    w->ListBox1()->addItems({QStringLiteral("ZOO"), QStringLiteral("CAT")});
    w->ListBox1()->show();
    w->mnuPause()->setChecked(true);
    w->myLevel = 7;
    w->StaticText1()->setText(QStringLiteral("Level 7"));
    w->GameIsOver = true;
    w->LevelIsOver = true;
    w->myScore = 4321;
    w->myLevelScore = 210;
    w->myLevelBonus = 300;
    w->Slider1()->setValue(40);
    // selectWord builds ZOO on squares 14 to 16. Square 132 is also marked used so that the loop
    // below checks the whole range 14..132.
    selectWord({14, 15, 16});
    w->UsedLetter[132] = true;
    w->myLastSquareIndex = 20;
    w->StaticText5()->setText(QStringLiteral("4321"));

    w->NewGame();

    EXPECT_EQ(w->Timer2()->Mode(), timermode::Off);
    EXPECT_EQ(w->cWoodButton1()->Caption, QStringLiteral("Add Word"));
    EXPECT_TRUE(w->cWoodButton1()->isEnabled());
    EXPECT_TRUE(w->cWoodButton2()->isEnabled());
    EXPECT_EQ(w->ListBox1()->count(), 0);
    EXPECT_TRUE(w->ListBox1()->isHidden());
    EXPECT_FALSE(paused());
    EXPECT_EQ(w->myLevel, 1);
    EXPECT_EQ(w->StaticText1()->text(), QStringLiteral("Level 1"));
    EXPECT_FALSE(w->GameIsOver);
    EXPECT_FALSE(w->LevelIsOver);
    EXPECT_EQ(w->myScore, 0);
    EXPECT_EQ(w->myLevelScore, 0);
    EXPECT_EQ(w->Slider1()->value(), 0);
    EXPECT_TRUE(w->LetterStringIndexes.isEmpty());
    EXPECT_EQ(w->myLastLetterIndex, -1);
    EXPECT_EQ(w->myLastSquareIndex, -1);
    for (int s = 14; s <= 132; ++s)
        EXPECT_FALSE(w->UsedLetter[s]) << s;
    EXPECT_EQ(w->StaticText3()->text(), QString());
    EXPECT_EQ(w->StaticText5()->text(), QStringLiteral("0"));
    // The letter pool survives a new game; only the play state is reset.
    EXPECT_EQ(w->ratioLetters.size(), 97);   // the pool is kept
}

// A new game chosen once a level is won (the points still missing already 0, the bar full) starts
// with an empty bar.
TEST_F(FlowWindow, NewGameAfterAWonLevelEmptiesTheProgressBar)
{
    if (!Assets::progressline())
        GTEST_SKIP() << "no progressline picture in the package";
    QImage empty(20, 350, QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::black);
    for (bool countdown : {true, false}) {
        SCOPED_TRACE(countdown ? "during the countdown" : "waiting for Next");
        w->myLevelRequirement = 300;
        w->myLevelScore = 320;
        // Passing through 1 makes the final 0 a real change of value, so the bar is drawn for 320
        // of 300 points with nothing missing before NewGame.
        w->Slider1()->setValue(1);
        w->Slider1()->setValue(0);
        ASSERT_NE(w->ProgressImage, empty);
        w->LevelIsOver = true;
        // Both a running and a stopped Timer2 are tried, so NewGame must empty the bar in either
        // case.
        w->Timer2()->setMode(countdown ? 2 : 0);

        w->NewGame();

        EXPECT_EQ(w->myLevelScore, 0);
        EXPECT_EQ(w->Slider1()->value(), 0);
        EXPECT_EQ(w->ProgressImage, empty);
    }
}

TEST_F(FlowWindow, ScoreWordReadsTheWordLabelAndTheBoard)
{
    selectWord({14, 15, 16});   // Z O O in the corner
    w->myLevel = 3;
    // ZOO on level 3 scores 40, the same total the pure scoring rules give for this corner.
    EXPECT_EQ(w->ScoreWord(), 40);
    w->myLetters[27]->Caption = marks::kHole;   // a hole below the middle O
    // Square 27 is one row below 15 and touches 14, 15 and 16, adding 2 for each, so 6 in all.
    EXPECT_EQ(w->ScoreWord(), 40 + 3 * 2);
}

TEST_F(FlowWindow, LevelCompleteAtTheRequirement)
{
    // A level is complete once its score reaches the requirement, so a zero requirement is met at
    // once.
    const std::tuple<qint64, qint64, bool> cases[] = {{299, 300, false}, {300, 300, true}, {301, 300, true}, {0, 0, true}};
    for (const auto& [score, requirement, complete] : cases) {
        w->myLevelScore = score;
        w->myLevelRequirement = requirement;
        EXPECT_EQ(w->Check4LevelComplete(), complete) << score << "/" << requirement;
    }
}

// A whole level run out on the clock: change tiles on 40 and 90, dissolve tiles on 62 and 100.
TEST_F(FlowWindow, LevelRunsOutOnTheClock)
{
    for (bool sounds : {true, false}) {
        SCOPED_TRACE(sounds ? "sounds on" : "sounds off");
        loadBoard();
        testenv::sounds().clear();
        Module1::UseSounds = sounds;
        setKind({40, 90}, tilekind::Change);
        setKind({62, 100}, tilekind::Dissolve);
        w->Timer1()->setMode(timermode::Repeating);
        ScriptedRandomSource& random = scriptRandom();
        // change passes at 150, 120, 90, 60, 30: square 40 then square 90
        random.scriptRange(1, 96, {1, 14, 1, 14, 1, 14, 1, 14, 96, 63});
        // dissolve passes at 175..0: square 62 vanishes on the second pass (170), square 100 never
        QList<qint64> dissolve{1, 1, 96, 1};
        for (int i = 0; i < 34; ++i)
            dissolve.append(95);
        random.scriptRange(1, 100, dissolve);

        QStringList shown;
        // 181 ticks: the text reads 3:00 after the first, 2:59 after the second and 0:00 after the
        // last, where the game ends.
        for (int tick = 0; tick <= 180; ++tick) {
            w->ShowTime();
            shown.append(w->StaticText4()->text());
        }

        EXPECT_EQ(shown.first(), QStringLiteral("3:00"));
        EXPECT_EQ(shown.at(1), QStringLiteral("2:59"));
        EXPECT_EQ(shown.at(30), QStringLiteral("2:30"));
        EXPECT_EQ(shown.last(), QStringLiteral("0:00"));
        // 10 change draws over five passes of two squares, and 38 dissolve draws over 36 passes
        // (two squares on the first two passes). No other draws are made.
        EXPECT_EQ(countCalls(random, 1, 96), 10);
        EXPECT_EQ(countCalls(random, 1, 100), 38);
        EXPECT_EQ(random.calls().size(), 48);
        EXPECT_EQ(w->myLetters[40]->Caption, QStringLiteral("Z"));
        EXPECT_EQ(w->myTileLetters[40], 25);
        EXPECT_EQ(w->myLetters[90]->Caption, QStringLiteral("Q"));
        EXPECT_EQ(w->myTileLetters[90], 16);
        EXPECT_EQ(w->myLetters[62]->Caption, marks::kHole);
        EXPECT_NE(w->myLetters[100]->Caption, marks::kHole);

        // The heard list is sorted before comparing: one split for square 62, ten squeaks for the
        // change draws and one hurry-up at 15. With sounds off, nothing is heard.
        const QStringList expectedSounds = sounds
            ? QStringList{QStringLiteral("cartoonsplit")} + QStringList(10, QStringLiteral("cartoonsqueak"))
                + QStringList{QStringLiteral("hurryup")}
            : QStringList{};
        QStringList heard = testenv::sounds();
        std::sort(heard.begin(), heard.end());
        EXPECT_EQ(heard, expectedSounds);

        // Game over
        EXPECT_TRUE(w->GameIsOver);
        EXPECT_EQ(w->Timer1()->Mode(), timermode::Off);
        EXPECT_EQ(w->StaticText3()->text(), QStringLiteral("Game Over"));
        EXPECT_EQ(w->cWoodButton1()->Caption, QStringLiteral("Done"));
        EXPECT_FALSE(w->cWoodButton2()->isEnabled());
        EXPECT_EQ(w->myTime, -1);
        // At game over every playable square's kind is back to 0, the change and dissolve kinds
        // included.
        for (int s = 14; s <= 131; ++s)
            EXPECT_EQ(w->myTileTypes[s], 0) << s;
    }
}

// Game B level 10's random tries can leave a change kind and a dissolve kind on side-ring squares. The
// clock visits them by kind like any other square, so the draws and sounds of the rest of the level
// stay in step, but a side-ring square stays a letterless hole that still counts beside a word.
TEST_F(FlowWindow, TimedChangesOnSideRingSquaresKeepTheirDrawsAndTheHoles)
{
    Module1::myGameStyle = gamestyle::GameB;
    Module1::UseSounds = true;
    w->myLevel = 10;
    ScriptedRandomSource& random = scriptRandom();
    QList<qint64> squares{24, 25}, kinds{tilekind::Change, tilekind::Dissolve};
    for (int i = 2; i < 60; ++i) {
        squares.append(14);
        kinds.append(tilekind::OneUse);
    }
    // The first two set-up tries put a change kind on 24 and a dissolve kind on 25. The remaining
    // 58 all land on 14 as one-use.
    random.scriptRange(14, 131, squares);
    random.scriptRange(tilekind::Wild, tilekind::UseChange, kinds);
    w->SetupBoard();
    // The style goes back to Game A once the board is built.
    Module1::myGameStyle = gamestyle::GameA;
    ASSERT_EQ(w->myTileTypes[24], tilekind::Change);
    ASSERT_EQ(w->myTileTypes[25], tilekind::Dissolve);
    ASSERT_EQ(w->myLetters[24]->Caption, marks::kHole);
    ASSERT_EQ(w->myTime, 179);

    selectWord({22, 23, 35});   // square 23 stands beside the side-ring squares 24 and 36
    // The score with both ring squares as holes, to compare after the clock has run.
    const qint64 before = w->ScoreWord();
    random.clearCalls();
    testenv::sounds().clear();
    // Square 25 dissolves on the second pass (170); square 24 draws the last pool letter at 150.
    random.scriptRange(1, 100, {1, 96});
    random.scriptRange(1, 96, {96});
    // The loop runs until the 150 tick has passed, covering the dissolve passes at 175 and 170 and
    // the change pass at 150.
    while (w->myTime >= 150)
        w->ShowTime();

    // Square 25 draws at 175 and again at 170, where it dissolves and stops drawing. Square 24
    // draws once at 150. No other square has a timed kind.
    const QList<QPair<qint64, qint64>> draws{{1, 100}, {1, 100}, {1, 96}};
    EXPECT_EQ(random.calls(), draws);
    EXPECT_EQ(testenv::sounds(), QStringList({"cartoonsplit", "cartoonsqueak"}));
    // The dissolved ring square becomes plain, while the change square keeps its kind but stays
    // letterless, so the score is unchanged.
    EXPECT_EQ(w->myTileTypes[25], tilekind::Plain);
    EXPECT_EQ(w->myTileTypes[24], tilekind::Change);
    for (int ring : {24, 25}) {
        EXPECT_EQ(w->myLetters[ring]->Caption, marks::kHole) << ring;
        EXPECT_EQ(w->myTileLetters[ring], -1) << ring;
    }
    EXPECT_EQ(w->ScoreWord(), before);
}

TEST_F(FlowWindow, GameEndsOnceAndTheClockNeverShowsANegativeTime)
{
    // A time tile's penalty took the clock below zero.
    setKind({53}, tilekind::Time);
    selectWord({52, 53, 54});
    // A time draw of 3 means -5, so 2 seconds become -3, yet the clock still prints 0:00.
    scriptRandom().scriptRange(1, 4, {3});
    w->myTime = 2;
    w->Check4UseOnceTiles();
    EXPECT_EQ(w->myTime, -3);
    EXPECT_EQ(w->StaticText4()->text(), QStringLiteral("0:00"));

    w->Timer1()->setMode(timermode::Repeating);
    // One tick takes -3 to -4 and ends the game, although no tick ever reached exactly 0.
    w->ShowTime();
    EXPECT_EQ(w->StaticText4()->text(), QStringLiteral("0:00"));
    EXPECT_TRUE(w->GameIsOver);
    EXPECT_EQ(w->StaticText3()->text(), QStringLiteral("Game Over"));
    EXPECT_EQ(w->myTime, -4);
    // The word that was being built is left as it was.
    EXPECT_TRUE(w->UsedLetter[52] && w->UsedLetter[53] && w->UsedLetter[54]);

    // A clock started again afterwards stops without a second game over.
    w->StaticText3()->setText(QStringLiteral("after"));
    w->cWoodButton1()->Caption = QStringLiteral("after");
    w->Timer1()->setMode(timermode::Repeating);
    w->ShowTime();
    EXPECT_EQ(w->Timer1()->Mode(), timermode::Off);
    EXPECT_EQ(w->StaticText3()->text(), QStringLiteral("after"));
    EXPECT_EQ(w->cWoodButton1()->Caption, QStringLiteral("after"));
}

TEST_F(FlowWindow, ChangeAndDissolveTilesInsideTheCurrentWord)
{
    setKind({40}, tilekind::Change);
    setKind({41}, tilekind::Dissolve);
    selectWord({40, 41, 42});
    const QString word = w->StaticText3()->text();
    const QString indexes = w->LetterStringIndexes;
    // Different fills on the background and the board let the pixel checks tell a copied
    // background from an untouched square.
    w->myBoardBack.fill(Qt::red);
    w->myBoard.fill(Qt::blue);
    ScriptedRandomSource& random = scriptRandom();
    random.scriptRange(1, 96, {96});
    random.scriptRange(1, 100, {100});
    // At 150 a change pass and a dissolve pass both run: 96 gives square 40 a Z, and 100 dissolves
    // square 41.
    w->myTime = 150;

    w->ShowTime();

    EXPECT_EQ(w->myLetters[40]->Caption, QStringLiteral("Z"));
    EXPECT_EQ(w->myTileLetters[40], 25);
    // The changed square keeps its kind and stays selected in the word. The dissolved square
    // becomes a plain hole but stays used, and the word label, indexes and last letter are left as
    // they were.
    EXPECT_EQ(w->myLetters[40]->Type, displaystate::Selected);
    EXPECT_EQ(w->myTileTypes[40], tilekind::Change);
    EXPECT_EQ(w->myLetters[41]->Caption, marks::kHole);
    EXPECT_EQ(w->myTileTypes[41], 0);
    EXPECT_TRUE(w->UsedLetter[41]);
    EXPECT_EQ(w->StaticText3()->text(), word);
    EXPECT_EQ(w->LetterStringIndexes, indexes);
    EXPECT_EQ(w->myLastLetterIndex, 42);
    EXPECT_EQ(w->myTime, 149);
    // The vanished square shows the bare background; its neighbour is untouched.
    const QPoint hole = board::boardPos(41) + QPoint(17, 17);
    EXPECT_EQ(w->myBoard.pixelColor(hole), QColor(Qt::red));
    EXPECT_EQ(w->myBoard.pixelColor(board::boardPos(42) + QPoint(17, 17)), QColor(Qt::blue));
}

TEST_F(FlowWindow, BonusCountdown)
{
    struct Case { qint64 seconds, level, ticks, bonus; const char* firstClock; };
    // Each tick takes 10 seconds off and adds 50 times the level. 95 s takes 10 ticks, with a
    // first clock of 1:25, for 10 × 50 × 3 = 1500. 180 s takes 18 ticks for 900. 7, 0 and -4 s
    // still get one tick of 50 × level.
    const Case cases[] = {
        {95, 3, 10, 1500, "1:25"}, {180, 1, 18, 900, "2:50"}, {7, 2, 1, 100, "0:00"},
        {0, 1, 1, 50, "0:00"},     {-4, 1, 1, 50, "0:00"},    {10, 12, 1, 600, "0:00"},
    };
    Module1::UseSounds = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        loadBoard();
        testenv::sounds().clear();
        selectWord({52, 53});
        w->myTime = c.seconds;
        w->myLevel = c.level;
        w->myScore = 1000;
        w->StaticText5()->setText(QStringLiteral("1000"));
        w->Timer1()->setMode(timermode::Repeating);
        w->LevelIsOver = true;

        // Before any tick, DoLevelBonus stops the level clock, starts Timer2, disables both
        // buttons, clears the word and zeroes the bonus.
        w->DoLevelBonus();
        EXPECT_EQ(w->Timer1()->Mode(), timermode::Off);
        EXPECT_EQ(w->Timer2()->Mode(), timermode::Repeating);
        EXPECT_FALSE(w->cWoodButton1()->isEnabled());
        EXPECT_FALSE(w->cWoodButton2()->isEnabled());
        EXPECT_FALSE(w->UsedLetter[52] || w->UsedLetter[53]);
        EXPECT_EQ(w->myLevelBonus, 0);

        qint64 ticks = 0;
        QStringList clocks, scores;
        // The cap of 100 ends the loop if the countdown never turns Timer2 off.
        while (w->Timer2()->Mode() == timermode::Repeating && ticks < 100) {
            w->Timer2()->fire();
            ++ticks;
            clocks.append(w->StaticText4()->text());
            scores.append(w->StaticText5()->text());
            // After each tick the label shows the bonus so far.
            EXPECT_EQ(w->StaticText3()->text(), QStringLiteral("Level Bonus: %1").arg(ticks * 50 * c.level));
        }
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_EQ(clocks.first(), QString::fromLatin1(c.firstClock));
        EXPECT_EQ(clocks.last(), QStringLiteral("0:00"));
        EXPECT_EQ(w->myTime, 0);
        EXPECT_EQ(w->myLevelBonus, c.bonus);
        EXPECT_EQ(w->myScore, 1000 + c.bonus);
        // The score label changes once, after the last tick.
        EXPECT_EQ(scores.count(QStringLiteral("1000")), ticks - 1);
        EXPECT_EQ(scores.last(), QString::number(1000 + c.bonus));
        EXPECT_EQ(w->cWoodButton1()->Caption, QStringLiteral("Next"));
        EXPECT_TRUE(w->cWoodButton1()->isEnabled());
        EXPECT_FALSE(w->cWoodButton2()->isEnabled());
        // One fanfare when the countdown starts, then one click for each tick.
        EXPECT_EQ(testenv::sounds(), QStringList{QStringLiteral("fanfare2")} + QStringList(c.ticks, QStringLiteral("clickfast")));
    }
}

TEST_F(FlowWindow, NextLevelStartsTheFollowingLevel)
{
    // Twelve words with the scroll bar forced on give NextLevel a list, a policy and a scroll
    // position to reset.
    ListBox& list = *w->ListBox1();
    for (int i = 0; i < 12; ++i)
        list.addItem(QStringLiteral("WORD%1").arg(i));
    list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list.show();
    w->LevelIsOver = true;
    w->myLevel = 4;
    w->myLevelScore = 500;
    w->Timer1()->setMode(timermode::Off);
    w->cWoodButton2()->setEnabled(false);
    w->Slider1()->setValue(0);

    w->NextLevel();

    EXPECT_FALSE(w->LevelIsOver);
    EXPECT_EQ(w->myLevel, 5);
    EXPECT_EQ(w->myLevelScore, 0);
    EXPECT_EQ(w->Slider1()->value(), 0);
    EXPECT_EQ(w->Timer1()->Mode(), timermode::Repeating);
    EXPECT_EQ(list.count(), 0);
    EXPECT_TRUE(list.isHidden());
    EXPECT_EQ(list.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(list.verticalScrollBar()->value(), 0);
    EXPECT_TRUE(w->cWoodButton2()->isEnabled());
}

TEST_F(FlowWindow, LevelWonWhilePausedStartsTheNextLevelUnpaused)
{
    // A level won while paused still restarts the clock, and the pause mark is cleared.
    w->mnuPause()->setChecked(true);
    w->LevelIsOver = true;
    w->NextLevel();
    EXPECT_FALSE(w->mnuPause()->isChecked());
    EXPECT_EQ(w->Timer1()->Mode(), timermode::Repeating);
}

TEST_F(FlowWindow, SpecialTilesAfterAWord)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, qint64>> kinds;
        QList<qint64> letterDraws, timeDraws;
        qint64 timeBefore, timeAfter;
        std::vector<std::tuple<int, QString, qint64>> after;   // square, caption, kind
        QStringList sounds;
    };
    const QString squeak = QStringLiteral("cartoonsqueak");
    const QString split = QStringLiteral("cartoonsplit");
    // One-use squares become plain holes with a split. Use-change squares keep their kind and take
    // a drawn letter, with draws made in square order, so 1 goes to 52 and 63 to 54. Time tiles
    // keep their letter, adding 3 for a draw of 1 and taking 5 for 2 to 4. Squares outside the
    // word draw nothing and are untouched.
    const Case cases[] = {
        {"plain word", {}, {}, {}, 100, 100,
         {{52, "Q", tilekind::Plain}, {53, "U", tilekind::Plain}, {54, "I", tilekind::Plain}}, {}},
        {"one-use", {{53, tilekind::OneUse}}, {}, {}, 100, 100, {{53, marks::kHole, tilekind::Plain}}, {split}},
        {"use-change", {{53, tilekind::UseChange}}, {96}, {}, 100, 100, {{53, "Z", tilekind::UseChange}}, {squeak}},
        {"two use-change, in square order", {{52, tilekind::UseChange}, {54, tilekind::UseChange}}, {1, 63}, {}, 100, 100,
         {{52, "A", tilekind::UseChange}, {54, "Q", tilekind::UseChange}}, {squeak, squeak}},
        {"time bonus", {{53, tilekind::Time}}, {}, {1}, 100, 103, {{53, "U", tilekind::Time}}, {}},
        {"time penalty 2", {{53, tilekind::Time}}, {}, {2}, 100, 95, {}, {}},
        {"time penalty 4", {{53, tilekind::Time}}, {}, {4}, 100, 95, {}, {}},
        {"two time tiles", {{52, tilekind::Time}, {54, tilekind::Time}}, {}, {1, 4}, 100, 98, {}, {}},
        {"bonus at zero", {{53, tilekind::Time}}, {}, {1}, 0, 3, {}, {}},
        {"one-use beside a time tile", {{52, tilekind::OneUse}, {53, tilekind::Time}}, {}, {3}, 60, 55,
         {{52, marks::kHole, tilekind::Plain}, {53, "U", tilekind::Time}}, {split}},
        {"special tiles outside the word", {{62, tilekind::OneUse}, {63, tilekind::Time}}, {}, {}, 100, 100,
         {{62, "K", tilekind::OneUse}}, {}},
    };
    // Every case runs with sounds on and off; only the heard list may differ.
    for (bool sounds : {true, false}) {
        Module1::UseSounds = sounds;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (sounds ? "" : ", sounds off"));
            loadBoard();
            testenv::sounds().clear();
            for (const auto& [s, kind] : c.kinds)
                w->myTileTypes[s] = kind;
            selectWord({52, 53, 54});
            ScriptedRandomSource& random = scriptRandom();
            random.scriptRange(1, 96, c.letterDraws);
            random.scriptRange(1, 4, c.timeDraws);
            w->myTime = c.timeBefore;

            w->Check4UseOnceTiles();

            // Every scripted draw is used and no other draw is made.
            EXPECT_EQ(random.calls().size(), c.letterDraws.size() + c.timeDraws.size());
            EXPECT_EQ(w->myTime, c.timeAfter);
            // The clock label follows the new time, formatted as clockText formats it, so 98 shows
            // 1:38.
            EXPECT_EQ(w->StaticText4()->text(), gameclock::clockText(c.timeAfter));
            for (const auto& [s, caption, kind] : c.after) {
                EXPECT_EQ(w->myLetters[s]->Caption, caption) << s;
                EXPECT_EQ(w->myTileTypes[s], kind) << s;
                if (kind == tilekind::UseChange) {
                    EXPECT_EQ(w->myTileLetters[s], tiles::letterIndex(w->myLetters[s]->Caption)) << s;
                    EXPECT_EQ(w->myLetters[s]->Type, displaystate::Normal) << s;
                }
            }
            EXPECT_EQ(testenv::sounds(), sounds ? c.sounds : QStringList());
            // The word stays marked used after the tile effects.
            EXPECT_TRUE(w->UsedLetter[52] && w->UsedLetter[53] && w->UsedLetter[54]);
        }
    }
}

TEST_F(FlowWindow, UsedUpTileShowsTheBackground)
{
    setKind({53}, tilekind::OneUse);
    selectWord({52, 53, 54});
    w->myBoardBack.fill(Qt::red);
    w->myBoard.fill(Qt::blue);
    w->Check4UseOnceTiles();
    // The top-left and bottom-right pixels of the 35-pixel square both come from the red
    // background, while square 54's first pixel stays blue.
    EXPECT_EQ(w->myBoard.pixelColor(board::boardPos(53) + QPoint(1, 1)), QColor(Qt::red));
    EXPECT_EQ(w->myBoard.pixelColor(board::boardPos(53) + QPoint(34, 34)), QColor(Qt::red));
    EXPECT_EQ(w->myBoard.pixelColor(board::boardPos(54) + QPoint(0, 0)), QColor(Qt::blue));
}

// The end of a level and the end of the game cover the whole playable area, holes included, with
// blank plain tiles.
TEST_F(FlowWindow, LevelAndGameEndShowBlankTiles)
{
    const QImage* tile = Assets::tile2();
    if (!tile)
        GTEST_SKIP() << "no tile2 picture in the package";
    // The expected square is the plain tile drawn over the same blue the board is filled with, so
    // any transparent part shows blue in both.
    QImage expected(35, 35, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::blue);
    QPainter(&expected).drawImage(0, 0, *tile);

    for (bool gameOver : {false, true}) {
        SCOPED_TRACE(gameOver ? "game over" : "level over");
        loadBoard();
        // Punching a hole at 41 checks that holes are covered as well.
        w->myLetters[41]->Caption = marks::kHole;
        w->myBoard.fill(Qt::blue);
        if (gameOver) {
            // A single tick at 0 ends the game.
            w->myTime = 0;
            w->ShowTime();
        } else {
            w->DoLevelBonus();
        }
        // The top-left corner, the punched hole and the bottom-right corner of the playable area.
        for (int s : {14, 41, 131})
            EXPECT_EQ(w->myBoard.copy(QRect(board::boardPos(s), QSize(35, 35))), expected) << s;
    }
}
