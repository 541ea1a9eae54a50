// The spelling-list board set-up: candidate boards dealt and searched until one holds every word or
// time is up, behind the progress strip; the best board shown; the level's requirement and time; and
// the endings when nothing can be placed.
#include "app/GameTimer.h"
#include "app/Module1.h"
#include "boards/LetterPool.h"
#include "boards/SpellingBoard.h"
#include "boards/SpellingLevel.h"
#include "boards/frmProgress.h"
#include "game/SpellingRequirement.h"
#include "game/cWoodButton.h"
#include "game/frmGame.h"
#include "tests/BoardsTestSupport.h"
#include "tests/support/TestEnv.h"
#include "windows/WelcomeRules.h"
#include "windows/frmMain.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QCloseEvent>
#include <QSlider>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace boardtest;

namespace {

// A board from ten rows of ten captions, one character each; the ring is holes.
spelling::Captions boardFrom(std::initializer_list<const char*> rows)
{
    spelling::Captions c;
    for (int k = 1; k <= board::kSquares; ++k)
        c[k] = marks::kHole;
    int row = 1;
    for (const char* text : rows) {
        const QString line = QString::fromUtf8(text);
        for (int col = 1; col <= 10 && col <= line.size(); ++col)
            c[board::square(row, col)] = line.mid(col - 1, 1);
        ++row;
    }
    return c;
}

QList<frmProgress*> visibleStrips()
{
    QList<frmProgress*> strips;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* strip = qobject_cast<frmProgress*>(w); strip && strip->isVisible())
            strips.append(strip);
    return strips;
}

class SpellingSetup : public ::testing::Test {
protected:
    void SetUp() override
    {
        Module1::r = std::make_unique<StdRandomSource>(7);
        g = SharedInstance<frmGame>::get();
        Module1::myGameStyle = gamestyle::SpellingList;
        Module1::SpellingLevelTime = 180;
        Module1::UseSounds = true;
        g->myLevel = 1;
        testenv::messages().clear();
    }
    void TearDown() override
    {
        if (frmProgress* strip = SharedInstance<frmProgress>::existing())
            strip->close();
        g->closeByProgram();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The list, its letter pool and the dictionary Play Game would build from it.
    void useList(const QStringList& list)
    {
        Module1::SpellingList = list;
        g->ratioLetters = QStringList{QString()} + letterpool::entries(2, list);
        Module1::Words = welcome::spellingDictionary(list);
    }

    ScriptedRandomSource& scriptRandom()
    {
        auto source = std::make_unique<ScriptedRandomSource>();
        ScriptedRandomSource& ref = *source;
        Module1::r = std::move(source);
        return ref;
    }

    // The tick counter gives these readings in turn (the start, then two after every board), then
    // counts on by one. Every reading also notes what the strip showed at that moment.
    void scriptTicks(QList<qint64> readings)
    {
        services().ticks = [this, readings, last = qint64(0)]() mutable {
            noteStrip();
            last = readings.isEmpty() ? last + 1 : readings.takeFirst();
            return last;
        };
    }
    void noteStrip()
    {
        const QList<frmProgress*> strips = visibleStrips();
        stripsSeen.append(strips.size());
        if (strips.size() == 1) {
            strip = strips.first();
            barSeen.append(strip->ProgressBar1()->value());
        }
    }

    QString caption(int k) const { return g->myLetters.at(k)->Caption; }
    qsizetype pools(const ScriptedRandomSource& r) const
    {
        return std::count(r.calls().begin(), r.calls().end(), QPair<qint64, qint64>(1, g->ratioLetters.size() - 1));
    }
    // The game as the clock leaves it after its next tick.
    void tick() { g->Timer1()->fire(); }

    frmGame* g = nullptr;
    QList<qsizetype> stripsSeen;
    QList<qint64> barSeen;
    QPointer<frmProgress> strip;
};

} // namespace

// ---- Pure rules ----

TEST(SpellingRules, LevelTimeByLevel)
{
    struct Case { qint64 spellingTime, level, seconds; };
    const Case cases[] = {
        {180, 1, 180}, {180, 5, 180}, {180, 6, 170}, {180, 7, 160}, {180, 20, 30}, {180, 21, 20}, {180, 40, 20},
        {60, 5, 60},   {60, 6, 50},   {60, 8, 30},   {60, 9, 20},   {300, 6, 290},
    };
    for (const Case& c : cases)
        EXPECT_EQ(spelling::levelTime(c.level, c.spellingTime), c.seconds) << c.spellingTime << " level " << c.level;
}

TEST(SpellingRules, WhenGenerationEnds)
{
    struct Case { bool allFound; qint64 best, elapsed, longest; bool ends; };
    const Case cases[] = {
        {true, 0, 0, 3, true},      // every word on the first board
        {false, 0, 180, 3, false},  // the limit is more than 180 ticks
        {false, 0, 181, 3, true},
        {false, -1, 181, 3, false}, // no board with a word yet: the limit waits
        {false, -1, 600, 3, false},
        {false, -1, 601, 3, true},  // but not for ever
        {false, -1, 0, 0, true},    // nothing to place at all
    };
    for (const Case& c : cases)
        EXPECT_EQ(spelling::generationEnds(c.allFound, c.best, c.elapsed, c.longest), c.ends)
            << c.allFound << " " << c.best << " " << c.elapsed << " " << c.longest;
    EXPECT_EQ(spelling::progressValue(0), 0);
    EXPECT_EQ(spelling::progressValue(180), 180);
    EXPECT_EQ(spelling::progressValue(100000), 180);
}

TEST(SpellingRules, LongestWordCountsCharacters)
{
    EXPECT_EQ(spelling::longestWordLength({}), 0);
    EXPECT_EQ(spelling::longestWordLength({"", ""}), 0);
    EXPECT_EQ(spelling::longestWordLength({"cat", "straße", "a"}), 6);
    EXPECT_EQ(spelling::longestWordLength({QString::fromUtf8("\xf0\x9f\x98\x80\xf0\x9f\x98\x80")}), 2);
}

// A walk's steps move the square number alone, within 14..131.
TEST(SpellingRules, SeedWalks)
{
    struct Case {
        const char* what;
        qint64 start;
        const char* word;
        QList<qint64> directions;
        QList<QPair<int, QString>> squares;   // caption expected on each square afterwards
    };
    const Case cases[] = {
        {"every direction in order", 66, "abcdefghi", {1, 2, 3, 4, 5, 6, 7, 8, 1},
         {{66, "i"}, {53, "h"}, {41, "g"}, {30, "f"}, {29, "e"}}},   // back over its own squares
        {"held on square 14", 28, "abcd", {1, 1, 4, 5}, {{28, "a"}, {15, "b"}, {14, "d"}}},
        {"held on square 131", 117, "abc", {8, 8, 8}, {{117, "a"}, {130, "b"}, {131, "c"}}},
        {"over the side ring into the next row", 35, "abcd", {5, 5, 5, 5},
         {{35, "a"}, {36, marks::kHole}, {37, marks::kHole}, {38, "d"}}},
    };
    for (const Case& c : cases) {
        boards::BoardState b;
        ScriptedRandomSource r;
        r.scriptRange(1, 1, QList<qint64>(118, 1));
        r.scriptRange(spelling::kFirstWalkSquare, spelling::kLastWalkSquare, {c.start});
        r.scriptRange(0, 0, {0});
        r.scriptRange(1, 8, c.directions);
        const QStringList pool{QString(), QStringLiteral("z")};
        boards::BoardDraws draws(r, pool, 1);
        spelling::dealBoard(b, draws, {QString::fromLatin1(c.word)});
        for (const auto& [square, text] : c.squares)
            EXPECT_EQ(b.captions[square], text) << c.what << " square " << square;
        EXPECT_EQ(r.calls().size(), 118 + 2 + qsizetype(strlen(c.word))) << c.what;
    }
}

// Only the words a player can see, trace and have accepted count, each once.
TEST(SpellingRules, LevelRequirement)
{
    spelling::Captions board = boardFrom({
        "CAT.OX....",
        "..?.......",
        "DOG.CLA...",
        "..........",
        "ABCDEFGHIJ",
        "TSRQPONMLK",
        "UVWXYZABCD",
    });
    board[board::square(3, 8)] = QStringLiteral("SS");   // ß in upper case: no tile glyph
    board[board::square(4, 1)] = QString::fromUtf8("É");
    board[board::square(4, 2)] = QStringLiteral("T");
    const QString twentyOne = "ABCDEFGHIJKLMNOPQRSTU";   // traceable along rows 5 to 7
    const QString twenty = twentyOne.left(20);

    struct Case { const char* what; QStringList list; QString dictionary; qint64 requirement; };
    const Case cases[] = {
        {"one word", {"cat"}, " cat ", 1},
        {"repeats and case variants once", {"cat", "CAT", "Cat", "cat"}, "  cat  CAT  Cat  cat ", 1},
        {"two words", {"cat", "ox"}, " cat ox ", 2},
        {"not on the board", {"cat", "cow"}, " cat cow ", 1},
        {"one letter is too short", {"c", "cat"}, " c cat ", 1},
        {"twenty letters", {twenty}, " " + twenty + " ", 1},
        {"twenty-one letters are too long", {twentyOne}, " " + twentyOne + " ", 0},
        {"not in the dictionary", {"cat", "dog"}, " cat ", 1},
        {"the dictionary ignores case", {"DOG"}, " dog ", 1},
        {"a wild mark", {"c?t"}, " c?t ", 0},
        {"through a tile without a glyph", {"class", "ét"}, " class ét ", 0},
        {"a space", {"ca t", " cat"}, " ca t  cat ", 0},
        {"empty entries", {"", "", "ox"}, " ox ", 1},
        {"an empty list", {}, " cat ", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(spelling::levelRequirement(board, c.list, c.dictionary, 1), c.requirement) << c.what;
    EXPECT_EQ(spelling::countableWords({"cat", "Cat", "dog"}, " cat dog ", 1), (QStringList{"CAT", "DOG"}));
}

// ---- The set-up on the game window ----

// One pass when its board holds every word: 118 pool draws, then walk by walk the start square, the
// word and a direction after every character. The board is shown in upper case.
TEST_F(SpellingSetup, ADrawnBoardWithEveryWordTakesOnePass)
{
    useList({"ab", "cd"});
    ScriptedRandomSource& r = scriptRandom();
    r.scriptRange(1, 4, QList<qint64>(118, 1));
    r.scriptRange(28, 117, {50, 70});
    r.scriptRange(0, 1, {1, 0});
    r.scriptRange(1, 8, {5, 7, 5, 5});
    scriptTicks({10, 15, 17});
    g->myLevel = 7;
    g->SetupStyle3();

    EXPECT_EQ(runs(r.calls()), (std::vector<DrawRun>{{1, 4, 118}, {28, 117, 1}, {0, 1, 1}, {1, 8, 2},
                                                      {28, 117, 1}, {0, 1, 1}, {1, 8, 2}}));
    EXPECT_EQ(caption(50), "C");
    EXPECT_EQ(caption(51), "D");
    EXPECT_EQ(caption(70), "A");
    EXPECT_EQ(caption(71), "B");
    EXPECT_EQ(caption(52), "A");
    EXPECT_EQ(Module1::SpellingMax, 1);
    EXPECT_EQ(g->myLevelRequirement, 2);
    EXPECT_EQ(g->StaticText1()->text(), "Level 7");
    EXPECT_EQ(g->StaticText4()->text(), "2:40");
    EXPECT_EQ(g->myTime, 159);
    for (int k = 1; k <= board::kSquares; ++k) {
        const QString c = caption(k);
        if (board::isRing(k))
            EXPECT_EQ(c, marks::kHole) << k;
        else
            EXPECT_EQ(g->myTileTypes[k], tilekind::Plain) << k;
        EXPECT_EQ(g->myTileLetters[k], c == marks::kHole ? -1 : c.at(0).unicode() - 'A') << k;
        if (c != marks::kHole) {
            EXPECT_EQ(g->myLetters.at(k)->Type, displaystate::Normal) << k;
        }
    }
    EXPECT_EQ(g->Slider1()->value(), 0);
    EXPECT_EQ(g->Slider1()->maximum(), 2);
    EXPECT_EQ(g->Timer1()->Mode(), timermode::Repeating);
    EXPECT_TRUE(testenv::messages().isEmpty());

    // The strip showed from the start tick on, its bar from the second reading after the board.
    EXPECT_EQ(stripsSeen, (QList<qsizetype>{1, 1, 1}));
    ASSERT_FALSE(strip.isNull());
    EXPECT_EQ(strip->ProgressBar1()->value(), 7);
    EXPECT_TRUE(visibleStrips().isEmpty());
    EXPECT_EQ(SharedInstance<frmProgress>::existing(), nullptr);
}

// A list with a word never traced ("#" never joins a word): the time limit ends generation, tested on
// the first reading after each board; the bar follows the second, capped at 180.
TEST_F(SpellingSetup, TheTickCounterEndsGenerationAndFillsTheBar)
{
    useList({"ab", "c#"});
    ScriptedRandomSource& r = scriptRandom();
    r.scriptRange(1, 4, QList<qint64>(118 * 5, 1));
    r.scriptRange(28, 117, QList<qint64>(10, 50));
    r.scriptRange(0, 1, QList<qint64>(10, 0));
    r.scriptRange(1, 8, QList<qint64>(20, 5));
    scriptTicks({1000, 1100, 1150, 1180, 1181, 1181, 1300});
    g->SetupStyle3();

    EXPECT_EQ(pools(r), 3 * 118);
    EXPECT_EQ(barSeen, (QList<qint64>{0, 0, 0, 150, 150, 180, 180}));
    EXPECT_EQ(strip->ProgressBar1()->value(), 180);
    EXPECT_EQ(Module1::SpellingMax, 0);
    EXPECT_EQ(g->myLevelRequirement, 1);
}

// Of boards that found as many words, the first is shown.
TEST_F(SpellingSetup, TheFirstOfEqualBoardsIsShown)
{
    useList({"ab", "c#"});
    ScriptedRandomSource& r = scriptRandom();
    r.scriptRange(1, 4, QList<qint64>(118 * 2, 1));
    r.scriptRange(28, 117, {50, 50, 74, 74});
    r.scriptRange(0, 1, {0, 0, 0, 0});
    r.scriptRange(1, 8, QList<qint64>(8, 5));
    scriptTicks({0, 10, 10, 200, 200});
    g->SetupStyle3();

    EXPECT_EQ(pools(r), 2 * 118);
    EXPECT_EQ(caption(51), "B");
    EXPECT_EQ(caption(75), "A");
    EXPECT_EQ(g->myLevelRequirement, 1);
}

// While no board holds a word the time limit waits; the first board with one ends generation at once
// when that limit has passed.
TEST_F(SpellingSetup, TheLimitWaitsForAWord)
{
    useList({"ab", "c#"});
    ScriptedRandomSource& r = scriptRandom();
    r.scriptRange(1, 4, QList<qint64>(118 * 3, 1));
    r.scriptRange(28, 117, QList<qint64>(6, 50));
    r.scriptRange(0, 1, {1, 1, 1, 1, 0, 0});   // two boards of "c#" walks, then one of "ab" walks
    r.scriptRange(1, 8, QList<qint64>(12, 5));
    scriptTicks({0, 300, 300, 400, 400, 401, 401});
    g->SetupStyle3();

    EXPECT_EQ(pools(r), 3 * 118);
    EXPECT_EQ(Module1::SpellingMax, 0);
    EXPECT_EQ(g->myLevelRequirement, 1);
    EXPECT_TRUE(testenv::messages().isEmpty());
    EXPECT_EQ(g->Timer1()->Mode(), timermode::Repeating);
}

// No board ever holds a word: generation stops after ten seconds, shows the last board, tells the
// player and lets the clock run out at its next tick, so "Done" leads back to the welcome window. No
// clock runs while the message is open, however long the player leaves it there.
TEST_F(SpellingSetup, NothingFoundEndsWithinTheHardLimit)
{
    g->Timer1()->setMode(timermode::Repeating);   // as a game in play leaves it
    int clockWhileTold = -1;
    services().messageBox = [&](const MessageSpec& spec) {
        testenv::messages().append(spec);
        clockWhileTold = g->Timer1()->Mode();
        return DialogButton::Action;
    };
    useList({"c#"});
    ScriptedRandomSource& r = scriptRandom();
    r.scriptRange(28, 117, {40, 40, 90});
    r.scriptRange(1, 8, QList<qint64>(6, 5));
    r.scriptRange(1, 2, QList<qint64>(118 * 3, 1));
    scriptTicks({0, 200, 200, 600, 600, 601, 601});
    g->SetupStyle3();

    EXPECT_EQ(pools(r), 3 * 118);
    EXPECT_EQ(caption(91), marks::kHole);   // the last board's walk
    EXPECT_EQ(caption(41), "C");
    EXPECT_EQ(g->myLevelRequirement, 0);
    EXPECT_EQ(g->Slider1()->maximum(), 0);
    ASSERT_EQ(testenv::messages().size(), 1);
    EXPECT_EQ(testenv::messages()[0].message, "None of the spelling words can be played on this board.");
    EXPECT_EQ(testenv::messages()[0].icon, 1);
    EXPECT_EQ(clockWhileTold, timermode::Off);
    EXPECT_EQ(g->StaticText4()->text(), "0:01");
    EXPECT_EQ(g->Timer1()->Mode(), timermode::Repeating);
    EXPECT_TRUE(visibleStrips().isEmpty());

    tick();
    EXPECT_TRUE(g->GameIsOver);
    EXPECT_EQ(g->StaticText3()->text(), "Game Over");
    EXPECT_EQ(g->cWoodButton1()->Caption, "Done");
}

// Lists that give nothing to place end after one board, whatever their board: no list, empty entries,
// and words found but none of them one the player could enter.
TEST_F(SpellingSetup, NothingToPlaceEndsAtOnce)
{
    struct Case { const char* what; QStringList list; QString dictionary; };
    const Case cases[] = {
        {"an empty list", {}, " "},
        {"empty entries", {"", ""}, "    "},
        {"one letter only", {"a", "A"}, "  a  A "},
        {"words outside the dictionary", {"ab"}, " xy "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testenv::messages().clear();
        g->GameIsOver = false;
        useList(c.list);
        Module1::Words = c.dictionary;
        ScriptedRandomSource& r = scriptRandom();
        scriptTicks({0, 1, 1});
        g->SetupStyle3();
        EXPECT_LE(pools(r), 118);
        EXPECT_EQ(g->myLevelRequirement, 0);
        ASSERT_EQ(testenv::messages().size(), 1);
        EXPECT_EQ(testenv::messages()[0].message, "None of the spelling words can be played on this board.");
        tick();
        EXPECT_TRUE(g->GameIsOver);
    }
}

// The requirement counts a repeated word once, while the search counts every entry it matched.
TEST_F(SpellingSetup, RequirementCountsEachWordOnce)
{
    useList({"ab", "AB", "ab"});
    ScriptedRandomSource& r = scriptRandom();
    r.scriptRange(28, 117, {50, 60, 70});
    r.scriptRange(1, 8, QList<qint64>(6, 5));
    scriptTicks({0, 1, 1});
    g->SetupStyle3();
    EXPECT_EQ(pools(r), 118);   // every entry found at once
    EXPECT_EQ(Module1::SpellingMax, 2);
    EXPECT_EQ(g->myLevelRequirement, 1);
    EXPECT_EQ(g->Slider1()->maximum(), 1);
}

// Clicks and keys made while boards are generated are dropped; afterwards the window answers again.
TEST_F(SpellingSetup, InputWaitsForTheBoard)
{
    useList({"ab"});
    scriptRandom();
    frmMain* welcome = SharedInstance<frmMain>::get();   // as while Play Game builds the first board
    const QPoint square(board::squareLeft(50) + 17, board::squareTop(50) + 17);
    auto press = [&] {
        QTest::mouseClick(g->content(), Qt::LeftButton, Qt::NoModifier, square);
        QTest::keyClick(g, Qt::Key_Escape);
    };
    int readings = 0;
    services().ticks = [&] {
        if (++readings == 2) {
            press();
            QCloseEvent request;   // the window manager's close box
            QSpontaneKeyEvent::setSpontaneous(&request);
            QApplication::instance()->notify(welcome, &request);
        }
        return qint64(readings);
    };
    g->SetupStyle3();
    EXPECT_TRUE(g->LetterStringIndexes.isEmpty());
    EXPECT_TRUE(testenv::sounds().isEmpty());
    EXPECT_EQ(SharedInstance<frmMain>::existing(), welcome);
    welcome->closeByProgram();

    press();
    EXPECT_EQ(testenv::sounds(), (QStringList{"clickfast", "computerspring"}));
}

// A set-up that fails part way still takes the strip off the screen and gives the input back.
TEST_F(SpellingSetup, AFailureClosesTheStrip)
{
    useList({"ab"});
    int readings = 0;
    services().ticks = [&]() -> qint64 {
        noteStrip();
        if (++readings == 2)
            throw std::runtime_error("tick");
        return readings;
    };
    EXPECT_THROW(g->SetupStyle3(), std::runtime_error);
    EXPECT_EQ(stripsSeen, (QList<qsizetype>{1, 1}));
    EXPECT_TRUE(visibleStrips().isEmpty());
    EXPECT_EQ(SharedInstance<frmProgress>::existing(), nullptr);
    QTest::keyClick(g, Qt::Key_Escape);
    EXPECT_EQ(testenv::sounds(), QStringList{"computerspring"});

    // The next set-up shows a fresh strip again, and only one.
    scriptTicks({});
    g->SetupStyle3();
    EXPECT_FALSE(stripsSeen.contains(0));
    EXPECT_FALSE(stripsSeen.contains(2));
    EXPECT_TRUE(visibleStrips().isEmpty());
}

// ---- The progress strip ----

TEST(ProgressStrip, LayoutAndOneSharedInstance)
{
    frmProgress* strip = SharedInstance<frmProgress>::get();
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(SharedInstance<frmProgress>::get(), strip);
    EXPECT_EQ(strip->size(), QSize(311, 20));
    EXPECT_TRUE(strip->windowTitle().isEmpty());
    EXPECT_TRUE(strip->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(strip->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(strip->palette().color(QPalette::Window), QColor(0x804000));
    QProgressBar* bar = strip->ProgressBar1();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 311, 20));
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 180);
    EXPECT_EQ(bar->value(), 0);

    // The window manager cannot close it, nor can Escape.
    QCloseEvent request;
    QSpontaneKeyEvent::setSpontaneous(&request);
    QApplication::instance()->notify(strip, &request);
    QTest::keyClick(strip, Qt::Key_Escape);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_EQ(SharedInstance<frmProgress>::existing(), strip);

    // After Close the next use makes a new, empty strip.
    bar->setValue(120);
    strip->close();
    EXPECT_EQ(SharedInstance<frmProgress>::existing(), nullptr);
    frmProgress* fresh = SharedInstance<frmProgress>::get();
    EXPECT_NE(fresh, strip);
    EXPECT_EQ(fresh->ProgressBar1()->value(), 0);
    EXPECT_EQ(visibleStrips().size(), 1);
    fresh->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
