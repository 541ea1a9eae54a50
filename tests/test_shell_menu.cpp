// The main menu bar: one shared object, its items, captions, shortcuts and check marks.

#include "app/Application.h"
#include "app/MenuBar1.h"
#include "app/Module1.h"
#include "app/QuillWindow.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestEnv.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

// One expected menu entry, in the order the menu holds its actions. Most rows give only three
// fields, so the role defaults to no role and checkable to false.
struct Expected {
    const char* name;
    const char* caption;
    // An empty string is not the same as nullptr here: it expects a real item whose shortcut is an
    // empty QKeySequence.
    const char* shortcut;   // nullptr: a separator
    QAction::MenuRole role = QAction::NoRole;
    bool checkable = false;
};

// Checks the menu's object name and title, that the shared bar finds the menu by name, and then
// each action in order. The ASSERT on the count returns from the function before any index past
// the end of the list is read.
void expectMenu(QMenu* menu, const char* name, const char* caption, const std::vector<Expected>& entries)
{
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QString::fromLatin1(name));
    EXPECT_EQ(menu->title(), QString::fromLatin1(caption));
    // A lookup by a menu's name gives back its menu action, not the QMenu, so menus and their
    // items are found through the same name lookup.
    EXPECT_EQ(menuBar1().item(QString::fromLatin1(name)), menu->menuAction());
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(actions.size(), qsizetype(entries.size())) << name;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Expected& e = entries[i];
        QAction* a = actions[qsizetype(i)];
        // Tags every failure in this pass with the item's name, since the loop index alone would
        // not show which row failed.
        SCOPED_TRACE(e.name);
        EXPECT_EQ(a->objectName(), QString::fromLatin1(e.name));
        EXPECT_EQ(menuBar1().item(QString::fromLatin1(e.name)), a);
        EXPECT_TRUE(a->isVisible());
        EXPECT_FALSE(a->isChecked()) << "no item starts with a mark";
        // For a separator the table holds "-" as its caption, but only the separator flag is
        // compared; text, shortcut, role and checkability are skipped.
        if (!e.shortcut) {
            EXPECT_TRUE(a->isSeparator());
            continue;
        }
        EXPECT_FALSE(a->isSeparator());
        EXPECT_EQ(a->text(), QString::fromLatin1(e.caption));
        // Comparing QKeySequence values means "Ctrl+P" matches however the action stores it, and
        // "" must give an empty sequence.
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(e.shortcut)));
        EXPECT_EQ(a->menuRole(), e.role);
        EXPECT_EQ(a->isCheckable(), e.checkable);
    }
}

TEST(MainMenuBar, ItemsCaptionsAndShortcuts)
{
    // Taking the address on two calls shows that menuBar1() returns one object, not a new one per
    // call.
    ASSERT_EQ(&menuBar1(), &menuBar1()) << "one object for the run";
    EXPECT_EQ(menuBar1().menus().size(), 2);
    expectMenu(menuBar1().gameMenu(), "mnuGame", "&Game",
               {{"mnuPause", "&Pause", "Ctrl+P", QAction::NoRole, true},
                {"mnuDashsd48", "-", nullptr},
                {"mnuNewGame", "New Game", "Ctrl+N"},
                {"mnuMainForm", "Return to Welcome Screen", "Ctrl+W"},
                {"mnuDashdj3", "-", nullptr},
                {"mnuSounds", "Sounds", "", QAction::NoRole, true},
                {"mnuBackMusic", "Background Music", "", QAction::NoRole, true},
                {"mnu2390y4rhwefn", "-", nullptr},
                {"mnuSpellingList", "Create Spelling List", ""},
                {"mnuDash34n6", "-", nullptr},
                {"FileQuit", "E&xit", "Ctrl+Q", QAction::QuitRole}});
    expectMenu(menuBar1().helpMenu(), "mnuHelp", "Help",
               {{"mnuShowHelp", "Show Help", ""},
                {"mnuClearHighs", "Clear High Scores", ""},
                {"UntitledMenu3", "-", nullptr},
                {"mnuAddWord", "Add Word", ""},
                {"mnuPrefs", "Preferences", "", QAction::PreferencesRole},
                {"mnuAbout", "About Quillmere", "", QAction::AboutRole}});
    // 2 menus plus 11 Game entries plus 6 Help entries make 19 names.
    EXPECT_EQ(menuBar1().itemNames().size(), 2 + 11 + 6) << "every name distinct";
}

// An empty subclass, so each test can make plain windows; each gets its own menu bar showing the
// shared menus.
class TestWindow : public QuillWindow {};

TEST(MainMenuBar, EveryWindowShowsTheSameMenus)
{
    TestWindow first;
    TestWindow second;
    // Both windows must hold the very same QMenu objects, Game first and Help second.
    for (TestWindow* w : {&first, &second}) {
        const QList<QAction*> top = w->menuBar()->actions();
        ASSERT_EQ(top.size(), 2);
        EXPECT_EQ(top[0]->menu(), menuBar1().gameMenu());
        EXPECT_EQ(top[1]->menu(), menuBar1().helpMenu());
    }
    // The mark is set through the shared item and read back through the second window's bar, which
    // shows the windows use the same actions. It is cleared afterwards so later tests start
    // unmarked.
    menuBar1().item(QStringLiteral("mnuPause"))->setChecked(true);
    EXPECT_TRUE(second.menuBar()->actions()[0]->menu()->actions()[0]->isChecked());
    menuBar1().item(QStringLiteral("mnuPause"))->setChecked(false);
}

TEST(MainMenuBar, SoundMarksFollowTheSwitchesWhenAMenuShows)
{
    QAction* sounds = menuBar1().item(QStringLiteral("mnuSounds"));
    QAction* music = menuBar1().item(QStringLiteral("mnuBackMusic"));
    QAction* pause = menuBar1().item(QStringLiteral("mnuPause"));
    struct Case {
        bool sounds;
        bool music;
    };
    // The four cases cover every pair of the two switches, and each one runs once per menu, so
    // showing either menu must refresh the marks.
    for (const Case& c : {Case{true, false}, Case{false, true}, Case{true, true}, Case{false, false}}) {
        Module1::UseSounds = c.sounds;
        Module1::UseBackMusic = c.music;
        for (QMenu* menu : menuBar1().menus()) {
            // Each mark starts opposite to its switch, so the check after aboutToShow passes only
            // if showing the menu copied the switch. For example, with sounds on, the mark starts
            // off and must turn on.
            sounds->setChecked(!c.sounds);
            music->setChecked(!c.music);
            // The signal is emitted directly, so no menu is opened on screen.
            emit menu->aboutToShow();
            EXPECT_EQ(sounds->isChecked(), c.sounds);
            EXPECT_EQ(music->isChecked(), c.music);
            EXPECT_FALSE(pause->isChecked()) << "no other mark is touched";
        }
    }
    // Leaves both marks off so that the "no item starts with a mark" check holds in later tests.
    sounds->setChecked(false);
    music->setChecked(false);
}

// An item that would do nothing in the window in front is greyed out, so its shortcut does nothing
// either; the menus stay enabled and no check mark changes.
TEST(MainMenuBar, OnlyItemsTheFrontWindowBindsAreEnabled)
{
    // Sorted names of the enabled plain items; separators and the menus' own actions are left out,
    // since those are checked apart.
    auto enabled = [] {
        QStringList names;
        for (const QString& name : menuBar1().itemNames())
            if (QAction* a = menuBar1().item(name); !a->isSeparator() && !a->menu() && a->isEnabled())
                names.append(name);
        names.sort();
        return names;
    };
    // Binds each name in the window to a handler that does nothing and returns false.
    auto bind = [](TestWindow& w, const QStringList& names) {
        for (const QString& name : names)
            w.bindMenu(name, [] { return false; });
    };
    QAction* pause = menuBar1().item(QStringLiteral("mnuPause"));
    // The mark is set before any window binds, so the test can show later that switching the front
    // window keeps it.
    pause->setChecked(true);
    TestWindow first;
    bind(first, {"mnuSounds", "FileQuit"});
    first.show();
    // With first in front, only its two bound items are enabled, and every unbound item is greyed.
    EXPECT_EQ(enabled(), QStringList({"FileQuit", "mnuSounds"}));
    // The enabled set updates at once, with no change of front window.
    bind(first, {"mnuPause"});   // bound while in front
    EXPECT_EQ(enabled(), QStringList({"FileQuit", "mnuPause", "mnuSounds"}));

    TestWindow second;
    bind(second, {"mnuAddWord"});
    second.show();
    // Once second is in front, first's bindings no longer count.
    EXPECT_EQ(enabled(), QStringList({"mnuAddWord"}));
    EXPECT_FALSE(pause->isEnabled());
    pause->trigger();   // a disabled item runs nothing
    for (QMenu* menu : menuBar1().menus()) {
        EXPECT_TRUE(menu->menuAction()->isEnabled());
        // Showing a menu refreshes the sound marks but must not enable items that the front window
        // does not bind.
        emit menu->aboutToShow();
        EXPECT_EQ(enabled(), QStringList({"mnuAddWord"}));
    }
    second.close();
    // Closing second puts first back in front, and its three bindings enable their items again.
    EXPECT_EQ(enabled(), QStringList({"FileQuit", "mnuPause", "mnuSounds"}));
    EXPECT_TRUE(pause->isChecked()) << "marks stay as they are";
    first.close();
    // With no window left open, nothing is enabled.
    EXPECT_EQ(enabled(), QStringList());
    pause->setChecked(false);
}

TEST(MainMenuBar, ItemsRunWhatTheFrontWindowBound)
{
    TestWindow window;
    window.show();
    int sounds = 0;
    // The handler counts its calls; the check below shows its false result leaves the item's mark
    // unchanged.
    window.bindMenu(QStringLiteral("mnuSounds"), [&] {
        ++sounds;
        return false;
    });
    ASSERT_EQ(QuillWindow::front(), &window);
    QAction* item = menuBar1().item(QStringLiteral("mnuSounds"));
    item->trigger();
    EXPECT_EQ(sounds, 1);
    EXPECT_FALSE(item->isChecked()) << "choosing an item never sets its mark by itself";
    menuBar1().item(QStringLiteral("mnuPause"))->trigger();   // not bound here: nothing happens
    EXPECT_FALSE(menuBar1().item(QStringLiteral("mnuPause"))->isChecked());
    window.close();
}

} // namespace
