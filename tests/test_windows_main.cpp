// The welcome window: its design, the style chooser, Play Game, View High Scores, the menu commands
// and the way it and the game window replace each other.
#include "app/HighScoreTable.h"
#include "app/Application.h"
#include "app/Assets.h"
#include "app/Controls.h"
#include "app/GameTimer.h"
#include "app/MenuBar1.h"
#include "app/Module1.h"
#include "app/iniClass.h"
#include "game/frmGame.h"
#include "tests/support/TestEnv.h"
#include "windows/WelcomeRules.h"
#include "windows/frmMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Every test gets the data folder, an iniClass on the preferences file and a new random source
// from services().
class WelcomeWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(Module1::DataFolder());
        App().myINI = std::make_unique<iniClass>(Module1::DataFile(QStringLiteral("Quillmere.ini")));
        Module1::r = services().makeRandom();
    }

    static frmMain* welcome() { return SharedInstance<frmMain>::get(); }
    // Triggering the row-th action of the style menu is the same as picking it. The tests pass
    // style values as rows, so the rows run GameA, GameB, SpellingList.
    static void pickStyle(frmMain* w, int row) { w->BevelButton5()->menu()->actions().at(row)->trigger(); }
    static bool welcomeOpen() { return SharedInstance<frmMain>::existing() != nullptr; }
    static frmGame* game() { return SharedInstance<frmGame>::existing(); }

    // The two ways the welcome window starts a game.
    enum class Start { PlayGame, NewGame };
    // Play Game is a click on its button. New Game goes through the menu command.
    static void start(frmMain* w, Start how)
    {
        if (how == Start::PlayGame)
            w->BevelButton1()->click();
        else
            w->runMenuCommand("mnuNewGame");
    }
};

// The icon a bevel button shows is the package picture, when the package has it.
void expectIcon(QToolButton* button, QImage* picture)
{
    // When the package has no such picture, nothing is checked.
    if (!picture)
        return;
    // The icon is drawn at the picture's size and converted to the picture's format, so QImage
    // equality compares pixels only.
    const QImage shown = button->icon().pixmap(picture->size()).toImage().convertToFormat(picture->format());
    EXPECT_EQ(shown, *picture) << button->objectName().toStdString();
}

TEST_F(WelcomeWindow, DesignPlacesEveryControl)
{
    frmMain* w = welcome();
    EXPECT_EQ(w->windowTitle(), "Quillmere");
    // The content size is checked, not the window size, which includes the frame and menu.
    EXPECT_EQ(w->content()->size(), QSize(775, 540));
    EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);

    struct Row { QWidget* control; QRect geometry; QString text; };
    const Row rows[] = {
        {w->BevelButton1(), {110, 285, 120, 100}, "Play Game"},
        {w->BevelButton2(), {265, 285, 120, 100}, "View High Scores"},
        {w->StaticText1(), {202, 25, 367, 20}, "Welcome to"},
        {w->Canvas1(), {110, 175, 275, 35}, ""},
        {w->BevelButton5(), {110, 224, 275, 49}, "Game A"},
    };
    for (const Row& row : rows) {
        ASSERT_NE(row.control, nullptr);
        EXPECT_EQ(row.control->geometry(), row.geometry) << row.control->objectName().toStdString();
        // Every listed control takes no keyboard focus.
        EXPECT_EQ(row.control->focusPolicy(), Qt::NoFocus) << row.control->objectName().toStdString();
        if (auto* b = qobject_cast<QToolButton*>(row.control)) {
            EXPECT_EQ(b->text(), row.text);
        } else if (auto* l = qobject_cast<QLabel*>(row.control)) {
            EXPECT_EQ(l->text(), row.text);
        }
    }
    const QFont heading = w->StaticText1()->font();
    EXPECT_EQ(heading.pixelSize(), 18);
    EXPECT_TRUE(heading.bold() && heading.italic());
    EXPECT_EQ(w->BevelButton5()->font().pixelSize(), 18);
    EXPECT_TRUE(w->BevelButton5()->font().bold());
    expectIcon(w->BevelButton1(), Assets::pPlay());
    expectIcon(w->BevelButton2(), Assets::pHighScore());

    // There are three style rows, and List(i) gives each row's text.
    EXPECT_EQ(w->BevelButton5()->menu()->actions().size(), 3);
    EXPECT_EQ(w->List(0), "Game A");
    EXPECT_EQ(w->List(1), "Game B");
    EXPECT_EQ(w->List(2), "Spelling List");
}

// The design table lasts the run, so the pictures are looked up as each window opens: one missing
// at the first opening shows at the next, once it can be loaded.
TEST_F(WelcomeWindow, EachOpeningShowsThePicturesAtHandThen)
{
    // The cached pictures are dropped, so the lookup happens again under an empty folder.
    Assets::resetForTests();
    const QTemporaryDir empty;
    Assets::setPackageDir(empty.path());
    frmMain* w = welcome();
    EXPECT_TRUE(w->BevelButton1()->icon().isNull());
    EXPECT_FALSE(w->Canvas1()->Paint);
    w->closeByProgram();
    // Deferred deletes are flushed so the next welcome() builds a new window rather than finding
    // the closed one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    Assets::setPackageDir(testenv::packageDir());
    // The real package must have the Play picture, or the checks below would prove nothing.
    ASSERT_NE(Assets::pPlay(), nullptr);
    w = welcome();
    expectIcon(w->BevelButton1(), Assets::pPlay());
    expectIcon(w->BevelButton2(), Assets::pHighScore());
    EXPECT_TRUE(w->Canvas1()->Paint);
}

TEST_F(WelcomeWindow, OpeningShowsTheCurrentStyle)
{
    for (int style : {gamestyle::GameA, gamestyle::GameB, gamestyle::SpellingList}) {
        Module1::myGameStyle = style;
        frmMain* w = welcome();
        // MenuValue matches the style value, and the button's text is that row's List entry.
        EXPECT_EQ(w->MenuValue(), style);
        EXPECT_EQ(w->BevelButton5()->text(), w->List(style));
        expectIcon(w->BevelButton5(), welcome::styleRows().at(style).icon());
        EXPECT_EQ(w->content()->backdrop().size(), QSize(775, 540));
        // The window is closed so the next pass builds one that reads the new myGameStyle.
        w->closeByProgram();
    }
}

TEST_F(WelcomeWindow, OnlyTheLastPickCounts)
{
    frmMain* w = welcome();
    // Row 2 is the spelling-list style.
    pickStyle(w, 2);
    EXPECT_EQ(Module1::myGameStyle, gamestyle::SpellingList);
    EXPECT_EQ(w->BevelButton5()->text(), "Spelling List");
    expectIcon(w->BevelButton5(), Assets::SpellingTile());
    pickStyle(w, 1);
    EXPECT_EQ(Module1::myGameStyle, gamestyle::GameB);
    EXPECT_EQ(w->MenuValue(), 1);
    EXPECT_EQ(w->BevelButton5()->text(), "Game B");
    expectIcon(w->BevelButton5(), Assets::GameOptionB());
    // Picking a style plays no sound.
    EXPECT_TRUE(testenv::sounds().isEmpty());

    // The next welcome window shows the style picked last.
    w->closeByProgram();
    // The new window reads Module1::myGameStyle, which the last pick set.
    EXPECT_EQ(welcome()->BevelButton5()->text(), "Game B");
}

// The result is one leading space, then each entry with a space on each side. For example, "cat"
// and "dog" give "  cat  dog ". An empty entry adds two spaces. Inner spaces and case are kept.
TEST(WelcomeRules, SpellingDictionaryFramesEveryEntryAsStored)
{
    struct Case { QStringList list; QString words; };
    const Case cases[] = {
        {{"cat", "dog"}, "  cat  dog "},
        {{"Ab c"}, "  Ab c "},
        {{"", "x"}, "    x "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(welcome::spellingDictionary(c.list), c.words) << c.list.join(',').toStdString();
}

TEST(WelcomeRules, BackdropLayersAndTransparentWhite)
{
    QImage background(775, 540, QImage::Format_ARGB32_Premultiplied);
    background.fill(Qt::red);
    QImage logo(40, 30, QImage::Format_ARGB32_Premultiplied);
    logo.fill(Qt::white);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 20; ++x)
            logo.setPixel(x, y, qRgb(0, 255, 0));
    QImage board(10, 10, QImage::Format_ARGB32_Premultiplied);
    board.fill(Qt::blue);

    // Pixels are probed at known points of the composed picture: background, black panel, logo and
    // board.
    const QImage back = welcome::composeBackdrop(&background, &logo, &board);
    ASSERT_EQ(back.size(), QSize(775, 540));
    struct Probe { int x, y; QRgb colour; };
    const Probe probes[] = {
        {91, 200, qRgb(255, 0, 0)}, {92, 200, qRgb(0, 0, 0)},   // panel x 92..683, y 92..447
        {683, 447, qRgb(0, 0, 0)}, {684, 447, qRgb(255, 0, 0)}, {683, 448, qRgb(255, 0, 0)},
        {70, 75, qRgb(0, 255, 0)},                                // the logo's own colour
        {100, 80, qRgb(255, 0, 0)}, {100, 95, qRgb(0, 0, 0)},     // its white shows what lies beneath
        {405, 175, qRgb(0, 0, 255)}, {414, 184, qRgb(0, 0, 255)}, {415, 185, qRgb(0, 0, 0)},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(back.pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
    // The held picture keeps its transparent white for later uses.
    EXPECT_EQ(qAlpha(logo.pixel(30, 5)), 0);
    EXPECT_EQ(logo.pixel(5, 5), qRgb(0, 255, 0));

    // With no pictures at all, the result is black, as checked at (300,300).
    const QImage bare = welcome::composeBackdrop(nullptr, nullptr, nullptr);
    EXPECT_EQ(bare.pixel(300, 300), qRgb(0, 0, 0));
}

TEST_F(WelcomeWindow, PlayGameFormsTheDictionaryOfTheStyle)
{
    // Added words are stored comma-separated. The trailing comma adds no empty word, so only " zyx
    // " and " wvu " follow the framed dictionary.
    testenv::writeFile(Module1::DataFile("AddedWords.txt"), "zyx,wvu,");
    const QString dictionary = dict::framed(Assets::words310());
    struct Case { int style; QStringList list; QString words; };
    // Both game styles use the packaged words plus the added ones and ignore SpellingList. The
    // spelling style uses the list alone.
    const Case cases[] = {
        {gamestyle::GameA, {"cat"}, dictionary + " zyx  wvu "},
        {gamestyle::GameB, {}, dictionary + " zyx  wvu "},
        {gamestyle::SpellingList, {"cat", "Dog"}, "  cat  Dog "},
    };
    for (const Case& c : cases) {
        Module1::SpellingList = c.list;
        frmMain* w = welcome();
        // The row index equals the style value.
        pickStyle(w, c.style);
        start(w, Start::PlayGame);
        EXPECT_EQ(Module1::Words, c.words) << c.style;
        ASSERT_NE(game(), nullptr) << c.style;
        // Opening the game closes the welcome window.
        EXPECT_FALSE(welcomeOpen());
        game()->closeByProgram();
    }
    EXPECT_TRUE(testenv::messages().isEmpty());
}

TEST_F(WelcomeWindow, SpellingStyleWithoutWordsPlaysNoGame)
{
    // Words is set to a marker so the test can show it stays untouched.
    Module1::Words = QStringLiteral(" before ");
    frmMain* w = welcome();
    pickStyle(w, 2);
    start(w, Start::PlayGame);
    ASSERT_EQ(testenv::messages().size(), 1);
    const MessageSpec shown = testenv::messages().takeFirst();
    EXPECT_EQ(shown.message, "No spelling words available.");
    // The message carries icon 1 and a single action button.
    EXPECT_EQ(shown.icon, 1);
    EXPECT_EQ(shown.actionText, "Close Message");
    EXPECT_EQ(game(), nullptr);
    EXPECT_EQ(SharedInstance<frmMain>::existing(), w);
    EXPECT_EQ(Module1::myGameStyle, gamestyle::SpellingList);
    // No game opened, the welcome window stays shared, the style is kept and Words is unchanged.
    EXPECT_EQ(Module1::Words, " before ");

    // "New Game" does not look at the list: the game opens, and its board says that it has nothing
    // to place.
    start(w, Start::NewGame);
    ASSERT_NE(game(), nullptr);
    EXPECT_FALSE(welcomeOpen());
    ASSERT_EQ(testenv::messages().size(), 1);
    EXPECT_EQ(testenv::messages()[0].message, "None of the spelling words can be played on this board.");
    // New Game does not rebuild Words.
    EXPECT_EQ(Module1::Words, " before ");
}

// Each window greys out the items that do nothing there, and the window in front decides: the game
// window's Pause shortcut works as soon as a new game opens.
TEST_F(WelcomeWindow, MenuItemsThatDoNothingInTheWindowInFrontAreGreyedOut)
{
    // Names of disabled, non-separator actions are collected across every menu, in menu order.
    auto disabled = [] {
        QStringList names;
        for (QMenu* menu : menuBar1().menus())
            for (QAction* a : menu->actions())
                if (!a->isSeparator() && !a->isEnabled())
                    names.append(a->objectName());
        return names;
    };
    const QStringList onWelcome{"mnuPause", "mnuMainForm"};
    frmMain* w = welcome();
    w->show();
    EXPECT_EQ(disabled(), onWelcome);
    start(w, Start::NewGame);
    ASSERT_NE(game(), nullptr);
    // With the game in front, the spelling-list, clear-scores and add-word items are greyed out,
    // while Pause and return-to-main are enabled.
    EXPECT_EQ(disabled(), QStringList({"mnuSpellingList", "mnuClearHighs", "mnuAddWord"}));
    // The game window is made active so that the Ctrl+P shortcut reaches it.
    QApplication::setActiveWindow(game());
    QTest::keyClick(game(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(menuBar1().item(QStringLiteral("mnuPause"))->isChecked()) << "Ctrl+P paused the new game";
    // Pausing turns the game timer off.
    EXPECT_EQ(game()->Timer1()->Mode(), timermode::Off);

    game()->runMenuCommand(QStringLiteral("mnuMainForm"));
    ASSERT_TRUE(welcomeOpen());
    EXPECT_EQ(disabled(), onWelcome);
    EXPECT_TRUE(menuBar1().item(QStringLiteral("mnuPause"))->isChecked()) << "the mark stays as it is";
}

TEST_F(WelcomeWindow, WelcomeAndGameWindowsTakeEachOthersPlace)
{
    // A new welcome window stands centred on the main screen (give or take its frame).
    frmMain* w = welcome();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A Manhattan distance of up to 6 pixels allows for the window frame.
    EXPECT_LE((w->frameGeometry().center() - screen.center()).manhattanLength(), 6);

    // "Play Game" and "New Game" open the game window exactly where the welcome window stood.
    for (Start how : {Start::PlayGame, Start::NewGame}) {
        // Words is reset on every pass, so the final check only covers the New Game pass.
        Module1::Words = QStringLiteral(" kept ");
        w = welcome();
        w->setLeftTop(123, 77);
        start(w, how);
        ASSERT_NE(game(), nullptr) << int(how);
        EXPECT_EQ(game()->Left(), 123) << int(how);
        EXPECT_EQ(game()->Top(), 77) << int(how);
        EXPECT_TRUE(game()->isVisible());
        EXPECT_FALSE(welcomeOpen());

        // The road back: a new welcome window put at the game window's place.
        frmMain* back = welcome();
        EXPECT_NE(back, w);
        // The test places the new welcome window itself, at the game window's Left and Top.
        back->setLeftTop(game()->Left(), game()->Top());
        EXPECT_EQ(back->Left(), 123);
        EXPECT_EQ(back->Top(), 77);
        game()->closeByProgram();
    }
    // "New Game" leaves the dictionary as it was.
    EXPECT_EQ(Module1::Words, " kept ");
}

TEST_F(WelcomeWindow, GameWindowOpensWithAnEmptyProgressBar)
{
    if (!Assets::progressline())
        GTEST_SKIP() << "no progressline picture in the package";
    // An empty bar is expected as a 20 by 350 picture filled with black.
    QImage empty(20, 350, QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::black);
    for (Start how : {Start::PlayGame, Start::NewGame}) {
        start(welcome(), how);
        ASSERT_NE(game(), nullptr) << int(how);
        EXPECT_EQ(game()->ProgressImage, empty) << int(how);
        game()->closeByProgram();
    }
}

TEST_F(WelcomeWindow, ViewHighScoresDisablesTheButtonsWhileTheTableIsOpen)
{
    frmMain* w = welcome();
    QList<bool> enabledDuring;
    // The hook runs while the table window is up and records the buttons' state at that moment.
    // Returning 0 ends the dialog.
    testenv::onDialog([&](QDialog&) {
        enabledDuring = {w->BevelButton1()->isEnabled(), w->BevelButton2()->isEnabled(),
                         w->BevelButton5()->isEnabled()};
        return 0;
    });
    w->BevelButton2()->click();
    // Only frmShowHigh is run.
    EXPECT_EQ(testenv::dialogsRun(), QStringList{"frmShowHigh"});
    EXPECT_EQ(enabledDuring, (QList<bool>{false, false, false}));
    for (QToolButton* b : {w->BevelButton1(), w->BevelButton2(), w->BevelButton5()})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();

    // The buttons come back even when the table window fails.
    testenv::onDialog([](QDialog&) -> int { throw std::runtime_error("table failed"); });
    // The action is called directly so the exception reaches the test rather than a click's event
    // dispatch.
    EXPECT_THROW(w->BevelButton2_Action(), std::runtime_error);
    for (QToolButton* b : {w->BevelButton1(), w->BevelButton2(), w->BevelButton5()})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
}

TEST_F(WelcomeWindow, ClearHighScoresOnlyWithItsOwnButton)
{
    // Only the default table's shape is checked: ten entries, starting at 5000 and 4500 and ending
    // at 500.
    const QByteArray defaultTable = HighScoreTable::defaultText().toUtf8();
    ASSERT_TRUE(defaultTable.startsWith("<HighScores><List><Name>Unknown</Name><Score>5000</Score>"
                                        "<Date>None</Date></List><List><Name>Unknown</Name><Score>4500</Score>"));
    ASSERT_TRUE(defaultTable.endsWith("<Score>500</Score><Date>None</Date></List></HighScores>"));
    ASSERT_EQ(defaultTable.count("<List>"), 10);

    // Cancel is the "Clear High Scores" button, so only the Cancel answer clears; Action and
    // Closed keep the scores.
    struct Case { DialogButton answer; int style; bool clears; };
    const Case cases[] = {
        {DialogButton::Action, gamestyle::GameA, false},
        {DialogButton::Closed, gamestyle::GameB, false},
        {DialogButton::Cancel, gamestyle::GameA, true},
        {DialogButton::Cancel, gamestyle::SpellingList, true},
    };
    const QString fileA = Module1::DataFile("HighScores.xml");
    const QString fileB = Module1::DataFile("HighScores2.xml");
    const QString spelling = Module1::DataFile("Spelling.ini");
    const QString oldTable = "<HighScores><List><Name>Ann</Name><Score>9</Score><Date>x</Date></List></HighScores>";
    for (const Case& c : cases) {
        // Files and both in-memory tables are reset before each case.
        testenv::writeFile(fileA, "old A");
        testenv::writeFile(fileB, "old B");
        testenv::writeFile(spelling, "180,42,");
        Module1::myHighScores.setContent(oldTable);
        Module1::myHighScores2.setContent(oldTable);
        Module1::myGameStyle = c.style;
        testenv::messages().clear();
        // The scripted message service answers with this button.
        testenv::answerMessages(c.answer);

        // runMenuCommand returns false here, as it does for the modal commands further down.
        EXPECT_FALSE(welcome()->runMenuCommand("mnuClearHighs"));

        ASSERT_EQ(testenv::messages().size(), 1);
        const MessageSpec asked = testenv::messages().first();
        EXPECT_EQ(asked.message, "You are about to permanently clear all of your high scores.");
        EXPECT_EQ(asked.icon, 3);
        EXPECT_EQ(asked.actionText, "Keep High Scores");
        EXPECT_EQ(asked.cancelText, "Clear High Scores");
        // The box has no third button.
        EXPECT_TRUE(asked.alternateText.isEmpty());

        const int answer = int(c.answer);
        EXPECT_EQ(Module1::myGameStyle, c.style) << answer;
        // Clearing never touches the style or Spelling.ini.
        EXPECT_EQ(testenv::readFile(spelling), "180,42,") << answer;
        // Both files and both documents are reset to the default table, whatever the style, the
        // spelling style included.
        EXPECT_EQ(testenv::readFile(fileA), c.clears ? defaultTable : "old A") << answer;
        EXPECT_EQ(testenv::readFile(fileB), c.clears ? defaultTable : "old B") << answer;
        const QString expected = c.clears ? QString::fromUtf8(defaultTable) : oldTable;
        EXPECT_EQ(Module1::myHighScores.toString(-1), expected) << answer;
        EXPECT_EQ(Module1::myHighScores2.toString(-1), expected) << answer;
    }
    // Two separate documents: a change to one table leaves the other alone.
    Module1::myHighScores.documentElement().firstChild().firstChild().firstChild().setNodeValue("Zed");
    EXPECT_EQ(Module1::myHighScores2.toString(-1), QString::fromUtf8(defaultTable));
}

// The real confirmation box, answered the ways a player can: only a click on "Clear High Scores"
// clears. Each answer is given from a zero-delay timer once the box is up, so nothing waits.
TEST_F(WelcomeWindow, ClearHighScoresRealBoxClearsOnlyOnItsButton)
{
    struct Case { const char* how; std::function<void(QMessageBox*)> answer; bool clears; };
    // The returned callback clicks the box's button whose text equals the caption.
    const auto click = [](const char* caption) {
        return [caption](QMessageBox* box) {
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QLatin1String(caption))
                    b->click();
        };
    };
    const Case cases[] = {
        {"close box", [](QMessageBox* box) { box->close(); }, false},
        {"Escape", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }, false},
        {"Return", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }, false},
        {"Keep High Scores", click("Keep High Scores"), false},
        {"Clear High Scores", click("Clear High Scores"), true},
    };
    const QString fileA = Module1::DataFile("HighScores.xml");
    // Only the message box is the real one; every other service stays scripted.
    const Services scripted = services();
    // resetServices restores the real services. Only their messageBox is copied into the scripted
    // set.
    resetServices();
    const auto realMessageBox = services().messageBox;
    services() = scripted;
    services().messageBox = realMessageBox;
    frmMain* w = welcome();
    for (const Case& c : cases) {
        testenv::writeFile(fileA, "old A");
        bool answered = false;
        // The zero-delay timer fires from the modal box's own event loop, where activeModalWidget
        // is the box.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                answered = true;
                c.answer(box);
            }
        });
        w->runMenuCommand("mnuClearHighs");
        // answered proves that the box really appeared.
        EXPECT_TRUE(answered) << c.how;
        // The file changes only when the answer is "Clear High Scores".
        EXPECT_EQ(testenv::readFile(fileA) != "old A", c.clears) << c.how;
    }
}

TEST_F(WelcomeWindow, MenuCommandsBoundWhileInFront)
{
    frmMain* w = welcome();
    // Each of the ten commands is bound while the welcome window is in front.
    for (const char* item : {"mnuAbout", "mnuNewGame", "mnuShowHelp", "mnuSounds", "mnuBackMusic", "FileQuit",
                             "mnuClearHighs", "mnuAddWord", "mnuSpellingList", "mnuPrefs"})
        EXPECT_TRUE(w->hasBinding(item)) << item;
    // Pause and return-to-main return false on the welcome window.
    for (const char* item : {"mnuPause", "mnuMainForm"})
        EXPECT_FALSE(w->runMenuCommand(item)) << item;

    // The four modal windows, each through its shared instance.
    for (const char* item : {"mnuAbout", "mnuAddWord", "mnuSpellingList", "mnuPrefs"})
        EXPECT_FALSE(w->runMenuCommand(item)) << item;
    // The four dialogs are recorded in the order they were run.
    EXPECT_EQ(testenv::dialogsRun(), (QStringList{"frmAbout", "frmAddWord", "frmSpellingList", "frmPrefs"}));

    Module1::UseSounds = true;
    Module1::UseBackMusic = true;
    // Both commands switch their option from true to false and play no sound.
    w->runMenuCommand("mnuSounds");
    w->runMenuCommand("mnuBackMusic");
    EXPECT_FALSE(Module1::UseSounds);
    EXPECT_FALSE(Module1::UseBackMusic);
    EXPECT_TRUE(testenv::sounds().isEmpty());
    EXPECT_TRUE(welcomeOpen());

    // FileQuit closes the welcome window.
    w->runMenuCommand("FileQuit");
    EXPECT_FALSE(welcomeOpen());
}

} // namespace
