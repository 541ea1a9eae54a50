#pragma once
// The main menu bar: one object for the whole run. Every main window's QMenuBar shows its two menus,
// so a check mark set anywhere shows everywhere. The bar carries no command logic: the front window
// runs what it bound to an item's name.

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QKeySequence;
class QMenu;
class QMenuBar;

class MenuBar1 : public QObject {
    Q_OBJECT
public:
    struct Entry {
        const char* name;
        const char* caption;
        const char* shortcut;   // nullptr: not given (separators); "" no shortcut
        enum Kind { Item, Separator, Quit, Prefs, About } kind;
    };
    static const QList<Entry>& gameEntries();
    static const QList<Entry>& helpEntries();

    QMenu* gameMenu() const { return game_; }
    QMenu* helpMenu() const { return help_; }
    QList<QMenu*> menus() const { return {game_, help_}; }

    // The item of that name (menus included), or nullptr.
    QAction* item(const QString& name) const;
    QStringList itemNames() const;

    // Makes a window's menu bar show the shared menus.
    void attachTo(QMenuBar* bar) const;

    // Enables the items for which `bound` is true and disables the rest; the menus themselves stay
    // enabled, and no check mark changes.
    void enableItems(const std::function<bool(const QString& name)>& bound) const;

signals:
    // Emitted before a menu shows, so the application can update the sound check marks.
    void aboutToShowMenu();

private:
    friend MenuBar1& menuBar1();
    MenuBar1();
    void Untitled0();
    void Untitled1();
    QMenu* buildMenu(const char* name, const char* caption, const QList<Entry>& entries);

    QMenu* game_ = nullptr;
    QMenu* help_ = nullptr;
    QHash<QString, QAction*> items_;
};

// The shared instance, made on first use and never made again.
MenuBar1& menuBar1();

// The look of every menu bar of the game, in the window it belongs to: wood brown, never moved into a
// desktop's global menu.
inline constexpr unsigned kMenuBarColor = 0x804000;
void styleMenuBar(QMenuBar* bar);

// A shortcut as the menu designs give it ("Cmd+Z"; empty: none).
QKeySequence menuShortcut(const char* shortcut);

// Builds a menu of a menu design: the menu and each entry's action carry their names and are added
// to `items` (separators included); every item that is not a separator, with its caption, shortcut
// and role, goes to `attach` for its command.
QMenu* buildDesignMenu(const char* name, const char* caption, const QList<MenuBar1::Entry>& entries,
                       QHash<QString, QAction*>& items,
                       const std::function<void(QAction* action, const QString& name)>& attach);
