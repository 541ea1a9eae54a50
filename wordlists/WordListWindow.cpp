/*
 * Base dialog for the word-list editors. It builds the shared field, buttons, list and labels on a
 * fixed-size content widget, and loads and stores the list file. loadList fills the list box, and
 * storeList writes the rows back. When a list cannot be written, its rows go into a table keyed by
 * path that lives for the whole run, so the next loadList of that path shows them again. Each
 * subclass attaches its own controls through buildEditorControls and supplies its checks through
 * addWordRules.
 */
#include "wordlists/WordListWindow.h"

#include "app/Controls.h"
#include "app/MenuBar1.h"
#include "app/Module1.h"
#include "app/QuillWindow.h"
#include "app/WordListFile.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

namespace {

// Lists this run could not store, by path: the rows, and whether the stored file is being kept.
struct Unstored {
    // The rows as they were when storing last failed or was skipped.
    QStringList rows;
    // A copy of keepStoredFile_, so a reopened editor still refuses to overwrite a file it could
    // not read.
    bool fileKept = false;
};
// The table is built on first use and lasts for the rest of the run.
QHash<QString, Unstored>& unstored()
{
    static QHash<QString, Unstored> lists;
    return lists;
}

void fieldSettings(QObject* control)
{
    auto* field = static_cast<QLineEdit*>(control);
    // This lifts QLineEdit's default limit of 32767 characters; length is judged only by
    // checkNewWord.
    field->setMaxLength(std::numeric_limits<int>::max());   // no limit of its own
    field->setFrame(true);
    // White background and black text are set regardless of the dialog's palette.
    QPalette pal = field->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Text, Qt::black);
    field->setPalette(pal);
}

void listSettings(QObject* control)
{
    auto* list = static_cast<ListBox*>(control);
    list->DefaultRowHeight = 20;
    // Only one row can be chosen, which matches PushButton2_Action deleting a single item. With
    // drag and drop off, rows change only through Add Word and Delete Word.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setDragDropMode(QAbstractItemView::NoDragDrop);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFocusPolicy(Qt::StrongFocus);
}

// Widens a label whose text would overflow its box. A right-aligned label grows to the left and
// keeps its right edge; for a box at 207 with width 100 and a need of 120, the left edge becomes
// 306 + 1 - 120 = 187. Any other label grows to the right.
void fitLabel(QObject* control)
{
    auto* label = static_cast<QLabel*>(control);
    const int needed = label->fontMetrics().horizontalAdvance(label->text());
    QRect box = label->geometry();
    if (needed <= box.width())
        return;
    if (label->alignment() & Qt::AlignRight)
        box.setLeft(box.right() + 1 - needed);
    else
        box.setWidth(needed);
    label->setGeometry(box);
}

} // namespace

ControlSpec WordListWindow::labelSpec(const char* name, QRect geometry, const char* text, Qt::Alignment alignment)
{
    // White 12-point text; each label is widened by fitLabel once it is built.
    return {.name = name, .kind = "Label", .geometry = geometry, .caption = text, .fontSize = 12,
            .textColor = QColor(0xFFFFFF), .alignment = alignment, .settings = fitLabel};
}

ControlSpec WordListWindow::buttonSpec(const char* name, QRect geometry, const char* text, int fontSize)
{
    // With auto-default off, Return never presses these buttons. Only PushButton1, through
    // defaultButtonSettings, answers Return.
    return {.name = name, .kind = "PushButton", .geometry = geometry, .caption = text, .fontSize = fontSize,
            .settings = [](QObject* b) { static_cast<QPushButton*>(b)->setAutoDefault(false); }};
}

// The dialog's parent is the front window. The SetFixedSize constraint makes the dialog exactly
// the size of the content plus any menu bar added later.
WordListWindow::WordListWindow(QSize contentSize, QColor backColor)
    : QuillDialog(QuillWindow::front()), content_(new QWidget(this))
{
    setWindowFlags(kTitleBarOnly);
    content_->setFixedSize(contentSize);
    QPalette pal = content_->palette();
    pal.setColor(QPalette::Window, backColor);
    content_->setPalette(pal);
    content_->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(content_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The size is final before the first show, which centres the window over its parent.
    layout->activate();
}

void WordListWindow::setOwnMenuBar(QMenuBar* bar)
{
    styleMenuBar(bar);
    // The layout places the bar above the content, and the second activate makes the fixed size
    // include the bar.
    layout()->setMenuBar(bar);
    layout()->activate();
}

// closeTop sets where each editor places its Close button; heading and headingWidth set the text
// and width of StaticText1.
QList<ControlSpec> WordListWindow::sharedDesign(int closeTop, const char* heading, int headingWidth)
{
    return {
        {.name = "EditField1", .kind = "TextField", .geometry = {207, 54, 109, 22}, .fontSize = 12,
         .settings = fieldSettings},
        // Return presses "Add Word" wherever the focus is; the other buttons take only clicks and Space.
        {.name = "PushButton1", .kind = "PushButton", .geometry = {207, 88, 109, 22}, .caption = "Add Word",
         .settings = defaultButtonSettings},
        buttonSpec("PushButton2", {207, 122, 109, 22}, "Delete Word"),
        buttonSpec("PushButton3", {114, closeTop, 109, 22}, "Close"),
        {.name = "ListBox1", .kind = "ListBox", .geometry = {20, 34, 175, 224}, .fontSize = 12,
         .settings = listSettings},
        labelSpec("StaticText1", {20, 10, headingWidth, 20}, heading, kLeftAligned),
        labelSpec("StaticText2", {207, 33, 100, 20}, "New Word:", kLeftAligned),
    };
}

void WordListWindow::buildEditorControls(const QList<ControlSpec>& design, const AttachHandler& attachOwn)
{
    // The shared names are wired to this class's handlers, and only other names are passed to
    // attachOwn. So a subclass cannot rewire Add Word, Delete Word, Close or the list.
    buildControls(content_, design, [this, &attachOwn](const QString& name, QObject* control) {
        if (name == QLatin1String("PushButton1"))
            onPress(control, &WordListWindow::PushButton1_Action);
        else if (name == QLatin1String("PushButton2"))
            onPress(control, &WordListWindow::PushButton2_Action);
        else if (name == QLatin1String("PushButton3"))
            onPress(control, &WordListWindow::PushButton3_Action);
        else if (name == QLatin1String("ListBox1"))
            static_cast<ListBox*>(control)->CellBackgroundPaint = [this](QPainter& g, int row, int column,
                                                                         const QRect& cell) {
                return ListBox1_CellBackgroundPaint(g, row, column, cell);
            };
        else if (attachOwn)
            attachOwn(name, control);
    });
}

QLineEdit* WordListWindow::EditField1() const { return control<QLineEdit>("EditField1"); }
QPushButton* WordListWindow::PushButton1() const { return control<QPushButton>("PushButton1"); }
QPushButton* WordListWindow::PushButton2() const { return control<QPushButton>("PushButton2"); }
QPushButton* WordListWindow::PushButton3() const { return control<QPushButton>("PushButton3"); }
ListBox* WordListWindow::ListBox1() const { return control<ListBox>("ListBox1"); }
QLabel* WordListWindow::StaticText1() const { return control<QLabel>("StaticText1"); }
QLabel* WordListWindow::StaticText2() const { return control<QLabel>("StaticText2"); }

// Returns the row texts in display order; checkNewWord uses them to find duplicates and to test
// for room.
QStringList WordListWindow::rows() const
{
    const ListBox* list = ListBox1();
    QStringList words;
    words.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        words.append(list->item(i)->text());
    return words;
}

void WordListWindow::loadList(const QString& path, const QString& unreadable)
{
    // Rows kept from a failed or skipped store take precedence over the file, which is not read at
    // all. The keep flag comes back with them.
    if (const auto it = unstored().constFind(path); it != unstored().constEnd()) {
        keepStoredFile_ = it->fileKept;
        ListBox1()->addItems(it->rows);
        return;
    }
    const WordListFile::Loaded stored = WordListFile::load(path);
    if (stored.status == StoredFile::ReadStatus::Unreadable) {
        // An unreadable file is marked as kept, so storeList will never overwrite it. Any words
        // the load still returned are shown anyway.
        keepStoredFile_ = true;
        Module1::ShowMessageBox(unreadable, 1);
    }
    ListBox1()->addItems(stored.words);
}

WordListWindow::Stored WordListWindow::storeList(const QString& path, const QStringList& words)
{
    Stored result = Stored::Kept;
    // When the file is kept, nothing is written and the result is Kept.
    if (!keepStoredFile_) {
        switch (WordListFile::writeChecked(path, words)) {
        // Only a successful write forgets the remembered rows for this path.
        case WordListFile::WriteResult::Written: unstored().remove(path); return Stored::Written;
        case WordListFile::WriteResult::TooLarge: result = Stored::TooLarge; break;
        case WordListFile::WriteResult::Failed: result = Stored::Failed; break;
        }
    }
    // TooLarge, Failed and Kept all remember the rows, together with the keep flag, for the next
    // loadList of this path.
    unstored().insert(path, Unstored{words, keepStoredFile_});
    return result;
}

void WordListWindow::appendRows(const QStringList& words)
{
    ListBox* list = ListBox1();
    // This is the index of the first new row. When words is empty, item(first) is null and the
    // list does not scroll.
    const int first = list->count();
    list->addItems(words);
    // The player sees where the words went, however long the list.
    if (QListWidgetItem* item = list->item(first))
        list->scrollToItem(item);
}

void WordListWindow::PushButton1_Action()
{
    QLineEdit* field = EditField1();
    // addWordRules supplies this editor's rules. Any message is shown before a row is added.
    const wordlists::NewWord verdict = wordlists::checkNewWord(field->text(), rows(), addWordRules());
    if (!verdict.message.isEmpty())
        Module1::ShowMessageBox(verdict.message, 1);
    if (verdict.add)
        appendRows({verdict.word});
    if (verdict.selectField) {
        field->selectAll();
        field->setFocus();
    }
}

void WordListWindow::PushButton2_Action()
{
    ListBox* list = ListBox1();
    const QList<QListWidgetItem*> chosen = list->selectedItems();
    if (chosen.isEmpty())
        return;
    // Deleting a QListWidgetItem removes it from its list. With nothing selected, the method
    // returns earlier and does nothing.
    delete chosen.first();
    // Qt moves the selection to the next row by itself; the player has not chosen that word.
    list->setCurrentRow(-1);
    list->clearSelection();
}

void WordListWindow::PushButton3_Action()
{
    accept();
}

bool WordListWindow::ListBox1_CellBackgroundPaint(QPainter& g, int row, int, const QRect& cell)
{
    // Cells below the last row are left unpainted.
    if (row > ListBox1()->count() - 1)
        return false;
    paintGridCell(g, cell);
    g.drawRect(cell.adjusted(0, 0, -1, -1));
    return false;
}

void WordListWindow::reject()
{
    // Escape and the window's close both go through a click on Close, so they run whatever Close
    // is wired to. Without that button the dialog stays open.
    if (QPushButton* close = PushButton3())
        close->click();
}
