// The preferences window, the About window and what every dialog shares.
#include "app/Application.h"
#include "app/Controls.h"
#include "app/Module1.h"
#include "app/QuillDialog.h"
#include "app/iniClass.h"
#include "tests/support/TestEnv.h"
#include "windows/frmAbout.h"
#include "windows/frmPrefs.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Dialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The data folder is created before the iniClass is built on a file inside it. Each test
        // gets a new iniClass object over the same path.
        QDir().mkpath(Module1::DataFolder());
        App().myINI = std::make_unique<iniClass>(ini);
    }

    // The control's place in the window's content coordinates, also inside a group box.
    static QRect placeIn(QWidget* window, QWidget* control)
    {
        // mapTo adds up the offsets of every parent up to the window. For example, a check box at
        // (17,16) inside a group box placed at (20,14) comes out at (37,30).
        return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
    }

    // This path is shared by SetUp and by the tests that read, write or delete the preferences
    // file.
    const QString ini = Module1::DataFile(QStringLiteral("Quillmere.ini"));
};

// ---- Preferences ----

TEST_F(Dialogs, PrefsDesign)
{
    // get() returns the live shared instance, or builds one when none exists, as the later tests
    // show.
    frmPrefs* p = SharedInstance<frmPrefs>::get();
    EXPECT_EQ(p->windowTitle(), "Preferences");
    EXPECT_EQ(p->size(), QSize(227, 142));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(p->minimumSize(), p->maximumSize());
    EXPECT_FALSE(p->windowFlags() & Qt::WindowCloseButtonHint);

    // Geometry is compared in window coordinates through placeIn. Text is compared only for
    // buttons, so the group box's empty text is never checked. "&&" in a button text shows a
    // single ampersand.
    struct Row { QWidget* control; QRect geometry; QString text; };
    const Row rows[] = {
        {p->PushButton2(), {53, 105, 120, 22}, "Save && Close"},
        {p->GroupBox1(), {20, 14, 187, 79}, ""},
        {p->CheckBox1(), {37, 30, 163, 20}, "Show Available Plays"},
        {p->CheckBox2(), {37, 55, 163, 20}, "Flash Selected Tile"},
    };
    for (const Row& row : rows) {
        ASSERT_NE(row.control, nullptr);
        // The object name is streamed so that a failing row can be told apart from the others.
        EXPECT_EQ(placeIn(p, row.control), row.geometry) << row.control->objectName().toStdString();
        if (auto* b = qobject_cast<QAbstractButton*>(row.control)) {
            EXPECT_EQ(b->text(), row.text);
        }
    }
    // The check boxes sit inside the group box, which is why placeIn is used rather than
    // geometry().
    EXPECT_EQ(p->CheckBox1()->parentWidget(), p->GroupBox1());
    EXPECT_EQ(p->CheckBox2()->parentWidget(), p->GroupBox1());
    EXPECT_TRUE(p->GroupBox1()->title().isEmpty());
    // Save is neither default nor autoDefault, so Return never presses it; the test of keys below
    // relies on this.
    EXPECT_FALSE(p->PushButton2()->isDefault());
    EXPECT_FALSE(p->PushButton2()->autoDefault());
}

TEST_F(Dialogs, PrefsOpenWithTheOptionsInMemory)
{
    // Only three of the four combinations are run; both-off is not among them.
    for (auto [plays, flash] : {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}}) {
        Module1::ShowPlays = plays;
        Module1::ShowFlash = flash;
        // Each pass must get a new window, because the boxes are set from Module1 only when the
        // window is built.
        frmPrefs* p = SharedInstance<frmPrefs>::get();
        EXPECT_EQ(p->CheckBox1()->isChecked(), plays);
        EXPECT_EQ(p->CheckBox2()->isChecked(), flash);
        // done(0) ends the window and clears the shared instance, so the next get() builds a new
        // one.
        p->done(0);
    }
}

TEST_F(Dialogs, PrefsSaveWritesShowPlaysThenShowFlash)
{
    // A null before means the file is absent. The after value holds the exact bytes expected, with
    // each line ended by a carriage return.
    struct Case { QByteArray before; bool plays, flash; QByteArray after; };
    // Keys that are missing are appended, ShowPlays first and then ShowFlash. Keys that exist are
    // rewritten where they stand. In the third case ShowFlash stays ahead of UseSounds and
    // ShowPlays.
    const Case cases[] = {
        {{}, true, false, "[Options]\rShowPlays=1\rShowFlash=0\r"},
        {"[Options]\rUseSounds=1\rUseMusic=0\r", false, true,
         "[Options]\rUseSounds=1\rUseMusic=0\rShowPlays=0\rShowFlash=1\r"},
        {"[Options]\rShowFlash=1\rUseSounds=0\rShowPlays=0\r", true, false,
         "[Options]\rShowFlash=0\rUseSounds=0\rShowPlays=1\r"},
    };
    for (const Case& c : cases) {
        // The file is removed first, so a null before really leaves no file behind.
        QFile::remove(ini);
        if (!c.before.isNull())
            testenv::writeFile(ini, c.before);
        // Starting from the opposite values makes the click's effect visible in Module1.
        Module1::ShowPlays = !c.plays;
        Module1::ShowFlash = !c.flash;
        frmPrefs* p = SharedInstance<frmPrefs>::get();
        p->CheckBox1()->setChecked(c.plays);
        p->CheckBox2()->setChecked(c.flash);
        // Ticking a box alone changes no option.
        EXPECT_EQ(Module1::ShowPlays, !c.plays);

        // The click assigns both options, writes the file, and ends the window with Accepted.
        p->PushButton2()->click();
        EXPECT_EQ(Module1::ShowPlays, c.plays);
        EXPECT_EQ(Module1::ShowFlash, c.flash);
        EXPECT_EQ(testenv::readFile(ini), c.after);
        // Once the window has ended, it is no longer the shared instance.
        EXPECT_EQ(SharedInstance<frmPrefs>::existing(), nullptr);
        EXPECT_EQ(p->result(), QDialog::Accepted);
    }
}

TEST_F(Dialogs, PrefsHaveNoWayOutWithoutSaving)
{
    frmPrefs* p = SharedInstance<frmPrefs>::get();
    // The window is shown and given focus so the key clicks reach it.
    p->show();
    p->CheckBox1()->setFocus();
    // Escape would reject a plain QDialog, and Return or Enter would press a default button. Here
    // none of the three keys ends the window.
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(p, key);
    // close() is refused, so the window stays visible and stays shared.
    p->close();
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(SharedInstance<frmPrefs>::existing(), p);
    // Nothing was saved, so no preferences file exists.
    EXPECT_FALSE(QFile::exists(ini));
}

// A preferences file that cannot be written (here a folder stands in its place) is reported once, and
// the window closes all the same; the option stored before the failure keeps its new value.
TEST_F(Dialogs, PrefsCloseWhenTheFileCannotBeWritten)
{
    QFile::remove(ini);
    // A folder is created at the file's path, so writing the file fails.
    ASSERT_TRUE(QDir().mkpath(ini));
    Module1::ShowPlays = false;
    Module1::ShowFlash = false;
    frmPrefs* p = SharedInstance<frmPrefs>::get();
    p->show();
    p->CheckBox1()->setChecked(true);
    p->CheckBox2()->setChecked(true);

    // A real click: the failure goes the way of every handler's failure.
    QTest::mouseClick(p->PushButton2(), Qt::LeftButton);

    // Exactly one message is shown. It names the file's path and carries icon 2.
    ASSERT_EQ(testenv::messages().size(), 1);
    EXPECT_TRUE(testenv::messages().first().message.contains(ini));
    EXPECT_EQ(testenv::messages().first().icon, 2);
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(SharedInstance<frmPrefs>::existing(), nullptr);
    // ShowPlays true and ShowFlash false put the failure between the two assignments, which
    // matches the ShowPlays-then-ShowFlash order of the save.
    EXPECT_TRUE(Module1::ShowPlays);
    EXPECT_FALSE(Module1::ShowFlash);
    // The folder is removed so later tests can write the file again.
    QDir(ini).removeRecursively();
}

// ---- About ----

TEST_F(Dialogs, AboutDesign)
{
    // Built but not opened: the design's own texts are still in place.
    auto* a = new frmAbout;
    // The window is built directly, not through SharedInstance, so it is set to be deleted on
    // close.
    a->setAttribute(Qt::WA_DeleteOnClose);
    EXPECT_EQ(a->windowTitle(), "About Quillmere");
    EXPECT_EQ(a->size(), QSize(477, 305));
    EXPECT_EQ(a->minimumSize(), a->maximumSize());
    EXPECT_FALSE(a->windowFlags() & Qt::WindowCloseButtonHint);

    // Page 0 means on no tab page: the button, the tab panel and the credits. Page 1 is the About
    // tab and page 2 the Contact tab.
    struct Row { QWidget* control; QRect geometry; QString text; int page; };
    const Row rows[] = {
        {a->PushButton1(), {201, 263, 69, 22}, "Close", 0},
        {a->TabPanel1(), {20, 13, 437, 238}, "", 0},
        {a->lblCopyright(), {30, 223, 411, 15}, "(c)", 1},
        {a->StaticText2(), {170, 75, 271, 20}, "Version", 1},
        {a->StaticText3(), {30, 67, 289, 15}, "support@example.org", 2},
        {a->StaticText4(), {30, 127, 309, 17}, "https://www.example.org/quillmere/", 2},
        {a->StaticText7(), {30, 49, 100, 20}, "Email:", 2},
        {a->Canvas1(), {30, 71, 128, 128}, "", 1},
        {a->StaticText8(), {170, 46, 271, 28}, "Quillmere", 1},
        {a->Canvas2(), {235, 117, 140, 36}, "", 1},
        {a->Canvas3(), {301, 49, 140, 36}, "", 2},
        {a->StaticText15(), {30, 105, 100, 20}, "Web:", 2},
        {a->StaticText14(), {269, 425, 100, 20}, "", 0},
        {a->StaticText13(), {269, 410, 100, 20}, "Music:", 0},
        {a->StaticText12(), {98, 470, 206, 35}, "", 0},
        {a->StaticText11(), {98, 451, 100, 20}, "Game Design:", 0},
        {a->StaticText10(), {98, 425, 100, 20}, "", 0},
        {a->StaticText9(), {98, 410, 100, 20}, "Programming:", 0},
    };
    // The window must be shown for isVisible to reflect which tab page is current.
    a->show();
    for (const Row& row : rows) {
        ASSERT_NE(row.control, nullptr);
        const std::string name = row.control->objectName().toStdString();
        EXPECT_EQ(placeIn(a, row.control), row.geometry) << name;
        // A label's text is compared only where the row gives one.
        if (auto* l = qobject_cast<QLabel*>(row.control); l && !row.text.isEmpty()) {
            EXPECT_EQ(l->text(), row.text) << name;
        }
        // The "About" tab is shown first; the credits lie below the bottom edge.
        EXPECT_EQ(row.control->isVisible(), row.page != 2) << name;
        // Credit labels start at y 410 or lower, below the window height of 305. They count as
        // visible yet lie outside the window.
        if (row.page == 0 && qobject_cast<QLabel*>(row.control)) {
            EXPECT_GE(row.geometry.top(), a->height()) << name;
        }
    }
    EXPECT_EQ(a->TabPanel1()->count(), 2);
    EXPECT_EQ(a->TabPanel1()->tabText(0), "About");
    EXPECT_EQ(a->TabPanel1()->tabText(1), "Contact");
    // Close is the default button, so Return presses it.
    EXPECT_TRUE(a->PushButton1()->isDefault());

    // Switching tabs swaps the pages' controls; the button and the tab panel stay.
    a->TabPanel1()->setCurrentIndex(1);
    // Rows on page 0 are skipped. Page 1 rows are now hidden and page 2 rows shown.
    for (const Row& row : rows)
        if (row.page != 0) {
            EXPECT_EQ(row.control->isVisible(), row.page == 2) << row.control->objectName().toStdString();
        }
    EXPECT_TRUE(a->PushButton1()->isVisible());

}

TEST_F(Dialogs, AboutOpensOnItsFirstTabEveryTime)
{
    frmAbout* a = SharedInstance<frmAbout>::get();
    a->TabPanel1()->setCurrentIndex(1);
    // Close ends the window, so the next get() builds a new one, which starts on tab 0.
    a->PushButton1()->click();
    frmAbout* again = SharedInstance<frmAbout>::get();
    EXPECT_NE(again, a);
    EXPECT_EQ(again->TabPanel1()->currentIndex(), 0);
}

TEST_F(Dialogs, AboutShowsTheApplicationsVersionAndCopyright)
{
    // Both values are saved here and restored at the end, because each case overwrites them.
    const QString version = QCoreApplication::applicationVersion();
    const QVariant copyright = App().property("LongVersion");
    // The second case checks that empty values give empty labels.
    const QString cases[][2] = {{"9.8.7", "Quillmere 9.8.7, (c) Somebody"}, {"", ""}};
    for (const auto& c : cases) {
        QCoreApplication::setApplicationVersion(c[0]);
        App().setProperty("LongVersion", c[1]);
        frmAbout* a = SharedInstance<frmAbout>::get();
        // The labels show applicationVersion and the LongVersion property as they are, with
        // nothing added.
        EXPECT_EQ(a->StaticText2()->text(), c[0]);
        EXPECT_EQ(a->lblCopyright()->text(), c[1]);
        // Closing makes the next pass read the new values into a new window.
        a->PushButton1()->click();
    }
    QCoreApplication::setApplicationVersion(version);
    App().setProperty("LongVersion", copyright);
}

TEST_F(Dialogs, AboutLinkOpensItsOwnAddress)
{
    frmAbout* a = SharedInstance<frmAbout>::get();
    a->show();
    // The link sits on the Contact tab, index 1, and has to be visible to receive mouse events.
    a->TabPanel1()->setCurrentIndex(1);
    QLabel* link = a->StaticText4();
    // The expected address is parsed from the label's own text.
    const QUrl address(link->text());
    EXPECT_TRUE(address.isValid());
    EXPECT_EQ(address.scheme(), "https");
    EXPECT_TRUE(address.host().endsWith("example.org"));

    QEvent enter(QEvent::Enter);
    // An Enter event alone is enough to give the label its pointing-hand cursor.
    QCoreApplication::sendEvent(link, &enter);
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);

    // Released far outside the label after a drag, the press still opens the address.
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(5, 5));
    // The release point (400,200) lies outside the 309 by 17 label, yet the address is still
    // opened once.
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(400, 200));
    EXPECT_EQ(testenv::urlsOpened(), QList<QUrl>{address});

    // Nothing else opens an address; the window stays open.
    QTest::mouseClick(a->StaticText3(), Qt::LeftButton);
    EXPECT_EQ(testenv::urlsOpened().size(), 1);
    EXPECT_EQ(SharedInstance<frmAbout>::existing(), a);
}

TEST_F(Dialogs, AboutClosesOnlyThroughClose)
{
    frmAbout* a = SharedInstance<frmAbout>::get();
    a->show();
    a->close();   // a window-manager request: there is no close box
    EXPECT_TRUE(a->isVisible());
    // Escape ends the window and clears the shared instance.
    QTest::keyClick(a, Qt::Key_Escape);
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(SharedInstance<frmAbout>::existing(), nullptr);

    a = SharedInstance<frmAbout>::get();
    a->show();
    // Return presses the default Close button, which ends the window as well.
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_FALSE(a->isVisible());
}

// ---- What every dialog shares ----

// A dialog of the base's own, which notes when it closes and what its shared instance was then.
class ProbeDialog : public QuillDialog {
public:
    // With this set to true, the tests below expect the probe to be visible straight after get(),
    // without any show() call.
    static constexpr bool kVisibleWhenCreated = true;
    // By default the program's own close() is refused as well.
    explicit ProbeDialog(bool programMayClose = false) { setProgramMayClose(programMayClose); }
    // closings counts the onClosing calls. sharedWhileClosing starts true, so a false value proves
    // that the shared instance was already cleared when onClosing ran.
    int closings = 0;
    bool sharedWhileClosing = true;

protected:
    void onClosing() override
    {
        ++closings;
        sharedWhileClosing = SharedInstance<ProbeDialog>::existing() != nullptr;
    }
};

// get() takes no arguments, so this default-constructible subclass is how a probe that allows
// program closes can be made as a shared instance.
class ClosableProbe : public ProbeDialog {
public:
    ClosableProbe() : ProbeDialog(true) {}
};

// The close event is marked spontaneous, as window-manager requests are, and is delivered through
// notify instead of close().
void requestCloseFromWindowManager(QWidget* w)
{
    QCloseEvent request;
    QSpontaneKeyEvent::setSpontaneous(&request);
    QApplication::instance()->notify(w, &request);
}

TEST_F(Dialogs, OnlyDoneClosesADialogAndItsSharedInstanceGoesFirst)
{
    ProbeDialog* d = SharedInstance<ProbeDialog>::get();
    requestCloseFromWindowManager(d);
    // close() returns false, which means the program's close is refused as well.
    EXPECT_FALSE(d->close());
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(SharedInstance<ProbeDialog>::existing(), d);

    d->done(QDialog::Accepted);
    // The second done() has no effect, so closings stays at 1.
    d->done(QDialog::Rejected);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->closings, 1);
    EXPECT_FALSE(d->sharedWhileClosing);
    EXPECT_EQ(SharedInstance<ProbeDialog>::existing(), nullptr);
    // A new instance is returned even though the old object may still be waiting for deferred
    // deletion.
    EXPECT_NE(SharedInstance<ProbeDialog>::get(), d);   // even before Qt deletes the closed one
}

TEST_F(Dialogs, ADialogTheProgramClosesRefusesOnlyTheWindowManager)
{
    ClosableProbe* d = SharedInstance<ClosableProbe>::get();
    // The window-manager request is refused, and onClosing does not run.
    requestCloseFromWindowManager(d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->closings, 0);

    // The program's close is accepted, runs onClosing once and clears the shared instance.
    EXPECT_TRUE(d->close());
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->closings, 1);
    EXPECT_EQ(SharedInstance<ClosableProbe>::existing(), nullptr);
}

} // namespace
