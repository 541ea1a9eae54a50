// The game window's menu commands, run by item name as the menu bar runs them, and the background
// music that both windows ask for.
#include "tests/FlowFixture.h"
#include "tests/support/QtPrinters.h"

#include <functional>

namespace {
// The one confirmation shown: the question icon, "Return to Game" as the way back.
void expectOneQuestion(const char* message, const char* action)
{
    // ASSERT rather than EXPECT, so first() below is never read from an empty list when no
    // question, or more than one, was shown.
    ASSERT_EQ(testenv::messages().size(), 1);
    const MessageSpec& asked = testenv::messages().first();
    EXPECT_EQ(asked.message, QString::fromLatin1(message));
    EXPECT_EQ(asked.icon, 3);
    EXPECT_EQ(asked.actionText, QString::fromLatin1(action));
    EXPECT_EQ(asked.cancelText, QStringLiteral("Return to Game"));
    EXPECT_TRUE(asked.alternateText.isEmpty());
}
} // namespace

// The same state goes through two passes. The first run of mnuPause pauses and the second resumes.
// Each pass checks that only the timer and the pause mark follow the command, that hint and
// selectable marks drop to Normal, and that the selected word, time, clock text, indexes and label
// stay as they were.
TEST_F(FlowWindow, PauseAndResume)
{
    selectWord({14, 15});
    w->myLetters[16]->Type = displaystate::Hint;
    w->myLetters[30]->Type = displaystate::Selectable;
    w->myTime = 97;
    w->StaticText4()->setText(QStringLiteral("1:38"));
    // Starting the clock lets the pause pass see it switched Off and the resume pass see it come
    // back as Repeating.
    w->Timer1()->setMode(timermode::Repeating);
    const QString indexes = w->LetterStringIndexes;

    for (bool pausing : {true, false}) {
        SCOPED_TRACE(pausing ? "pause" : "resume");
        // runMenuCommand gives true for this item, while the asking and switch commands below give
        // false.
        EXPECT_TRUE(w->runMenuCommand(QStringLiteral("mnuPause")));
        EXPECT_EQ(paused(), pausing);
        EXPECT_EQ(w->Timer1()->Mode(), pausing ? timermode::Off : timermode::Repeating);
        EXPECT_EQ(w->myLetters[14]->Type, displaystate::Selected);
        EXPECT_EQ(w->myLetters[15]->Type, displaystate::Selected);
        EXPECT_EQ(w->myLetters[16]->Type, displaystate::Normal);
        EXPECT_EQ(w->myLetters[30]->Type, displaystate::Normal);
        EXPECT_EQ(w->myTime, 97);
        EXPECT_EQ(w->StaticText4()->text(), QStringLiteral("1:38"));
        EXPECT_EQ(w->LetterStringIndexes, indexes);
        // ZO is the word label that selectWord built from squares 14 and 15.
        EXPECT_EQ(w->StaticText3()->text(), QStringLiteral("ZO"));
    }
}

// After the game and between levels there is no clock to stop or restart.
TEST_F(FlowWindow, PauseDoesNothingAfterTheGameOrBetweenLevels)
{
    // Each state is tried with the pause mark off and on. The mark must come out as it went in,
    // neither timer may change, and the hint mark on square 16 stays.
    struct Case { const char* name; bool gameOver, levelOver; int bonusTimer; };
    const Case cases[] = {
        {"game over", true, false, timermode::Off},
        {"bonus countdown", false, true, timermode::Repeating},
        {"waiting for Next", false, true, timermode::Off},
    };
    for (const Case& c : cases) {
        for (bool markBefore : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (markBefore ? ", marked" : ""));
            w->GameIsOver = c.gameOver;
            w->LevelIsOver = c.levelOver;
            w->Timer1()->setMode(timermode::Off);
            // Only the bonus countdown case has Timer2 running, so pause must leave a running
            // countdown running.
            w->Timer2()->setMode(c.bonusTimer);
            w->mnuPause()->setChecked(markBefore);
            w->myLetters[16]->Type = displaystate::Hint;

            EXPECT_TRUE(w->runMenuCommand(QStringLiteral("mnuPause")));
            EXPECT_EQ(paused(), markBefore);
            EXPECT_EQ(w->Timer1()->Mode(), timermode::Off);
            EXPECT_EQ(w->Timer2()->Mode(), c.bonusTimer);
            EXPECT_EQ(w->myLetters[16]->Type, displaystate::Hint);
        }
    }
}

TEST_F(FlowWindow, NewGameAsksFirst)
{
    // Closed is handled like Cancel: level, score and the pause mark stay, and the running clock
    // is not stopped by asking.
    for (DialogButton answer : {DialogButton::Action, DialogButton::Cancel, DialogButton::Closed}) {
        SCOPED_TRACE(int(answer));
        testenv::messages().clear();
        testenv::answerMessages(answer);
        w->myLevel = 5;
        w->myScore = 700;
        w->mnuPause()->setChecked(true);
        w->Timer1()->setMode(timermode::Repeating);

        // The command gives false whatever the answer, so its effect is read from the fields
        // afterwards.
        EXPECT_FALSE(w->runMenuCommand(QStringLiteral("mnuNewGame")));

        expectOneQuestion("Quit playing and start a new game?", "Start New Game");
        // Only the action button starts a new game, which puts the level back to 1, the score to 0
        // and clears the pause mark.
        const bool started = answer == DialogButton::Action;
        EXPECT_EQ(w->myLevel, started ? 1 : 5);
        EXPECT_EQ(w->myScore, started ? 0 : 700);
        EXPECT_EQ(paused(), !started);
        if (!started) {
            EXPECT_EQ(w->Timer1()->Mode(), timermode::Repeating);   // the question stops nothing
        }
    }
}

TEST_F(FlowWindow, ReturnToWelcomeScreenAsksFirst)
{
    // Once Action runs, frmGame has no instance left, so no answer follows it in the list.
    for (DialogButton answer : {DialogButton::Cancel, DialogButton::Closed, DialogButton::Action}) {
        SCOPED_TRACE(int(answer));
        testenv::messages().clear();
        testenv::answerMessages(answer);

        EXPECT_FALSE(w->runMenuCommand(QStringLiteral("mnuMainForm")));

        expectOneQuestion("Quit playing and go to the Welcome Screen?", "Welcome Screen");
        if (answer == DialogButton::Action) {
            frmMain* welcome = SharedInstance<frmMain>::existing();
            ASSERT_NE(welcome, nullptr);
            EXPECT_TRUE(welcome->isVisible());
            EXPECT_EQ(SharedInstance<frmGame>::existing(), nullptr);
        } else {
            EXPECT_EQ(SharedInstance<frmMain>::existing(), nullptr);
            EXPECT_EQ(SharedInstance<frmGame>::existing(), w);
        }
    }
}

TEST_F(FlowWindow, SoundAndMusicSwitches)
{
    // Each pair names a menu item and the module flag it flips. The flag is forced true first, so
    // two runs show it off and then back on.
    const std::pair<const char*, bool*> switches[] = {
        {"mnuSounds", &Module1::UseSounds},
        {"mnuBackMusic", &Module1::UseBackMusic},
    };
    for (const auto& [item, value] : switches) {
        *value = true;
        EXPECT_FALSE(w->runMenuCommand(QString::fromLatin1(item)));
        EXPECT_FALSE(*value) << item;
        EXPECT_FALSE(w->runMenuCommand(QString::fromLatin1(item)));
        EXPECT_TRUE(*value) << item;
    }
}

// The music each caller asks for: the welcome window its own third track, the game window a track
// drawn from the three; the Background Music command starts that track when it turns the switch on
// and stops what plays when it turns it off. Tracks come from the built package.
TEST_F(FlowWindow, MusicEachCallerAsksFor)
{
    // The welcome window is fetched with get() so that its open handler and its own menu can be
    // driven beside the game window.
    frmMain* welcome = SharedInstance<frmMain>::get();
    const std::function<void()> openWelcome = [welcome] { welcome->Event_Open(); };
    const std::function<void()> musicTimer = [this] { w->Timer5_Action(); };
    const std::function<void()> nextLevel = [this] { w->NextLevel(); };
    const std::function<void()> welcomeMenu = [welcome] { welcome->runMenuCommand(QStringLiteral("mnuBackMusic")); };
    const std::function<void()> gameMenu = [this] { w->runMenuCommand(QStringLiteral("mnuBackMusic")); };
    struct Case {
        const char* name;
        std::function<void()> call;
        bool musicOn;            // the switch before
        bool playing;            // a track already held
        QList<qint64> draws;     // scripted answers of r.InRange(1, 3)
        QStringList requests;
    };
    // For example, MusicTimer with a track held stops it and then plays Wordone.mp3 for the draw
    // of 1, while NextLevel's draw of 2 picks Wordtwo.mp3. The welcome window never draws and asks
    // for Wordthree.mp3. A switch that is off makes no request and no draw.
    const Case cases[] = {
        {"WelcomeOpens", openWelcome, true, false, {}, {"play Wordthree.mp3"}},
        {"WelcomeOpensSilent", openWelcome, false, false, {}, {}},
        {"MusicTimer", musicTimer, true, true, {1}, {"stop", "play Wordone.mp3"}},
        {"MusicTimerSilent", musicTimer, false, true, {}, {}},
        {"NextLevel", nextLevel, true, false, {2}, {"play Wordtwo.mp3"}},
        {"NextLevelSilent", nextLevel, false, false, {}, {}},
        {"WelcomeMenuOn", welcomeMenu, false, false, {}, {"play Wordthree.mp3"}},
        {"WelcomeMenuOff", welcomeMenu, true, true, {}, {"stop"}},
        {"GameMenuOn", gameMenu, false, false, {3}, {"play Wordthree.mp3"}},
        {"GameMenuOff", gameMenu, true, true, {}, {"stop"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandomSource& random = scriptRandom();
        random.scriptRange(1, 3, c.draws);
        // myMusic holds the full GetMusicFile path when a track is meant to be held, and is empty
        // otherwise.
        Module1::myMusic = c.playing ? Module1::GetMusicFile(QStringLiteral("Wordone.mp3")) : QString();
        Module1::UseBackMusic = c.musicOn;
        testenv::music().clear();
        c.call();
        EXPECT_EQ(testenv::music(), c.requests);
        // The number of 1..3 draws must match the scripted answers, so any draw by a silent case
        // or by the welcome window fails here.
        EXPECT_EQ(countCalls(random, 1, 3), c.draws.size());
    }
}

TEST_F(FlowWindow, HelpPreferencesAndAbout)
{
    // Preferences and About each run one dialog, recorded by class name. Help runs none, and the
    // game window survives all three.
    EXPECT_FALSE(w->runMenuCommand(QStringLiteral("mnuPrefs")));
    EXPECT_FALSE(w->runMenuCommand(QStringLiteral("mnuAbout")));
    EXPECT_FALSE(w->runMenuCommand(QStringLiteral("mnuShowHelp")));
    EXPECT_EQ(testenv::dialogsRun(), (QStringList{QStringLiteral("frmPrefs"), QStringLiteral("frmAbout")}));
    EXPECT_EQ(SharedInstance<frmGame>::existing(), w);
}

TEST_F(FlowWindow, ExitClosesTheGameWithoutAnything)
{
    w->myScore = 99999;
    // Exit asks nothing even with a score on the board: no message, no dialog, and the frmGame
    // instance is gone at once.
    EXPECT_FALSE(w->runMenuCommand(QStringLiteral("FileQuit")));
    EXPECT_EQ(SharedInstance<frmGame>::existing(), nullptr);
    EXPECT_TRUE(testenv::messages().isEmpty());
    EXPECT_TRUE(testenv::dialogsRun().isEmpty());
}
