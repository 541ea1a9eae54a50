#pragma once
// The spelling-list editor's own menu bar: one object for the whole run, built on first use. File
// holds "Import Word List", whose command the open editor binds by item name; the Edit commands act
// on the text field that has the focus.

#include "app/MenuBar1.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;

class mbSpelling : public QObject {
    Q_OBJECT
public:
    // The shared instance. A build that fails leaves none, so the next call builds anew.
    static mbSpelling& instance();

    static const QList<MenuBar1::Entry>& fileEntries();
    static const QList<MenuBar1::Entry>& editEntries();

    QMenu* fileMenu() const { return file_; }
    QMenu* editMenu() const { return edit_; }
    QList<QMenu*> menus() const { return {file_, edit_}; }
    // The item of that name (menus and separators included), or nullptr.
    QAction* item(const QString& name) const;
    QStringList itemNames() const;

    // Makes a window's menu bar show the shared menus.
    void attachTo(QMenuBar* bar) const;

    // Binds a window's command to an item, replacing the binding of an earlier window. The binding
    // ends when that window is unbound or destroyed.
    void bind(const QString& itemName, QObject* window, std::function<bool()> command);
    void unbind(QObject* window);
    // Runs the command bound to the item; false when none is bound.
    bool run(const QString& itemName);

private:
    mbSpelling();   // the Constructor: Untitled0, then Untitled1
    void Untitled0();
    void Untitled1();
    QMenu* makeMenu(const char* name, const char* caption, const QList<MenuBar1::Entry>& entries);
    void enableEditItems();

    struct Binding {
        QPointer<QObject> window;
        std::function<bool()> command;
    };
    QMenu* file_ = nullptr;
    QMenu* edit_ = nullptr;
    QHash<QString, QAction*> items_;
    QHash<QString, Binding> bindings_;
};
