/*
 * Builds the single shared spelling menu bar: File and Edit menus made from the entry tables, with
 * their items recorded by name in items_. An Edit item found in editCommands acts directly on the
 * focused QLineEdit. Any other item calls run, which dispatches to the command a window has bound
 * under that item name. The Edit items' enabled states are recomputed each time the Edit menu is
 * about to show.
 */
#include "wordlists/mbSpelling.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

namespace {

// The focused text field, which the Edit commands work on; nullptr when none has the focus.
QLineEdit* focusedField()
{
    // A focus widget that is not a QLineEdit also gives nullptr, so the Edit commands do nothing
    // on it.
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

using FieldCommand = void (*)(QLineEdit&);
const QHash<QString, FieldCommand>& editCommands()
{
    // Keyed by item name and built once on first use. A name that is not in the table, such as
    // mnuOpenWordList, goes to run instead.
    static const QHash<QString, FieldCommand> commands{
        {QStringLiteral("EditUndo"), [](QLineEdit& e) { e.undo(); }},
        {QStringLiteral("EditCut"), [](QLineEdit& e) { e.cut(); }},
        {QStringLiteral("EditCopy"), [](QLineEdit& e) { e.copy(); }},
        {QStringLiteral("EditPaste"), [](QLineEdit& e) { e.paste(); }},
        // Delete removes the selection only, as the menu command does; a key press does the rest.
        {QStringLiteral("EditClear"), [](QLineEdit& e) { if (e.hasSelectedText()) e.del(); }},
        {QStringLiteral("EditSelectAll"), [](QLineEdit& e) { e.selectAll(); }},
    };
    return commands;
}

} // namespace

mbSpelling& mbSpelling::instance()
{
    // Allocated once and never deleted, so it lasts for the rest of the run.
    static mbSpelling* bar = new mbSpelling();
    return *bar;
}

const QList<MenuBar1::Entry>& mbSpelling::fileEntries()
{
    static const QList<MenuBar1::Entry> entries{
        {"mnuOpenWordList", "Import Word List", "", MenuBar1::Entry::Item},
    };
    return entries;
}

const QList<MenuBar1::Entry>& mbSpelling::editEntries()
{
    static const QList<MenuBar1::Entry> entries{
        {"EditUndo", "&Undo", "Cmd+Z", MenuBar1::Entry::Item},
        {"EditSeparator1", "-", nullptr, MenuBar1::Entry::Separator},
        {"EditCut", "Cu&t", "Cmd+X", MenuBar1::Entry::Item},
        {"EditCopy", "&Copy", "Cmd+C", MenuBar1::Entry::Item},
        {"EditPaste", "&Paste", "Cmd+V", MenuBar1::Entry::Item},
        {"EditClear", "&Delete", "", MenuBar1::Entry::Item},
        {"EditSeparator2", "-", nullptr, MenuBar1::Entry::Separator},
        {"EditSelectAll", "Select &All", "Cmd+A", MenuBar1::Entry::Item},
    };
    return entries;
}

mbSpelling::mbSpelling()
{
    // File is made before Edit, and attachTo adds them to a bar in that same order.
    Untitled0();
    Untitled1();
}

void mbSpelling::Untitled0()
{
    file_ = makeMenu("FileMenu", "&File", fileEntries());
}

void mbSpelling::Untitled1()
{
    edit_ = makeMenu("EditMenu", "&Edit", editEntries());
    // Enabling is recomputed on every showing, so the items follow the focus and clipboard as they
    // stand at that moment.
    connect(edit_, &QMenu::aboutToShow, this, &mbSpelling::enableEditItems);
}

QMenu* mbSpelling::makeMenu(const char* name, const char* caption, const QList<MenuBar1::Entry>& entries)
{
    return buildDesignMenu(name, caption, entries, items_, [this](QAction* action, const QString& itemName) {
        // A null value from the hash means the item has no field command. The function pointer is
        // copied into the lambda, so the table is not consulted when the item is triggered.
        if (const FieldCommand command = editCommands().value(itemName)) {
            connect(action, &QAction::triggered, this, [command] {
                if (QLineEdit* field = focusedField())
                    command(*field);
            });
        } else {
            // itemName is captured by value for each action, so each item dispatches under its own
            // name.
            connect(action, &QAction::triggered, this, [this, itemName] { run(itemName); });
        }
    });
}

// Automatic enabling: an Edit command is offered when the focused field can carry it out.
void mbSpelling::enableEditItems()
{
    QLineEdit* field = focusedField();
    const bool selected = field && field->hasSelectedText();
    const bool editable = field && !field->isReadOnly();
    const bool clipboardText = !QApplication::clipboard()->text().isEmpty();
    // field is dereferenced only when editable is true, and editable requires a non-null field.
    item(QStringLiteral("EditUndo"))->setEnabled(editable && field->isUndoAvailable());
    item(QStringLiteral("EditCut"))->setEnabled(editable && selected);
    item(QStringLiteral("EditCopy"))->setEnabled(selected);
    item(QStringLiteral("EditPaste"))->setEnabled(editable && clipboardText);
    item(QStringLiteral("EditClear"))->setEnabled(editable && selected);
    // Select All needs only a field that holds text; read-only fields count too.
    item(QStringLiteral("EditSelectAll"))->setEnabled(field && !field->text().isEmpty());
}

QAction* mbSpelling::item(const QString& name) const
{
    // An unknown name gives nullptr. enableEditItems dereferences the result, so it relies on
    // every Edit item name being present.
    return items_.value(name, nullptr);
}

QStringList mbSpelling::itemNames() const
{
    return items_.keys();
}

void mbSpelling::attachTo(QMenuBar* bar) const
{
    // Clearing first means a bar attached twice still shows each menu once.
    bar->clear();
    bar->addMenu(file_);
    bar->addMenu(edit_);
}

void mbSpelling::bind(const QString& itemName, QObject* window, std::function<bool()> command)
{
    // insert replaces any existing binding under the same name, so the last window to bind wins.
    bindings_.insert(itemName, Binding{window, std::move(command)});
}

void mbSpelling::unbind(QObject* window)
{
    for (auto it = bindings_.begin(); it != bindings_.end();) {
        // Also drops bindings whose window has been destroyed, because the QPointer then reads
        // null.
        if (it->window == window || !it->window)
            it = bindings_.erase(it);
        else
            ++it;
    }
}

bool mbSpelling::run(const QString& itemName)
{
    const auto it = bindings_.constFind(itemName);
    // A binding whose window is gone counts as unbound: the command is not called and the result
    // is false.
    if (it == bindings_.constEnd() || !it->window)
        return false;
    return it->command();
}
