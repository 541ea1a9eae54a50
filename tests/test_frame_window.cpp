// The game window's frame: its settings, its 16 controls, timers, menu bindings, painting, the level
// chooser and its close rules.
#include "app/Controls.h"
#include "app/GameTimer.h"
#include "game/cWoodButton.h"
#include "game/frmGame.h"
#include "game/frmGameDesign.h"
#include "tests/FrameFixture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QWindow>

using namespace frametest;

namespace {

// A window as it stands after creation, before its Open event.
class FrameNewWindow : public PictureFixture {};

// The shared game window, opened; closed again after each test.
class FrameOpenWindow : public PictureFixture {
protected:
    // Runs the base set-up first, then takes the shared window from get(), which, as the last test
    // shows, returns the open window or makes and shows a new one when none exists.
    void SetUp() override
    {
        PictureFixture::SetUp();
        w = SharedInstance<frmGame>::get();
    }
    void TearDown() override
    {
        // Goes by existing() rather than w, because several tests close the window themselves,
        // after which existing() is null and w no longer names a live window.
        if (frmGame* open = SharedInstance<frmGame>::existing())
            open->closeByProgram();
        // The close deletes the window only through a deferred delete (the last test's pointer
        // becomes null only after this flush), so flushing here makes the next test's get() build
        // a new window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PictureFixture::TearDown();
    }
    // Set in SetUp and valid until the test closes the window; after a close it may point at an
    // object waiting for deletion.
    frmGame* w = nullptr;
};

// Reads the visible text of the three captioned control kinds; every other control, such as the
// canvases, list and slider, gives an empty string, which is what the table's "" rows expect.
QString captionOf(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<cWoodButton*>(control))
        return button->Caption;
    if (auto* popup = qobject_cast<QComboBox*>(control))
        return popup->currentText();
    return {};
}

// Changes the hidden slider's value, which redraws the progress bar from the two properties.
void redrawBar(frmGame& w, qint64 levelScore, qint64 requirement)
{
    w.myLevelScore = levelScore;
    w.myLevelRequirement = requirement;
    QSlider* slider = w.Slider1();
    // The maximum is set first so that 7 and 8 always fall inside the range.
    slider->setMaximum(250);
    // Toggling between 7 and 8 makes every call a real change (0 to 7, then 7 to 8, then 8 to 7),
    // since a slider given its current value emits no change and so would not redraw.
    slider->setValue(slider->value() == 7 ? 8 : 7);
}

} // namespace

// No close button is offered, which matches the window refusing a window-manager close further
// down.
TEST_F(FrameNewWindow, WindowSettings)
{
    frmGame w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Quillmere"));
    const Qt::WindowFlags flags = w.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // The 775 by 540 size is that of the content area that holds the controls; the menu bar and
    // frame lie outside it.
    EXPECT_EQ(w.content()->size(), QSize(775, 540));
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(0x80, 0x40, 0x00));
    EXPECT_EQ(at(w.content()->backdrop(), 0, 0), kBackdrop);
    EXPECT_TRUE(w.menuBar()->actions().contains(menuBar1().gameMenu()->menuAction()));
    EXPECT_TRUE(w.menuBar()->actions().contains(menuBar1().helpMenu()->menuAction()));
}

// The seven arrays and lists below are sized and zeroed at construction; nothing is filled until
// the window opens.
TEST_F(FrameNewWindow, StartValuesBeforeOpen)
{
    frmGame w;
    EXPECT_EQ(w.UsedLetter.size(), 145u);
    EXPECT_EQ(std::count(w.UsedLetter.begin(), w.UsedLetter.end(), true), 0);
    EXPECT_EQ(w.myTileTypes.size(), 145u);
    EXPECT_EQ(std::count(w.myTileTypes.begin(), w.myTileTypes.end(), 0), 145);
    EXPECT_EQ(std::count(w.myTileLetters.begin(), w.myTileLetters.end(), 0), 145);
    // One empty string, not an empty list, so index 0 exists from the start.
    EXPECT_EQ(w.ratioLetters, QStringList({QString()}));
    ASSERT_EQ(w.myLetters.size(), 1u);   // slot 0 only, holding no square
    EXPECT_EQ(w.myLetters[0], nullptr);
    EXPECT_TRUE(w.mystars.empty());
    EXPECT_EQ(w.myScore, 0);
    EXPECT_EQ(w.myLevel, 0);
    EXPECT_EQ(w.myTime, 0);
    EXPECT_EQ(w.myLastSquareIndex, 0);
    EXPECT_FALSE(w.GameIsOver);
    EXPECT_FALSE(w.LevelIsOver);
    EXPECT_TRUE(w.LetterStringIndexes.isEmpty());
    EXPECT_TRUE(w.myBoard.isNull());
}

// Checked as an exact sequence, so adding, removing or reordering a control in the design list
// fails this test.
TEST_F(FrameNewWindow, ControlsInCreationOrder)
{
    QStringList names;
    for (const ControlSpec& spec : frmGameDesign())
        names << spec.name;
    EXPECT_EQ(names, QStringList({"Canvas1", "ListBox1", "Timer1", "StaticText4", "StaticText5", "StaticText3",
                                  "cWoodButton1", "cWoodButton2", "Canvas7", "Slider1", "PopupMenu1", "Timer2",
                                  "StaticText1", "Timer3", "Timer4", "Timer5"}));
}

// The table holds 11 of the 16 controls; the five timers are not widgets under the content area
// and are checked in their own test.
TEST_F(FrameNewWindow, ControlsAsCreated)
{
    struct Row { const char* name; const char* className; QRect geometry; const char* caption; bool shown; };
    const Row rows[] = {
        {"Canvas1", "Canvas", {95, 95, 350, 350}, "", true},
        {"ListBox1", "ListBox", {476, 205, 196, 206}, "", false},
        {"StaticText4", "QLabel", {476, 96, 196, 46}, "3:00", true},
        {"StaticText5", "QLabel", {480, 154, 187, 39}, "0", true},
        {"StaticText3", "QLabel", {204, 491, 367, 30}, "", true},
        {"cWoodButton1", "cWoodButton", {602, 417, 70, 24}, "Add Word", true},
        {"cWoodButton2", "cWoodButton", {476, 417, 100, 24}, "Cancel Word", true},
        {"Canvas7", "Canvas", {448, 95, 21, 350}, "", true},
        {"Slider1", "QSlider", {625, 499, 100, 16}, "", false},
        {"PopupMenu1", "QComboBox", {614, 36, 104, 20}, "Level 1", false},
        {"StaticText1", "QLabel", {202, 25, 367, 20}, "Level 1", true},
    };
    frmGame w;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto* control = w.findChild<QWidget*>(QString::fromLatin1(row.name));
        ASSERT_NE(control, nullptr);
        EXPECT_STREQ(control->metaObject()->className(), row.className);
        // Every control sits on the content area, so each geometry is measured from its corner,
        // not the window's.
        EXPECT_EQ(control->parentWidget(), w.content());
        EXPECT_EQ(control->geometry(), row.geometry);
        EXPECT_EQ(captionOf(control), QString::fromLatin1(row.caption));
        // The list, the slider and the level chooser start hidden; all other controls start shown.
        EXPECT_EQ(control->isHidden(), !row.shown);
        EXPECT_TRUE(control->isEnabled());
        // Keys must reach the window's key handler.
        EXPECT_EQ(control->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(w.ListBox1()->count(), 0);
    QStringList levels;
    for (int i = 0; i < w.PopupMenu1()->count(); ++i)
        levels << w.PopupMenu1()->itemText(i);
    EXPECT_EQ(levels, QStringList({"Level 1", "Level 2", "Level 3", "Level 4", "Level 5", "Level 6", "Level 7",
                                   "Level 8", "Level 9", "Level 10"}));
    // The 0 to 250 range is the one redrawBar relies on when it sets 7 or 8.
    const QSlider* slider = w.Slider1();
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 250);
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(slider->singleStep(), 1);
    EXPECT_EQ(slider->pageStep(), 20);
}

// Canvas1 spans 95 to 444 on both axes (95 + 350 - 1), so its two corners and a point on Canvas7
// giving no child means clicks there land on the content area itself; (610, 420) lies inside
// cWoodButton1's 602..671 by 417..440.
TEST_F(FrameNewWindow, BoardMouseEventsReachTheWindow)
{
    frmGame w;
    // Board and bar let the mouse through to the window; the buttons take their own presses.
    EXPECT_EQ(w.content()->childAt(QPoint(95, 95)), nullptr);
    EXPECT_EQ(w.content()->childAt(QPoint(444, 444)), nullptr);
    EXPECT_EQ(w.content()->childAt(QPoint(450, 200)), nullptr);
    EXPECT_EQ(w.content()->childAt(QPoint(610, 420)), w.cWoodButton1());
}

TEST_F(FrameNewWindow, FontsAndColours)
{
    // Each label must also be Arial, bold, centred, unwrapped and without a filled background, so
    // the backdrop shows behind the text.
    struct Row { const char* name; int pixels; bool italic; QColor colour; };
    const Row labels[] = {
        {"StaticText4", 24, false, Qt::white},
        {"StaticText5", 20, false, Qt::white},
        {"StaticText3", 26, false, Qt::black},
        {"StaticText1", 18, true, Qt::black},
    };
    frmGame w;
    for (const Row& row : labels) {
        SCOPED_TRACE(row.name);
        auto* label = w.findChild<QLabel*>(QString::fromLatin1(row.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->font().family(), QStringLiteral("Arial"));
        EXPECT_EQ(label->font().pixelSize(), row.pixels);
        EXPECT_TRUE(label->font().bold());
        EXPECT_EQ(label->font().italic(), row.italic);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), row.colour);
        EXPECT_TRUE(label->alignment().testFlag(Qt::AlignHCenter));
        EXPECT_FALSE(label->wordWrap());
        EXPECT_FALSE(label->autoFillBackground());
    }
    // The word list uses a 12 pixel bold font and never shows a vertical scroll bar; the chooser's
    // font is 12 pixels but not bold.
    EXPECT_EQ(w.ListBox1()->font().pixelSize(), 12);
    EXPECT_TRUE(w.ListBox1()->font().bold());
    EXPECT_EQ(w.ListBox1()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(w.PopupMenu1()->font().pixelSize(), 12);
    EXPECT_FALSE(w.PopupMenu1()->font().bold());
}

TEST_F(FrameNewWindow, TimersHaveTheirPeriodsAndModes)
{
    using namespace timermode;
    // Each row holds a pointer to the window's const timer accessor, so one loop can fetch all
    // five timers.
    struct Row { GameTimer* (frmGame::*timer)() const; qint64 period; int mode; };
    const Row rows[] = {
        {&frmGame::Timer1, 1000, Repeating}, {&frmGame::Timer2, 200, Off}, {&frmGame::Timer3, 1, Off},
        {&frmGame::Timer4, 15, Repeating},   {&frmGame::Timer5, 10, Single},
    };
    frmGame w;
    for (const Row& row : rows) {
        GameTimer* timer = (w.*row.timer)();
        ASSERT_NE(timer, nullptr);
        SCOPED_TRACE(timer->objectName().toStdString());
        EXPECT_EQ(timer->parent(), &w);
        EXPECT_EQ(timer->Period(), row.period);
        EXPECT_EQ(timer->Mode(), row.mode);
    }
    // The music timer acts once and then is off.
    w.Timer5()->fire();
    EXPECT_EQ(w.Timer5()->Mode(), timermode::Off);
}

// An action is emitted once whatever the mode, even when Off; only the mode afterwards differs,
// and the period is never changed by firing.
TEST(FrameGameTimer, ModeDecidesWhatAnActionLeaves)
{
    using namespace timermode;
    struct Case { int mode; int modeAfterAction; };
    for (const Case c : {Case{Off, Off}, Case{Single, Off}, Case{Repeating, Repeating}}) {
        GameTimer timer;
        timer.setPeriod(50);
        timer.setMode(c.mode);
        int actions = 0;
        QObject::connect(&timer, &GameTimer::Action, [&actions] { ++actions; });
        timer.fire();
        EXPECT_EQ(actions, 1) << "mode " << c.mode;
        EXPECT_EQ(timer.Mode(), c.modeAfterAction) << "mode " << c.mode;
        EXPECT_EQ(timer.Period(), 50);
    }
}

// Building the window sets the chooser's first row and the slider's first value before any handler
// is attached, so neither runs, while the word label's Open does.
TEST_F(FrameNewWindow, SettingsRunNoHandler)
{
    frmGame w;
    EXPECT_EQ(w.myLevel, 0);                 // the chooser's first row ran no level change
    EXPECT_TRUE(w.ProgressImage.isNull());   // the slider's first value drew no bar
    EXPECT_EQ(w.myLastLetterIndex, -1);      // the word label's Open did run
    // Once attached, a change of the slider's value does redraw.
    w.Slider1()->setValue(3);
    EXPECT_FALSE(w.ProgressImage.isNull());
}

// Nine menu items are bound and three are not; an unbound item reports not handled.
TEST_F(FrameNewWindow, MenuBindings)
{
    frmGame w;
    for (const char* item : {"mnuPause", "mnuAbout", "mnuMainForm", "mnuShowHelp", "mnuNewGame", "mnuSounds",
                             "mnuBackMusic", "FileQuit", "mnuPrefs"})
        EXPECT_TRUE(w.hasBinding(QString::fromLatin1(item))) << item;
    for (const char* item : {"mnuClearHighs", "mnuAddWord", "mnuSpellingList"}) {
        EXPECT_FALSE(w.hasBinding(QString::fromLatin1(item))) << item;
        EXPECT_FALSE(w.runMenuCommand(QString::fromLatin1(item))) << item;
    }
    // The pause accessor returns the shared menu bar's own item, so checking it through the window
    // changes the same action.
    EXPECT_EQ(w.mnuPause(), menuBar1().item(QStringLiteral("mnuPause")));
}

// Pause still reports the command as handled when the game is over, but leaves its item unchecked.
TEST_F(FrameOpenWindow, PauseReportsHandledEvenAfterGameOver)
{
    w->GameIsOver = true;
    EXPECT_TRUE(w->runMenuCommand(QStringLiteral("mnuPause")));
    EXPECT_FALSE(w->mnuPause()->isChecked());
}

TEST_F(FrameOpenWindow, ProgressBarFillsFromTheBottom)
{
    // Rows above blackUntil are black, rows from fullFrom on show "progressline"; the row between
    // takes the part of a fractional y.
    struct Case { qint64 levelScore, requirement; int blackUntil, fullFrom; };
    // The cases fit a boundary of y = 350 × (1 − levelScore / requirement), clamped to 0 when the
    // score exceeds the requirement; for 300 of 1200 that is 350 × 0.75 = 262.5.
    const Case cases[] = {
        {0, 1200, 350, 350},   // empty
        {300, 1200, 262, 263}, // y = 262.5
        {1, 3, 233, 234},      // y = 233.33, not rounded to a whole row
        {1200, 1200, 0, 0},    // met
        {5000, 1200, 0, 0},    // beyond the requirement: still just full
        {0, 0, 350, 350},      // no requirement and nothing scored: empty, no division by zero
        {5, 0, 0, 0},          // no requirement, something scored: met, so full
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.levelScore << " of " << c.requirement);
        redrawBar(*w, c.levelScore, c.requirement);
        const QImage& bar = w->ProgressImage;
        ASSERT_EQ(bar.size(), QSize(20, 350));
        // Only column 10 is sampled, and when blackUntil and fullFrom differ the partial row
        // between them is left unchecked; ASSERT stops at the first wrong row.
        for (int y = 0; y < c.blackUntil; ++y)
            ASSERT_EQ(at(bar, 10, y), QColor(Qt::black)) << "row " << y;
        for (int y = c.fullFrom; y < 350; ++y)
            ASSERT_EQ(at(bar, 10, y), kProgressLine) << "row " << y;
    }
}

// The bar a level starts with, whatever started it: empty while the level score is 0, otherwise that
// score against the requirement of the board just built.
TEST_F(FrameOpenWindow, EveryLevelStartShowsTheLevelScore)
{
    // The reference for an empty bar: 20 by 350, all black.
    QImage empty(20, 350, QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::black);
    // Builds a separate window, which is not shown, and moves its slider from 0 to 1 so it draws
    // one bar for the given pair, giving the expected picture without touching w.
    const auto barFor = [this](qint64 levelScore, qint64 requirement) {
        frmGame probe;
        probe.myLevelScore = levelScore;
        probe.myLevelRequirement = requirement;
        probe.Slider1()->setValue(1);
        return probe.ProgressImage;
    };

    // A window that has just opened, as Play Game and the welcome screen's New Game open it.
    EXPECT_EQ(w->ProgressImage, empty);

    // The level chooser keeps the level score.
    w->PopupMenu1()->setCurrentIndex(2);
    EXPECT_EQ(w->ProgressImage, empty) << "chooser, nothing scored";
    w->myLevelScore = 300;
    w->Slider1()->setValue(int(w->myLevelRequirement - 300));   // as a word scoring 300 leaves it
    // Rows 6 and 2 are levels 7 and 3; each comparison reads myLevelRequirement after the choice,
    // so the bar must be redrawn against the new level's requirement while keeping the score of
    // 300.
    for (int row : {6, 2}) {
        w->PopupMenu1()->setCurrentIndex(row);
        SCOPED_TRACE(testing::Message() << "chooser, level " << row + 1);
        EXPECT_NE(w->ProgressImage, empty);
        EXPECT_EQ(w->ProgressImage, barFor(300, w->myLevelRequirement));
    }

    // The game window's New Game in the middle of a level.
    w->NewGame();
    EXPECT_EQ(w->ProgressImage, empty) << "new game";

    // Next, once a level is won with its bar full.
    w->myLevelScore = w->myLevelRequirement;
    w->Slider1()->setValue(1);
    ASSERT_EQ(w->ProgressImage, barFor(1, 1));
    w->LevelIsOver = true;
    // NextLevel is called with LevelIsOver already set, as it stands when a level has been won.
    w->NextLevel();
    EXPECT_EQ(w->myLevel, 2);
    EXPECT_EQ(w->ProgressImage, empty) << "next level";
}

// Both canvases paint their images: Canvas7 shows ProgressImage and Canvas1 shows myBoard, read
// when grabbed.
TEST_F(FrameOpenWindow, CanvasesShowTheirPictures)
{
    redrawBar(*w, 1, 1);
    const QImage bar = w->Canvas7()->grab().toImage();
    EXPECT_EQ(at(bar, 0, 0), kProgressLine);
    EXPECT_EQ(at(bar, 19, 349), kProgressLine);

    w->myBoard = flat(350, 350, QColor(90, 30, 160));
    const QImage board = w->Canvas1()->grab().toImage();
    EXPECT_EQ(at(board, 0, 0), QColor(90, 30, 160));
    EXPECT_EQ(at(board, 349, 349), QColor(90, 30, 160));
}

TEST_F(FrameOpenWindow, LevelChooserSetsTheLevelOnlyInPlay)
{
    struct Case { const char* state; bool over, levelOver, paused, takesEffect; };
    const Case cases[] = {
        {"in play", false, false, false, true},
        {"game over", true, false, false, false},
        {"between levels", false, true, false, false},
        {"paused", false, false, true, false},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Every case starts from the same level, score, level score and list, so each expectation
        // below measures only what the choice itself changed.
        w->myLevel = 5;
        w->myScore = 120;
        w->myLevelScore = 30;
        w->ListBox1()->addItem(QStringLiteral("WORD"));
        const int rows = w->ListBox1()->count();
        w->GameIsOver = c.over;
        w->LevelIsOver = c.levelOver;
        w->mnuPause()->setChecked(c.paused);
        row = row == 2 ? 7 : 2;   // a different row each time, so the choice is a change
        w->PopupMenu1()->setCurrentIndex(row);
        // Only in play does the chosen row take effect, as level row + 1; the score, level score
        // and word list stay as they were in every case.
        EXPECT_EQ(w->myLevel, c.takesEffect ? row + 1 : 5);
        EXPECT_EQ(w->myScore, 120);
        EXPECT_EQ(w->myLevelScore, 30);
        EXPECT_EQ(w->ListBox1()->count(), rows);
        EXPECT_TRUE(w->PopupMenu1()->isHidden());   // a choice does not hide or show the chooser
        // Back in play before the next case, so one case's state never carries into the next.
        w->GameIsOver = w->LevelIsOver = false;
        w->mnuPause()->setChecked(false);
    }
}

// Picking two squares builds "first,second," in LetterStringIndexes; a level choice must undo all
// of it.
TEST_F(FrameOpenWindow, LevelChooserCancelsTheWordInProgress)
{
    w->SetupBoard();
    const int first = board::square(1, 1), second = board::square(1, 2);
    w->SelectLetter(first);
    w->SelectLetter(second);
    ASSERT_EQ(w->LetterStringIndexes, QStringLiteral("%1,%2,").arg(first).arg(second));
    w->PopupMenu1()->setCurrentIndex(3);
    EXPECT_EQ(w->myLevel, 4);
    EXPECT_TRUE(w->LetterStringIndexes.isEmpty());
    EXPECT_EQ(w->myLastLetterIndex, -1);
    // The letter at the first square is marked free again, and the word label is emptied.
    EXPECT_FALSE(w->UsedLetter[first]);
    EXPECT_EQ(w->StaticText3()->text(), QString());
}

// Both a sent close event and a close through the platform window are refused; the window stays
// shown, stays the shared instance, and its clock timer keeps repeating.
TEST_F(FrameOpenWindow, WindowManagerCloseIsIgnored)
{
    ASSERT_TRUE(w->isVisible());
    QCloseEvent request;
    QApplication::sendEvent(w, &request);
    EXPECT_FALSE(request.isAccepted());
    EXPECT_FALSE(w->windowHandle()->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(SharedInstance<frmGame>::existing(), w);
    EXPECT_EQ(w->Timer1()->Mode(), timermode::Repeating);
}

// Left and Top report back exactly what setLeftTop set, as a corner of the content area.
TEST_F(FrameOpenWindow, PositionIsTheContentAreasCorner)
{
    w->setLeftTop(210, 160);
    EXPECT_EQ(w->Left(), 210);
    EXPECT_EQ(w->Top(), 160);
}

TEST_F(FrameOpenWindow, DeferredCloseEndsEveryTimer)
{
    // Timer2 is made repeating first, so the check below shows the close turns off even a running
    // timer.
    w->Timer2()->setMode(timermode::Repeating);
    w->Timer3()->setMode(timermode::Single);
    // Firing Timer3 closes the window; w can still be read afterwards because its deletion waits
    // for the flush in TearDown.
    w->Timer3()->fire();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(SharedInstance<frmGame>::existing(), nullptr);
    for (GameTimer* timer : w->findChildren<GameTimer*>())
        EXPECT_EQ(timer->Mode(), timermode::Off) << timer->objectName().toStdString();
}

// get() returns the same window while it is open; after a close and a flush the old pointer is
// null and get() builds and shows a new one, which TearDown then closes.
TEST_F(FrameOpenWindow, SharedInstanceIsMadeAgainAfterClose)
{
    EXPECT_EQ(SharedInstance<frmGame>::get(), w);
    QPointer<frmGame> first = w;
    w->closeByProgram();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    frmGame* second = SharedInstance<frmGame>::get();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(SharedInstance<frmGame>::existing(), second);
    EXPECT_TRUE(second->isVisible());
}
