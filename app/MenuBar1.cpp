/*
 * Builds the two shared menus once from the static entry tables. Every action gets a name and goes
 * into one name-to-action map, which lookup, enabling and command dispatch all use. A triggered
 * item undoes Qt's own check toggle and hands its name to the front window's command runner, so
 * only the program sets check marks. Each window's bar then shows the same two QMenu objects
 * through attachTo.
 */
#include "app/MenuBar1.h"

#include "app/QuillWindow.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

QKeySequence menuShortcut(const char* shortcut)
{
    // "Cmd+" names the primary shortcut modifier: Ctrl on Linux.
    QString text = QString::fromLatin1(shortcut);
    // "Cmd+Q" becomes "Ctrl+Q"; an empty string gives an empty sequence, which means no shortcut.
    text.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"));
    return QKeySequence(text);
}

const QList<MenuBar1::Entry>& MenuBar1::gameEntries()
{
    // The order here is the menu order. Separators need distinct names too, because each name is a
    // key of items_ and a duplicate would replace the earlier action.
    static const QList<Entry> entries{
        {"mnuPause", "&Pause", "Cmd+P", Entry::Item},
        {"mnuDashsd48", "-", nullptr, Entry::Separator},
        {"mnuNewGame", "New Game", "Cmd+N", Entry::Item},
        {"mnuMainForm", "Return to Welcome Screen", "Cmd+W", Entry::Item},
        {"mnuDashdj3", "-", nullptr, Entry::Separator},
        {"mnuSounds", "Sounds", "", Entry::Item},
        {"mnuBackMusic", "Background Music", "", Entry::Item},
        {"mnu2390y4rhwefn", "-", nullptr, Entry::Separator},
        {"mnuSpellingList", "Create Spelling List", "", Entry::Item},
        {"mnuDash34n6", "-", nullptr, Entry::Separator},
        {"FileQuit", "E&xit", "Cmd+Q", Entry::Quit},
    };
    return entries;
}

const QList<MenuBar1::Entry>& MenuBar1::helpEntries()
{
    static const QList<Entry> entries{
        {"mnuShowHelp", "Show Help", "", Entry::Item},
        {"mnuClearHighs", "Clear High Scores", "", Entry::Item},
        {"UntitledMenu3", "-", nullptr, Entry::Separator},
        {"mnuAddWord", "Add Word", "", Entry::Item},
        {"mnuPrefs", "Preferences", "", Entry::Prefs},
        {"mnuAbout", "About Quillmere", "", Entry::About},
    };
    return entries;
}

MenuBar1::MenuBar1()
{
    Untitled0();
    Untitled1();
}

void MenuBar1::Untitled0()
{
    game_ = buildMenu("mnuGame", "&Game", gameEntries());
}

void MenuBar1::Untitled1()
{
    help_ = buildMenu("mnuHelp", "Help", helpEntries());
}

QMenu* buildDesignMenu(const char* name, const char* caption, const QList<MenuBar1::Entry>& entries,
                       QHash<QString, QAction*>& items,
                       const std::function<void(QAction* action, const QString& name)>& attach)
{
    // The menu gets no parent widget, so no window's bar owns it; attachTo adds it to each bar by
    // pointer.
    auto* menu = new QMenu(QString::fromLatin1(caption));
    menu->setObjectName(QString::fromLatin1(name));
    // The menu's own action carries the menu's name, so item("mnuGame") finds it and enableItems
    // can skip it through menu().
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    items.insert(QString::fromLatin1(name), menu->menuAction());
    for (const MenuBar1::Entry& e : entries) {
        const QString itemName = QString::fromLatin1(e.name);
        QAction* action = nullptr;
        if (e.kind == MenuBar1::Entry::Separator) {
            action = menu->addSeparator();
        } else {
            action = menu->addAction(QString::fromLatin1(e.caption));
            action->setShortcut(menuShortcut(e.shortcut));
            switch (e.kind) {
            case MenuBar1::Entry::Quit: action->setMenuRole(QAction::QuitRole); break;
            case MenuBar1::Entry::Prefs: action->setMenuRole(QAction::PreferencesRole); break;
            case MenuBar1::Entry::About: action->setMenuRole(QAction::AboutRole); break;
            default: action->setMenuRole(QAction::NoRole); break;
            }
            attach(action, itemName);
        }
        action->setObjectName(itemName);
        items.insert(itemName, action);
    }
    return menu;
}

QMenu* MenuBar1::buildMenu(const char* name, const char* caption, const QList<Entry>& entries)
{
    QMenu* menu = buildDesignMenu(name, caption, entries, items_, [this](QAction* action, const QString& itemName) {
        // Three items carry a check mark; the program sets it, a click never toggles it.
        action->setCheckable(itemName == QLatin1String("mnuPause") || itemName == QLatin1String("mnuSounds")
                             || itemName == QLatin1String("mnuBackMusic"));
        // Qt toggles a checkable action before triggered fires, with checked as the new state;
        // setting !checked restores the old mark before the command runs.
        connect(action, &QAction::triggered, this, [action, itemName](bool checked) {
            if (action->isCheckable())
                action->setChecked(!checked);   // undo Qt's own toggle
            QuillWindow::runFrontCommand(itemName);
        });
    });
    // Every menu's aboutToShow reaches the one signal, so the sound marks are refreshed whichever
    // menu opens.
    connect(menu, &QMenu::aboutToShow, this, &MenuBar1::aboutToShowMenu);
    return menu;
}

QAction* MenuBar1::item(const QString& name) const
{
    return items_.value(name, nullptr);
}

QStringList MenuBar1::itemNames() const
{
    return items_.keys();
}

void MenuBar1::attachTo(QMenuBar* bar) const
{
    // Removing the bar's actions first means attaching twice does not show the menus twice.
    bar->clear();
    bar->addMenu(game_);
    bar->addMenu(help_);
}

void MenuBar1::enableItems(const std::function<bool(const QString& name)>& bound) const
{
    for (auto it = items_.cbegin(); it != items_.cend(); ++it)
        if (!it.value()->isSeparator() && !it.value()->menu())
            it.value()->setEnabled(bound(it.key()));
}

void styleMenuBar(QMenuBar* bar)
{
    // Keeping the bar in its window lets the palette colour show; autofill paints that Window
    // colour behind the items.
    bar->setNativeMenuBar(false);
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Window, QColor(kMenuBarColor));
    bar->setPalette(pal);
    bar->setAutoFillBackground(true);
}

MenuBar1& menuBar1()
{
    // Made with new and never deleted, so the menus outlive every window that shows them.
    static MenuBar1* bar = new MenuBar1();
    return *bar;
}
