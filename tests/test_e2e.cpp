// The whole road, as a player takes it: start, choose Game A, play a word, cancel one, pause and
// resume, run out of time, return to the welcome screen and quit. And the spelling road: make a
// spelling list in its editor and play a level of the "Spelling List" style with it.
#include "app/Application.h"
#include "app/Controls.h"
#include "app/Entry.h"
#include "app/GameTimer.h"
#include "app/MenuBar1.h"
#include "app/Module1.h"
#include "game/cWoodButton.h"
#include "game/frmGame.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestEnv.h"
#include "windows/frmMain.h"
#include "wordlists/frmSpellingList.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A dictionary word that can be traced on the board: adjacent squares, each used once, no holes or
// wild tiles. Returns its squares, or nothing.
QList<int> findTraceableWord(const frmGame& game)
{
    QSet<QString> words, prefixes;
    for (const QString& w : Module1::Words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (w.size() < 3 || w.size() > 6)
            continue;
        words.insert(w.toUpper());
        for (int n = 1; n < w.size(); ++n)
            prefixes.insert(w.left(n).toUpper());
    }
    QList<int> path;
    std::function<bool(const QString&)> grow = [&](const QString& text) {
        if (text.size() >= 3 && words.contains(text))
            return true;
        if (text.size() >= 6 || !prefixes.contains(text))
            return false;
        for (int next : board::neighbours(path.back())) {
            const QString caption = game.myLetters[next]->Caption;
            if (!board::isPlayable(next) || path.contains(next) || caption == marks::kHole
                || caption == marks::kWild)
                continue;
            path.append(next);
            if (grow(text + caption))
                return true;
            path.removeLast();
        }
        return false;
    };
    for (int start = board::kFirstPlayable; start <= board::kLastPlayable; ++start) {
        const QString caption = game.myLetters[start]->Caption;
        if (!board::isPlayable(start) || caption == marks::kHole || caption == marks::kWild)
            continue;
        path = {start};
        if (grow(caption))
            return path;
    }
    return {};
}

// Squares that spell `word` (ignoring case) on the board: adjacent, each used once. Empty when the
// word cannot be traced.
QList<int> findWordPath(const frmGame& game, const QString& word)
{
    QList<int> path;
    std::function<bool(int)> grow = [&](int matched) {
        if (matched == word.size())
            return true;
        auto fits = [&](int square) {
            return board::isPlayable(square) && !path.contains(square)
                && game.myLetters[square]->Caption.compare(word.at(matched), Qt::CaseInsensitive) == 0;
        };
        for (int next : board::neighbours(path.back())) {
            if (!fits(next))
                continue;
            path.append(next);
            if (grow(matched + 1))
                return true;
            path.removeLast();
        }
        return false;
    };
    for (int start = board::kFirstPlayable; start <= board::kLastPlayable; ++start) {
        if (!board::isPlayable(start) || game.myLetters[start]->Caption.compare(word.left(1), Qt::CaseInsensitive) != 0)
            continue;
        path = {start};
        if (grow(1))
            return path;
    }
    return {};
}

void clickSquare(frmGame& game, int square)
{
    QTest::mouseClick(game.content(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(board::squareLeft(square) + 17, board::squareTop(square) + 17));
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST(EndToEnd, PlayAGameOfGameAFromStartToQuit)
{
    Module1::ResetGlobals();
    entry::start(App());
    settle();

    // 1. The welcome window opens.
    frmMain* welcome = SharedInstance<frmMain>::existing();
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->isVisible());
    EXPECT_TRUE(QApplication::quitOnLastWindowClosed());

    // 2. Choose "Game A", then "Play Game".
    welcome->BevelButton5()->menu()->actions().at(0)->trigger();
    EXPECT_EQ(Module1::myGameStyle, gamestyle::GameA);
    QTest::mouseClick(welcome->BevelButton1(), Qt::LeftButton);
    settle();
    EXPECT_EQ(SharedInstance<frmMain>::existing(), nullptr);
    frmGame* game = SharedInstance<frmGame>::existing();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isVisible());
    EXPECT_EQ(game->StaticText1()->text(), QStringLiteral("Level 1"));

    // 3. Trace a real word and submit it with Return.
    const QList<int> squares = findTraceableWord(*game);
    ASSERT_FALSE(squares.isEmpty()) << "no dictionary word on the board";
    for (int square : squares)
        clickSquare(*game, square);
    QString traced;
    for (int square : squares)
        traced += game->myLetters[square]->Caption;
    EXPECT_EQ(game->StaticText3()->text(), traced);
    const qint64 points = game->ScoreWord();
    EXPECT_GT(points, 0);
    QTest::keyClick(game, Qt::Key_Return);
    EXPECT_EQ(game->myScore, points);
    EXPECT_EQ(game->StaticText5()->text(), QString::number(points));
    ASSERT_EQ(game->ListBox1()->count(), 1);
    EXPECT_EQ(game->ListBox1()->item(0)->text(), traced);

    // 4. Cancel a word with Escape.
    clickSquare(*game, squares.first());
    EXPECT_FALSE(game->LetterStringIndexes.isEmpty());
    QTest::keyClick(game, Qt::Key_Escape);
    EXPECT_TRUE(game->LetterStringIndexes.isEmpty());
    EXPECT_EQ(game->StaticText3()->text(), QString());

    // 5. Pause and resume through the menu.
    QAction* pause = menuBar1().item(QStringLiteral("mnuPause"));
    pause->trigger();
    EXPECT_TRUE(pause->isChecked());
    EXPECT_EQ(game->Timer1()->Mode(), timermode::Off);
    clickSquare(*game, squares.first());
    EXPECT_TRUE(game->LetterStringIndexes.isEmpty()) << "the board ignores clicks while paused";
    pause->trigger();
    EXPECT_FALSE(pause->isChecked());
    EXPECT_EQ(game->Timer1()->Mode(), timermode::Repeating);

    // Sound effects off for the rest of the game, as a player may choose.
    EXPECT_TRUE(testenv::sounds().contains(QStringLiteral("blip")));
    menuBar1().item(QStringLiteral("mnuSounds"))->trigger();
    EXPECT_FALSE(Module1::UseSounds);

    // 6. Let the clock run out.
    for (int tick = 0; tick < 1000 && !game->GameIsOver; ++tick)
        game->Timer1()->fire();
    ASSERT_TRUE(game->GameIsOver);

    // 7. "Game Over" and "Done", then back to the welcome window.
    EXPECT_EQ(game->StaticText3()->text(), QStringLiteral("Game Over"));
    EXPECT_EQ(game->cWoodButton1()->Caption, QStringLiteral("Done"));
    const QPoint place(game->Left(), game->Top());
    QTest::keyClick(game, Qt::Key_Return);
    welcome = SharedInstance<frmMain>::existing();
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->isVisible());
    EXPECT_EQ(QPoint(welcome->Left(), welcome->Top()), place);
    EXPECT_EQ(game->Timer3()->Mode(), timermode::Single);
    game->Timer3()->fire();
    settle();
    EXPECT_EQ(SharedInstance<frmGame>::existing(), nullptr);

    // 8. Quit: the last window closes, and quitting saves the two sound switches.
    menuBar1().item(QStringLiteral("FileQuit"))->trigger();
    settle();
    EXPECT_EQ(SharedInstance<frmMain>::existing(), nullptr);
    App().Event_Close();   // what the application's quit runs once its last window has closed

    // 9. The preferences file holds exactly the two switches.
    EXPECT_EQ(testenv::readFile(Module1::DataFile(QStringLiteral("Quillmere.ini"))),
              QByteArray("[Options]\rUseSounds=0\rUseMusic=1\r"));
}

TEST(EndToEnd, MakeASpellingListAndPlayALevelWithIt)
{
    Module1::ResetGlobals();
    entry::start(App());
    settle();
    frmMain* welcome = SharedInstance<frmMain>::existing();
    ASSERT_NE(welcome, nullptr);

    // 1. "Create Spelling List": type three words, try one twice, close the editor.
    bool edited = false;
    testenv::onDialog([&edited](QDialog& dialog) {
        auto* editor = qobject_cast<frmSpellingList*>(&dialog);
        EXPECT_NE(editor, nullptr);
        if (!editor)
            return 0;
        editor->show();   // as running it modally does
        QLineEdit* field = editor->EditField1();
        field->setFocus();
        // Add Word leaves the word selected, so typing the next one replaces it.
        for (const char* typed : {"  Tea ", "eat", "ATE", "eat"}) {
            QTest::keyClicks(field, QString::fromLatin1(typed));
            QTest::keyClick(field, Qt::Key_Return);
        }
        EXPECT_EQ(editor->rows(), QStringList({"tea", "eat", "ate"}));
        editor->PushButton3()->click();
        edited = true;
        return 1;
    });
    menuBar1().item(QStringLiteral("mnuSpellingList"))->trigger();
    settle();
    ASSERT_TRUE(edited);
    EXPECT_EQ(testenv::dialogsRun(), QStringList({"frmSpellingList"}));
    ASSERT_EQ(testenv::messages().size(), 1);
    EXPECT_EQ(testenv::messages().first().message, QStringLiteral("eat is already in the added word list."));
    EXPECT_EQ(SharedInstance<frmSpellingList>::existing(), nullptr);
    EXPECT_EQ(testenv::readFile(Module1::DataFile(QStringLiteral("SpellingList.txt"))), QByteArray("tea,eat,ate,"));
    EXPECT_EQ(testenv::readFile(Module1::DataFile(QStringLiteral("Spelling.ini"))), QByteArray("180,0,"));
    EXPECT_EQ(Module1::SpellingList, QStringList({"tea", "eat", "ate"}));

    // 2. Choose "Spelling List" and play.
    welcome->BevelButton5()->menu()->actions().at(2)->trigger();
    ASSERT_EQ(Module1::myGameStyle, gamestyle::SpellingList);
    QTest::mouseClick(welcome->BevelButton1(), Qt::LeftButton);
    settle();
    frmGame* game = SharedInstance<frmGame>::existing();
    ASSERT_NE(game, nullptr);
    ASSERT_GT(game->myLevelRequirement, 0);

    // 3. Trace list words until the level's requirement is met.
    QStringList played;
    for (const QString& word : Module1::SpellingList) {
        if (game->LevelIsOver)
            break;
        const QList<int> squares = findWordPath(*game, word);
        if (squares.isEmpty())
            continue;
        for (int square : squares)
            clickSquare(*game, square);
        QTest::keyClick(game, Qt::Key_Return);
        played.append(word);
        EXPECT_EQ(game->ListBox1()->count(), played.size()) << word.toStdString() << " was not accepted";
    }
    EXPECT_TRUE(game->LevelIsOver) << "played " << played.join(QLatin1Char(' ')).toStdString() << " of a requirement of "
                                   << game->myLevelRequirement;
    EXPECT_EQ(game->myLevelScore, game->myLevelRequirement);
    EXPECT_EQ(game->StaticText5()->text(), QString::number(game->myScore));

    game->closeByProgram();
    settle();
}

TEST(EndToEnd, PlayASpellingListLevel)
{
    Module1::ResetGlobals();
    const QStringList list{"cat", "dog", "bird"};
    testenv::writeFile(testenv::dataFolder() + QStringLiteral("/SpellingList.txt"), "cat,dog,bird,");
    entry::start(App());
    settle();
    ASSERT_EQ(Module1::SpellingList, list);

    // 1. Choose "Spelling List" and play: the board is built behind the strip, which is gone again.
    frmMain* welcome = SharedInstance<frmMain>::existing();
    ASSERT_NE(welcome, nullptr);
    welcome->BevelButton5()->menu()->actions().at(2)->trigger();
    QTest::mouseClick(welcome->BevelButton1(), Qt::LeftButton);
    settle();
    frmGame* game = SharedInstance<frmGame>::existing();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isVisible());
    EXPECT_EQ(game->StaticText1()->text(), QStringLiteral("Level 1"));
    EXPECT_TRUE(testenv::messages().isEmpty());
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_TRUE(!w->isVisible() || qobject_cast<QuillWindow*>(w)) << w->metaObject()->className();
    ASSERT_GE(game->myLevelRequirement, 1);
    ASSERT_LE(game->myLevelRequirement, 3);

    // 2. Trace the list words that lie on the board and submit each, until the level is complete.
    for (const QString& word : list) {
        const QList<int> squares = findWordPath(*game, word);
        if (squares.isEmpty())
            continue;
        for (int square : squares)
            clickSquare(*game, square);
        EXPECT_EQ(game->StaticText3()->text(), word.toUpper());
        const qint64 before = game->myLevelScore;
        QTest::keyClick(game, Qt::Key_Return);
        EXPECT_EQ(game->myLevelScore, before + 1) << word.toStdString();
        EXPECT_EQ(game->ListBox1()->item(game->ListBox1()->count() - 1)->text(), word.toUpper());
        if (game->LevelIsOver)
            break;
    }
    ASSERT_TRUE(game->LevelIsOver) << "the level asked for words the board does not hold";
    EXPECT_EQ(game->myLevelScore, game->myLevelRequirement);
    EXPECT_GT(game->myScore, 0);

    // 3. The bonus countdown, then "Next" builds the second level's board.
    for (int tick = 0; tick < 100 && game->cWoodButton1()->Caption != QStringLiteral("Next"); ++tick)
        game->Timer2()->fire();
    ASSERT_EQ(game->cWoodButton1()->Caption, QStringLiteral("Next"));
    QTest::keyClick(game, Qt::Key_Return);
    EXPECT_EQ(game->StaticText1()->text(), QStringLiteral("Level 2"));
    EXPECT_FALSE(game->LevelIsOver);
    EXPECT_GE(game->myLevelRequirement, 1);
    EXPECT_EQ(game->Timer1()->Mode(), timermode::Repeating);

    game->closeByProgram();
    settle();
}
