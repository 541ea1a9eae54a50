// The two word-list editors: their designs, the first look after opening, Add Word, Delete Word,
// Delete All and Clear High Score, the commit on every way out, the time slider, the import, the
// spelling editor's own menu bar, and what happens when a stored list cannot be read or written.
#include "app/Application.h"
#include "app/Assets.h"
#include "app/Controls.h"
#include "app/MenuBar1.h"
#include "app/QuillWindow.h"
#include "app/Module1.h"
#include "app/WordListFile.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestEnv.h"
#include "wordlists/frmAddWord.h"
#include "wordlists/frmSpellingList.h"
#include "wordlists/mbSpelling.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Drives the spelling-list and added-words editor windows through their public controls, then
// checks the stored files, Module1's shared values and the messages the test environment records.
// These three helpers map a bare file name into Module1's data folder and read or write its raw
// bytes. That lets each test seed a list before opening an editor and then inspect exactly what
// the close wrote. The Editors fixture resets the dictionary string and the level time. Its
// teardown answers pending messages, ends leftover dialogs and runs deferred deletions, so each
// test opens fresh windows. Most changes reach the files and Module1 only when the editor closes,
// so tests open an editor, act, and then close it.
QString dataFile(const char* name) { return Module1::DataFile(QString::fromLatin1(name)); }
QByteArray stored(const char* name) { return testenv::readFile(dataFile(name)); }
void store(const char* name, const QByteArray& bytes) { testenv::writeFile(dataFile(name), bytes); }

class Editors : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder must exist for a close to write its files; the failed-write tests remove it
        // themselves.
        QDir().mkpath(Module1::DataFolder());
        // Single spaces frame each word in this string; the Add Word checks below find "zebra"
        // here and refuse it as a dictionary word.
        Module1::Words = QStringLiteral(" apple bread zebra ");
        // 180 is the value the design's slider starts on, so tests that never move the slider
        // expect Spelling.ini to begin with "180,".
        Module1::SpellingLevelTime = 180;
    }
    void TearDown() override
    {
        // Later messages are answered with their action button, so a close that reports something
        // or asks something cannot hang; this also undoes any other answer a test set.
        testenv::answerMessages(DialogButton::Action);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
                d->done(0);
        // Runs the deletions posted by windows closed with WA_DeleteOnClose, so no editor from
        // this test remains a top-level widget in the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The editor's shared instance, shown and in front, as the welcome screen's command leaves it.
    template <class W>
    static W* open()
    {
        // As the opening tests show, after a close this hands out a new window, so each open()
        // reads the stored files afresh.
        W* w = SharedInstance<W>::get();
        w->show();
        // An active window lets key clicks and focus changes behave as they do for the window the
        // player is using.
        QApplication::setActiveWindow(w);
        return w;
    }

    static void typeWord(WordListWindow* w, const QString& text)
    {
        // Focus comes first so that Return and Escape key clicks reach the field; setText replaces
        // the whole text and leaves nothing selected, and the selection checks below depend on
        // that.
        w->EditField1()->setFocus();
        w->EditField1()->setText(text);
    }

    static QStringList messageTexts()
    {
        // Keeps only the message strings, in the order shown, for comparisons that ignore icons
        // and button captions.
        QStringList texts;
        for (const MessageSpec& m : testenv::messages())
            texts.append(m.message);
        return texts;
    }
};

// ---- Design ----

struct DesignRow {
    // One control of a design: its expected class name, its box in content coordinates, its
    // caption (checked for labels and buttons only) and its pixel font size.
    QWidget* control;
    const char* kind;
    QRect geometry;
    const char* text;
    int fontSize;   // 0: the default size
};

// Checks a design row against the built control. A label may grow beyond its box, away from the
// edge it is aligned to, when its text needs the room; it never clips its text.
void expectDesign(const QList<DesignRow>& rows, QWidget* content)
{
    // Named widget children in the order Qt keeps them, which is the order they were parented;
    // unnamed helper widgets are skipped.
    QStringList order;
    for (QObject* child : content->children())
        if (!child->objectName().isEmpty() && child->isWidgetType())
            order.append(child->objectName());
    QStringList expectedOrder;
    for (const DesignRow& row : rows)
        expectedOrder.append(row.control ? row.control->objectName() : QString());
    EXPECT_EQ(order, expectedOrder) << "creation order";

    for (const DesignRow& row : rows) {
        ASSERT_NE(row.control, nullptr);
        SCOPED_TRACE(row.control->objectName().toStdString());
        EXPECT_TRUE(row.control->inherits(row.kind)) << row.kind;
        EXPECT_EQ(row.control->parentWidget(), content);
        // A nonzero size must be a pixel size; otherwise the control must use the application font
        // unchanged in every attribute, not merely in size.
        if (row.fontSize)
            EXPECT_EQ(row.control->font().pixelSize(), row.fontSize);
        else
            EXPECT_EQ(row.control->font(), QApplication::font());
        // Labels get the loose geometry check described above; every other control must sit
        // exactly on its design box.
        if (auto* label = qobject_cast<QLabel*>(row.control)) {
            EXPECT_EQ(label->text(), QString::fromUtf8(row.text));
            EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0xFFFFFF));
            // Worked case: a right-aligned label designed as {245, 270, 38, 20} may become {230,
            // 270, 53, 20}. That keeps its right edge at 282 and its top and height. It may never
            // become {245, 270, 53, 20}.
            const QRect box = label->geometry();
            EXPECT_TRUE(box.contains(row.geometry)) << "grows only";
            EXPECT_EQ(box.top(), row.geometry.top());
            EXPECT_EQ(box.height(), row.geometry.height());
            if (box != row.geometry) {
                const bool right = label->alignment() & Qt::AlignRight;
                EXPECT_EQ(right ? box.right() : box.left(), right ? row.geometry.right() : row.geometry.left());
            }
            // horizontalAdvance measures the caption in the label's own font, so a box narrower
            // than its text fails here.
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), box.width()) << "clipped";
            EXPECT_FALSE(label->autoFillBackground());
            continue;
        }
        EXPECT_EQ(row.control->geometry(), row.geometry);
        if (auto* button = qobject_cast<QPushButton*>(row.control)) {
            EXPECT_EQ(button->text(), QString::fromUtf8(row.text));
        }
    }
}

TEST_F(Editors, SpellingListDesign)
{
    auto* w = new frmSpellingList;   // built, not opened: the design's own values
    w->setAttribute(Qt::WA_DeleteOnClose);
    EXPECT_EQ(w->windowTitle(), "Spelling Word List");
    // The content area alone is 336 by 375; the menu bar sits above it, and the window size check
    // below adds the bar's size-hint height.
    EXPECT_EQ(w->content()->size(), QSize(336, 375));
    EXPECT_EQ(w->content()->palette().color(QPalette::Window), QColor(0x850040));
    EXPECT_TRUE(w->content()->autoFillBackground());
    // Equal minimum and maximum sizes keep the window fixed in size, and it offers no close,
    // minimize or maximize button; the closing tests leave through the Close button and Escape.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinMaxButtonsHint);

    auto* bar = w->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    // A non-native bar stays inside the window rather than moving to a platform menu bar, so its
    // height counts in the window size.
    EXPECT_FALSE(bar->isNativeMenuBar());
    EXPECT_EQ(bar->actions(), QList<QAction*>({w->FileMenu(), w->EditMenu()}));
    EXPECT_EQ(w->size(), QSize(336, 375 + bar->sizeHint().height())) << "the menu bar stands above the content";

    // Rows follow creation order, not screen order: Delete All, the time widgets and Clear High
    // Score come after the first labels. Clear High Score alone uses a 10-pixel font.
    expectDesign({{w->EditField1(), "QLineEdit", {207, 54, 109, 22}, "", 12},
                  {w->PushButton1(), "QPushButton", {207, 88, 109, 22}, "Add Word", 0},
                  {w->PushButton2(), "QPushButton", {207, 122, 109, 22}, "Delete Word", 0},
                  {w->PushButton3(), "QPushButton", {114, 333, 109, 22}, "Close", 0},
                  {w->ListBox1(), "ListBox", {20, 34, 175, 224}, "", 12},
                  {w->StaticText1(), "QLabel", {20, 10, 168, 20}, "Added Spelling Words:", 12},
                  {w->StaticText2(), "QLabel", {207, 33, 100, 20}, "New Word:", 12},
                  {w->PushButton4(), "QPushButton", {207, 156, 109, 22}, "Delete All", 0},
                  {w->StaticText3(), "QLabel", {20, 270, 213, 20}, "Time per level (60 sec. - 5 min.)", 12},
                  {w->Slider1(), "QSlider", {20, 294, 296, 27}, "", 0},
                  {w->StaticText4(), "QLabel", {245, 270, 38, 20}, "180", 12},
                  {w->PushButton5(), "QPushButton", {207, 236, 109, 22}, "Clear High Score", 10},
                  {w->StaticText5(), "QLabel", {288, 270, 28, 20}, "secs.", 12}},
                 w->content());

    for (QLabel* label : {w->StaticText1(), w->StaticText2(), w->StaticText3()})
        EXPECT_TRUE(label->alignment() & Qt::AlignLeft);
    for (QLabel* label : {w->StaticText4(), w->StaticText5()})
        EXPECT_TRUE(label->alignment() & Qt::AlignRight);
    // Add Word is the default button, so Return in the field presses it; none of the other buttons
    // may take that role when focused.
    EXPECT_TRUE(w->PushButton1()->isDefault());
    for (QPushButton* b : {w->PushButton2(), w->PushButton3(), w->PushButton4(), w->PushButton5()})
        EXPECT_FALSE(b->isDefault() || b->autoDefault()) << b->text().toStdString();

    QSlider* slider = w->Slider1();
    EXPECT_EQ(slider->orientation(), Qt::Horizontal);
    // The range of 60 to 300 seconds matches the label's "60 sec. - 5 min."; the page step of 20
    // is what takes the slider test from 123 to 143.
    EXPECT_EQ(slider->minimum(), 60);
    EXPECT_EQ(slider->maximum(), 300);
    EXPECT_EQ(slider->value(), 180);
    EXPECT_EQ(slider->singleStep(), 1);
    EXPECT_EQ(slider->pageStep(), 20);
    EXPECT_EQ(slider->tickPosition(), QSlider::NoTicks);
    EXPECT_TRUE(slider->hasTracking());

    // The design's list starts empty; rows come only from the stored file when the editor is
    // opened.
    ListBox* list = w->ListBox1();
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(list->DefaultRowHeight, 20);
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(list->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // QLineEdit's default maxLength is 32767; this demands at least 2^30, so a long typed word
    // reaches the word checks instead of being cut off.
    EXPECT_GE(w->EditField1()->maxLength(), 1 << 30) << "no length limit";
    // done(0) closes the dialog, and WA_DeleteOnClose queues its deletion.
    w->done(0);
}

TEST_F(Editors, AddWordDesign)
{
    auto* w = new frmAddWord;
    w->setAttribute(Qt::WA_DeleteOnClose);
    EXPECT_EQ(w->windowTitle(), "Add Word");
    // Window and content are the same size here because this editor has no menu bar of its own.
    EXPECT_EQ(w->size(), QSize(336, 305));
    EXPECT_EQ(w->content()->size(), QSize(336, 305));
    EXPECT_EQ(w->content()->palette().color(QPalette::Window), QColor(0x804000));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(w->findChild<QMenuBar*>(), nullptr) << "the main menu bar stays in place";

    expectDesign({{w->EditField1(), "QLineEdit", {207, 54, 109, 22}, "", 12},
                  {w->PushButton1(), "QPushButton", {207, 88, 109, 22}, "Add Word", 0},
                  {w->PushButton2(), "QPushButton", {207, 122, 109, 22}, "Delete Word", 0},
                  {w->PushButton3(), "QPushButton", {114, 268, 109, 22}, "Close", 0},
                  {w->ListBox1(), "ListBox", {20, 34, 175, 224}, "", 12},
                  {w->StaticText1(), "QLabel", {20, 10, 100, 20}, "Added Words:", 12},
                  {w->StaticText2(), "QLabel", {207, 33, 100, 20}, "New Word:", 12}},
                 w->content());
    // The design has no Delete All, time or high-score controls, so only the two other buttons are
    // checked for autoDefault.
    EXPECT_TRUE(w->PushButton1()->isDefault());
    EXPECT_FALSE(w->PushButton2()->autoDefault());
    EXPECT_FALSE(w->PushButton3()->autoDefault());
    w->done(0);
}

TEST_F(Editors, CellsOfRowsGetTheWoodGrainAndAnOutline)
{
    // Two stored words give rows 0 and 1; rows 2 and 7 lie past the end, in the list's empty area.
    store("SpellingList.txt", "cat,dog,");
    frmSpellingList* w = open<frmSpellingList>();
    QImage* grid = Assets::gridback();
    ASSERT_NE(grid, nullptr);
    // One cell 173 by 20; 20 matches the list's DefaultRowHeight.
    const QRect cell(0, 0, 173, 20);
    for (int row : {0, 1, 2, 7}) {
        QImage image(cell.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter g(&image);
        // Each call paints onto a white image, so any pixel still white shows where the handler
        // drew nothing.
        EXPECT_FALSE(w->ListBox1_CellBackgroundPaint(g, row, 0, cell));
        g.end();
        SCOPED_TRACE(row);
        // For a used row, the left edge at mid-height and the bottom-right corner must be the
        // black outline. The centre must match the wood-grain image's top-left 100 by 20 strip
        // stretched to 173 by 20. Only RGB is compared.
        if (row < 2) {
            EXPECT_EQ(image.pixelColor(0, 10), QColor(Qt::black)) << "outline";
            EXPECT_EQ(image.pixelColor(172, 19), QColor(Qt::black)) << "outline";
            const QImage scaled = grid->copy(0, 0, 100, 20).scaled(cell.size());
            EXPECT_EQ(image.pixelColor(86, 10).rgb(), scaled.pixelColor(86, 10).rgb()) << "grain";
        } else {
            EXPECT_EQ(image.pixelColor(86, 10), QColor(Qt::white)) << "empty rows keep the list's own look";
        }
    }
}

// ---- Opening ----

TEST_F(Editors, SpellingListOpensWithTheStoredListAndTime)
{
    // An unset file means no file at all, as opposed to an empty one; levelTime is Module1's value
    // before opening, and slider is what the editor must then show.
    struct Case {
        const char* name;
        std::optional<QByteArray> file;
        qint64 levelTime;
        QStringList rows;
        int slider;
    };
    // Rows keep each non-blank piece between commas exactly as stored, spaces and case included.
    // Empty or blank-only pieces are dropped, and a final comma is optional. A byte such as 0xE9
    // that is not UTF-8 reads as its Latin-1 letter. A level time of 1000 shows as 300, the
    // slider's maximum.
    const Case cases[] = {
        {"missing", std::nullopt, 180, {}, 180},
        {"empty", "", 240, {}, 240},
        {"words", "cat,dog,bird,", 60, {"cat", "dog", "bird"}, 60},
        {"blanks", "cat,, ,dog,", 300, {"cat", "dog"}, 300},
        {"as stored", " Cat ,DOG,cat,", 180, {" Cat ", "DOG", "cat"}, 180},
        {"no final comma", "cat,dog", 180, {"cat", "dog"}, 180},
        {"latin-1", "caf\xe9,", 180, {"café"}, 180},
        {"hand-edited time", "x,", 1000, {"x"}, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier cases leave a file behind, so removing it first makes the missing-file case
        // real.
        QFile::remove(dataFile("SpellingList.txt"));
        if (c.file)
            store("SpellingList.txt", *c.file);
        Module1::SpellingLevelTime = c.levelTime;
        frmSpellingList* w = open<frmSpellingList>();
        EXPECT_EQ(w->rows(), c.rows);
        EXPECT_EQ(w->Slider1()->value(), c.slider);
        EXPECT_EQ(w->StaticText4()->text(), QString::number(c.slider));
        EXPECT_TRUE(w->EditField1()->text().isEmpty());
        // A missing or empty file is no error: no case produces a message.
        EXPECT_TRUE(testenv::messages().isEmpty());
        w->done(0);
        // Flushing the deferred deletion lets the next open build a fresh window that reads the
        // file again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Editors, AddWordOpensWithTheStoredWords)
{
    // The blank piece is dropped and the Latin-1 byte in the last word reads as ï, as for the
    // spelling list; no trailing comma is needed.
    store("AddedWords.txt", "quince,, Kiwi ,na\xefve");
    frmAddWord* w = open<frmAddWord>();
    EXPECT_EQ(w->rows(), QStringList({"quince", " Kiwi ", "naïve"}));
    w->rows();
    // Text left in the field must not survive the close, because the next opening gets a new
    // window.
    w->EditField1()->setText(QStringLiteral("left over"));
    w->done(0);
    frmAddWord* again = open<frmAddWord>();
    EXPECT_NE(again, w);
    EXPECT_TRUE(again->EditField1()->text().isEmpty()) << "a new window every opening";
    EXPECT_EQ(again->rows(), QStringList({"quince", " Kiwi ", "naïve"}));
}

// ---- Add Word, Delete Word ----

TEST_F(Editors, AddWordAppliesTheChecks)
{
    frmSpellingList* w = open<frmSpellingList>();
    QLineEdit* field = w->EditField1();

    // Typed with surrounding blanks and a capital: the stored row is trimmed and lower-cased,
    // while the field keeps what was typed.
    typeWord(w, QStringLiteral("  Apple "));
    QTest::keyClick(field, Qt::Key_Return);
    // The spelling editor does not refuse dictionary words: apple is in the fixture's dictionary
    // string, yet it is added.
    EXPECT_EQ(w->rows(), QStringList({"apple"}));
    EXPECT_EQ(field->text(), "  Apple ") << "the field keeps the text as typed";
    EXPECT_EQ(field->selectedText(), "  Apple ");
    EXPECT_TRUE(field->hasFocus());
    EXPECT_TRUE(testenv::messages().isEmpty());

    // The duplicate check compares after the same trimming and lower-casing, so APPLE matches the
    // row apple. The message quotes the normalised word and offers only a Close Message button,
    // with icon 1.
    typeWord(w, QStringLiteral("APPLE"));
    field->deselect();
    // Keypad Enter works as Return does; after this refusal the typed text is selected again so
    // the player can type over it.
    QTest::keyClick(field, Qt::Key_Enter);
    ASSERT_EQ(testenv::messages().size(), 1);
    const MessageSpec& duplicate = testenv::messages().first();
    EXPECT_EQ(duplicate.message, "apple is already in the added word list.");
    EXPECT_EQ(duplicate.icon, 1);
    EXPECT_EQ(duplicate.actionText, "Close Message");
    EXPECT_TRUE(duplicate.cancelText.isEmpty());
    EXPECT_EQ(field->selectedText(), "APPLE");
    EXPECT_TRUE(field->hasFocus());

    // Commas separate the words in the stored file, so a word holding one is refused and its text
    // selected.
    typeWord(w, QStringLiteral("ab,cd"));
    w->PushButton1()->click();
    EXPECT_EQ(messageTexts().last(), "Words may not contain commas.");
    EXPECT_EQ(field->selectedText(), "ab,cd");

    // A length refusal leaves the selection and the focus where they were.
    typeWord(w, QStringLiteral("q"));
    field->deselect();
    w->ListBox1()->setFocus();
    w->PushButton1()->click();
    EXPECT_EQ(messageTexts().last(), "Words cannot be single letters.");
    EXPECT_FALSE(field->hasSelectedText());
    EXPECT_TRUE(w->ListBox1()->hasFocus());

    // Blanks only: no message, the blanks are selected.
    testenv::messages().clear();
    typeWord(w, QStringLiteral("   "));
    w->PushButton1()->click();
    EXPECT_TRUE(testenv::messages().isEmpty());
    EXPECT_EQ(field->selectedText(), "   ");
    EXPECT_EQ(w->rows(), QStringList({"apple"}));
}

TEST_F(Editors, AddedWordsAreCheckedAgainstTheDictionaryStringAsOpened)
{
    store("AddedWords.txt", "quince,");
    // The dictionary string now holds quince as well as apple, bread and zebra, so quince is both
    // a dictionary word and an added word.
    Module1::Words += QStringLiteral(" quince ");   // as start-up leaves it
    frmAddWord* w = open<frmAddWord>();
    struct Step {
        const char* typed;
        const char* message;   // "" none
        QStringList rows;
    };
    // The outcomes show the order of the checks. Quince gets the dictionary message, so the
    // dictionary string is checked before the list. Kiwi is trimmed and lower-cased before any
    // check. Adding kiwi does not put it into the dictionary string yet, because KIWI then gets
    // the list message. Two letters fail the 3-to-10 rule, and an inner space is refused.
    const Step steps[] = {
        {"Zebra", "zebra is already in the main Dictionary.", {"quince"}},
        {"quince", "quince is already in the main Dictionary.", {"quince"}},
        {"  Kiwi ", "", {"quince", "kiwi"}},
        {"KIWI", "kiwi is already in the added word list.", {"quince", "kiwi"}},
        {"ab", "Words must be between 3 and 10 letters in length.", {"quince", "kiwi"}},
        {"two words", "Added words may not contain spaces.", {"quince", "kiwi"}},
    };
    for (const Step& s : steps) {
        testenv::messages().clear();
        typeWord(w, QString::fromUtf8(s.typed));
        QTest::keyClick(w->EditField1(), Qt::Key_Return);
        SCOPED_TRACE(s.typed);
        // An empty expected message means no message at all, not one with empty text.
        EXPECT_EQ(messageTexts(), *s.message ? QStringList{QString::fromUtf8(s.message)} : QStringList());
        EXPECT_EQ(w->rows(), s.rows);
    }
}

// Shared by both editors: both files hold the same three words, so either editor starts from
// alpha, beta, gamma. The clicks are issued directly, so the window is never shown.
template <class W>
void deleteWordTwice()
{
    store("SpellingList.txt", "alpha,beta,gamma,");
    store("AddedWords.txt", "alpha,beta,gamma,");
    W* w = SharedInstance<W>::get();
    w->PushButton2()->click();
    EXPECT_EQ(w->rows(), QStringList({"alpha", "beta", "gamma"})) << "no row selected";

    // In single-selection mode setCurrentRow selects row 1; Delete Word removes only that row and
    // leaves nothing selected, so a second press finds no row to remove.
    w->ListBox1()->setCurrentRow(1);
    ASSERT_TRUE(w->ListBox1()->item(1)->isSelected());
    w->PushButton2()->click();
    EXPECT_EQ(w->rows(), QStringList({"alpha", "gamma"}));
    EXPECT_TRUE(w->ListBox1()->selectedItems().isEmpty());
    w->PushButton2()->click();
    EXPECT_EQ(w->rows(), QStringList({"alpha", "gamma"})) << "a second press deletes nothing";
    EXPECT_TRUE(testenv::messages().isEmpty()) << "no question asked";
    w->done(0);
}

TEST_F(Editors, DeleteWordRemovesOnlyTheChosenRow)
{
    deleteWordTwice<frmSpellingList>();
    deleteWordTwice<frmAddWord>();
}

TEST_F(Editors, DeleteAllAndClearHighScoreActOnlyOnTheirActionButton)
{
    // Every answer other than the action button, closing the message included, must leave both the
    // rows and the high score as they were.
    struct Case {
        DialogButton answer;
        bool acts;
    };
    const Case cases[] = {{DialogButton::Action, true}, {DialogButton::Cancel, false},
                          {DialogButton::Closed, false}, {DialogButton::Alternate, false}};
    for (const Case& c : cases) {
        store("SpellingList.txt", "cat,dog,");
        Module1::SpellingHighScore = 17;
        testenv::messages().clear();
        testenv::answerMessages(c.answer);
        frmSpellingList* w = open<frmSpellingList>();
        // Both questions are asked in one pass, so each case checks Delete All and Clear High
        // Score under the same answer.
        w->PushButton4()->click();
        w->PushButton5()->click();
        EXPECT_EQ(w->rows().isEmpty(), c.acts);
        EXPECT_EQ(Module1::SpellingHighScore, c.acts ? 0 : 17) << "at once, before the window closes";
        ASSERT_EQ(testenv::messages().size(), 2);
        const MessageSpec& all = testenv::messages().at(0);
        EXPECT_EQ(all.message, "Delete the current spelling list?");
        // Icon 3 marks these questions, against icon 1 for the plain refusals and failure reports.
        EXPECT_EQ(all.icon, 3);
        EXPECT_EQ(all.actionText, "Delete Words");
        EXPECT_EQ(all.cancelText, "Keep Words");
        EXPECT_TRUE(all.alternateText.isEmpty());
        const MessageSpec& record = testenv::messages().at(1);
        EXPECT_EQ(record.message, "Delete the spelling high score?");
        EXPECT_EQ(record.icon, 3);
        EXPECT_EQ(record.actionText, "Delete High Score");
        EXPECT_EQ(record.cancelText, "Keep High Score");
        EXPECT_TRUE(record.alternateText.isEmpty());
        // Switching back to the action button keeps this case's refusal from answering anything
        // the close or the next case asks.
        testenv::answerMessages(DialogButton::Action);
        w->done(0);
    }
    // An empty list still asks.
    testenv::messages().clear();
    open<frmSpellingList>()->PushButton4()->click();
    EXPECT_EQ(messageTexts(), QStringList({"Delete the current spelling list?"}));
}

// ---- Slider ----

TEST_F(Editors, TheReadOutFollowsTheSlider)
{
    frmSpellingList* w = open<frmSpellingList>();
    QSlider* slider = w->Slider1();
    // setValue updates the read-out at once, at both ends of the range and at a value between
    // them.
    for (int value : {60, 300, 241}) {
        slider->setValue(value);
        EXPECT_EQ(w->StaticText4()->text(), QString::number(value));
    }
    // Dragging: the value, and with it the read-out, changes while the thumb moves.
    slider->setSliderDown(true);
    slider->setSliderPosition(123);
    EXPECT_EQ(w->StaticText4()->text(), "123");
    slider->setSliderDown(false);
    // A page step adds 20 to the released position: 123 + 20 = 143.
    slider->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(w->StaticText4()->text(), "143");
    EXPECT_EQ(Module1::SpellingLevelTime, 180) << "nothing is committed before the window closes";
    // Only the close commits: Spelling.ini holds the level time, a comma, the high score and a
    // trailing comma, and the record is still 0 here.
    w->PushButton3()->click();
    EXPECT_EQ(Module1::SpellingLevelTime, 143);
    EXPECT_EQ(stored("Spelling.ini"), "143,0,");
}

// ---- Closing ----

TEST_F(Editors, SpellingListCommitsOnEveryWayOut)
{
    // Three ways out: the Close button, Escape on the window, and Escape while the field has
    // focus; each must commit in the same way.
    enum class Way { CloseButton, Escape, EscapeInField };
    for (Way way : {Way::CloseButton, Way::Escape, Way::EscapeInField}) {
        store("SpellingList.txt", "cat,, Dog ,cat");
        Module1::SpellingLevelTime = 240;
        Module1::SpellingHighScore = 17;
        // This stale value must be replaced by the rows the editor holds when it closes.
        Module1::SpellingList = {"stale"};
        frmSpellingList* w = open<frmSpellingList>();
        // Emu is added as emu before closing, so the commit must include a change made in the
        // window.
        typeWord(w, QStringLiteral("Emu"));
        w->PushButton1()->click();

        // A window-manager close is ignored and commits nothing.
        w->close();
        EXPECT_TRUE(w->isVisible());
        // existing() reports the shared window without making one, so its staying set shows that
        // the ignored close did not end the editor.
        EXPECT_EQ(SharedInstance<frmSpellingList>::existing(), w);
        EXPECT_EQ(stored("SpellingList.txt"), "cat,, Dog ,cat");

        switch (way) {
        case Way::CloseButton: w->PushButton3()->click(); break;
        case Way::Escape: QTest::keyClick(w, Qt::Key_Escape); break;
        case Way::EscapeInField: QTest::keyClick(w->EditField1(), Qt::Key_Escape); break;
        }
        SCOPED_TRACE(int(way));
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(SharedInstance<frmSpellingList>::existing(), nullptr);
        // The stored "cat,, Dog ,cat" comes back without its blank piece but keeps its spacing and
        // duplicate cat, with emu after it; every row is followed by a comma, the last one too.
        EXPECT_EQ(stored("SpellingList.txt"), "cat, Dog ,cat,emu,");
        // Neither value was changed in the window, yet Spelling.ini is written with 240 and 17.
        EXPECT_EQ(stored("Spelling.ini"), "240,17,");
        EXPECT_EQ(Module1::SpellingList, QStringList({"cat", " Dog ", "cat", "emu"}));
        EXPECT_EQ(Module1::SpellingLevelTime, 240);
        EXPECT_TRUE(testenv::messages().isEmpty());
        w->done(0);   // a second close commits nothing more
        EXPECT_TRUE(testenv::messages().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Editors, SpellingListRewritesItsFilesEvenWithoutChanges)
{
    // The close writes the window's rows even when they are empty and nothing was changed, and it
    // writes the settings as they stand, here 180 and the record 5.
    Module1::SpellingHighScore = 5;
    frmSpellingList* w = open<frmSpellingList>();
    w->PushButton3()->click();
    EXPECT_TRUE(QFile::exists(dataFile("SpellingList.txt")));
    EXPECT_EQ(stored("SpellingList.txt"), "");
    EXPECT_EQ(stored("Spelling.ini"), "180,5,");
    EXPECT_TRUE(Module1::SpellingList.isEmpty());

    // A cleared record reaches the file only when the window closes.
    store("SpellingList.txt", "Apple,apple,");
    w = open<frmSpellingList>();
    // Clear High Score under the fixture's default answer: Module1's record drops to 0 at once,
    // but Spelling.ini keeps 5 until the close.
    w->PushButton5()->click();
    EXPECT_EQ(stored("Spelling.ini"), "180,5,");
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(stored("Spelling.ini"), "180,0,");
    // Apple and apple both stay: rows read from the file are never checked for duplicates.
    EXPECT_EQ(stored("SpellingList.txt"), "Apple,apple,");
}

TEST_F(Editors, AddWordCommitsTheFileAndTheDictionaryString)
{
    // Both game styles must give the same result, so the commit does not depend on the style being
    // played.
    for (qint64 style : {gamestyle::GameA, gamestyle::SpellingList}) {
        store("AddedWords.txt", "quince, Kiwi ,");
        Module1::myGameStyle = style;
        // The close replaces this value wholesale rather than appending to it, as the expected
        // string shows.
        Module1::Words = QStringLiteral(" only spelling words ");
        frmAddWord* w = open<frmAddWord>();
        typeWord(w, QStringLiteral("Plum"));
        w->PushButton1()->click();
        w->close();   // ignored
        EXPECT_EQ(stored("AddedWords.txt"), "quince, Kiwi ,");
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_EQ(SharedInstance<frmAddWord>::existing(), nullptr);
        EXPECT_EQ(stored("AddedWords.txt"), "quince, Kiwi ,plum,");
        // The rebuilt string is a space, the built-in dictionary text and the rows, with " Kiwi "
        // keeping its stored blanks and capital.
        EXPECT_EQ(Module1::Words, QLatin1Char(' ') + Assets::words310() + QStringLiteral("  quince   Kiwi   plum "))
            << "style " << style;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // An empty list: an empty file and the dictionary text alone.
    frmAddWord* w = open<frmAddWord>();
    // Clearing the rows directly leaves an empty list to commit: the file becomes empty and Words
    // holds only the framed dictionary text.
    w->ListBox1()->clear();
    w->PushButton3()->click();
    EXPECT_EQ(stored("AddedWords.txt"), "");
    EXPECT_EQ(Module1::Words, dict::framed(Assets::words310()));
}

TEST_F(Editors, Latin1ListsComeBackAsTheirWordsAndAreWrittenAsUtf8)
{
    // Each byte above 0x7F here is followed by a comma or a letter, so it is not valid UTF-8 and
    // the lists read as Latin-1.
    store("SpellingList.txt", "caf\xe9,na\xefve,");
    store("AddedWords.txt", "cr\xe8me,");
    frmSpellingList* spelling = open<frmSpellingList>();
    EXPECT_EQ(spelling->rows(), QStringList({"café", "naïve"}));
    spelling->PushButton3()->click();
    // The close writes UTF-8: é becomes the bytes C3 A9 and ï becomes C3 AF; reopening reads that
    // UTF-8 file back to the same words.
    EXPECT_EQ(stored("SpellingList.txt"), "caf\xc3\xa9,na\xc3\xafve,");
    EXPECT_EQ(open<frmSpellingList>()->rows(), QStringList({"café", "naïve"}));

    frmAddWord* added = open<frmAddWord>();
    EXPECT_EQ(added->rows(), QStringList({"crème"}));
    added->PushButton3()->click();
    EXPECT_EQ(stored("AddedWords.txt"), "cr\xc3\xa8me,");
}

// ---- A list that cannot be written or read ----

TEST_F(Editors, AFailedWriteIsReportedOnceAndTheWordsStayForTheRun)
{
    // Without the data folder neither spelling file can be written; the close must still end the
    // window.
    ASSERT_TRUE(QDir(Module1::DataFolder()).removeRecursively());
    frmSpellingList* w = open<frmSpellingList>();
    typeWord(w, QStringLiteral("emu"));
    w->PushButton1()->click();
    w->Slider1()->setValue(200);
    w->PushButton3()->click();
    EXPECT_EQ(SharedInstance<frmSpellingList>::existing(), nullptr) << "the window still closes";
    // One message names everything that failed and carries icon 1.
    EXPECT_EQ(messageTexts(), QStringList({"Your spelling list, time per level and spelling record could not be saved. "
                                           "Your changes last only until you quit."}));
    EXPECT_EQ(testenv::messages().first().icon, 1);
    EXPECT_FALSE(QFileInfo::exists(Module1::DataFolder())) << "the editors never create the data folder";
    // The shared values keep the window's changes for the rest of the run.
    EXPECT_EQ(Module1::SpellingList, QStringList({"emu"}));
    EXPECT_EQ(Module1::SpellingLevelTime, 200);

    // Opened again in this run, the editor shows the words it could not store.
    testenv::messages().clear();
    w = open<frmSpellingList>();
    // The reopened editor shows the words held in Module1, not an empty list from the missing
    // file, and shows no message.
    EXPECT_EQ(w->rows(), QStringList({"emu"}));
    EXPECT_TRUE(testenv::messages().isEmpty());
    // With the folder back, the same kind of close now writes both files without a message.
    QDir().mkpath(Module1::DataFolder());
    w->PushButton3()->click();
    EXPECT_TRUE(testenv::messages().isEmpty());
    EXPECT_EQ(stored("SpellingList.txt"), "emu,");
    EXPECT_EQ(stored("Spelling.ini"), "200,0,");

    ASSERT_TRUE(QDir(Module1::DataFolder()).removeRecursively());
    frmAddWord* added = open<frmAddWord>();
    typeWord(added, QStringLiteral("plum"));
    added->PushButton1()->click();
    added->PushButton3()->click();
    // The added-words editor reports its own failure, and Words still gains plum for the run.
    EXPECT_EQ(messageTexts(), QStringList({"Your added words could not be saved. Your changes last only until you quit."}));
    EXPECT_EQ(Module1::Words, QLatin1Char(' ') + Assets::words310() + QStringLiteral("  plum "));
    EXPECT_EQ(open<frmAddWord>()->rows(), QStringList({"plum"}));
}

TEST_F(Editors, AStoredListThatCannotBeReadIsKept)
{
    // Over the read cap, and a folder in the list's place.
    const QByteArray huge(int(StoredFile::kWordListCap) + 1, 'a');
    store("SpellingList.txt", huge);
    QDir().mkpath(dataFile("AddedWords.txt"));

    frmSpellingList* w = open<frmSpellingList>();
    // The message comes when the editor opens, not when it closes.
    EXPECT_EQ(messageTexts(), QStringList({"Your saved spelling list could not be read. It is left as it is, and "
                                           "changes made here last only until you quit."}));
    EXPECT_TRUE(w->rows().isEmpty());
    typeWord(w, QStringLiteral("emu"));
    w->PushButton1()->click();
    w->PushButton3()->click();
    // The close neither overwrites the unreadable file nor repeats the message; Spelling.ini is
    // still written, and the run keeps emu.
    EXPECT_EQ(testenv::messages().size(), 1) << "said once";
    EXPECT_EQ(stored("SpellingList.txt"), huge) << "left untouched";
    EXPECT_EQ(stored("Spelling.ini"), "180,0,");
    EXPECT_EQ(Module1::SpellingList, QStringList({"emu"}));
    // Reopened, the editor shows the run's list and says nothing more; its close again leaves the
    // file alone.
    w = open<frmSpellingList>();
    EXPECT_EQ(w->rows(), QStringList({"emu"}));
    w->PushButton3()->click();
    EXPECT_EQ(testenv::messages().size(), 1);
    EXPECT_EQ(stored("SpellingList.txt"), huge);

    testenv::messages().clear();
    frmAddWord* added = open<frmAddWord>();
    EXPECT_EQ(messageTexts(), QStringList({"Your saved added words could not be read. They are left as they are, "
                                           "and changes made here last only until you quit."}));
    typeWord(added, QStringLiteral("plum"));
    added->PushButton1()->click();
    added->PushButton3()->click();
    EXPECT_EQ(testenv::messages().size(), 1);
    // The folder in the list's place is still a folder after the close.
    EXPECT_TRUE(QFileInfo(dataFile("AddedWords.txt")).isDir());
    EXPECT_EQ(Module1::Words, QLatin1Char(' ') + Assets::words310() + QStringLiteral("  plum "));
}

// ---- The read cap ----

const QString kListFull = QStringLiteral("This list is full. A word list may take up to 1 MB (1,048,576 bytes) when saved.");

// A stored list the editors must never make unreadable: Add Word is refused before anything is
// added, and a close whose rows would not fit leaves the old file as it is and says so.
TEST_F(Editors, NoListIsWrittenThatCouldNotBeReadBack)
{
    // 1,048,572 bytes; "abcdefghi," is ten.
    const QByteArray nearlyFull = QByteArray("abcdefghi,").repeated(104857) + "a,";
    // Exactly the cap without its last comma, and a Latin-1 list that grows past it in UTF-8.
    const QByteArray capWithoutComma = QByteArray("abcdefghi,").repeated(104857) + "abcdef";
    // 400,000 copies of two bytes make 800,000 bytes read as Latin-1, but 1,200,000 bytes in
    // UTF-8, where é takes two bytes; written back, they would pass the 1,048,576-byte cap.
    const QByteArray latin1 = QByteArray("\xe9,").repeated(400000);
    const QString tooLarge = QStringLiteral(" too large to save: a word list may take up to 1 MB (1,048,576 bytes) when "
                                            "saved. Your changes last only until you quit.");
    struct Case {
        const char* file;
        QByteArray bytes;
        const char* word;      // typed and added before the close; nullptr: none
        QString closeMessage;  // empty: none
    };
    // Nearly full: adding zebra would write 1,048,572 + 6 = 1,048,578 bytes, over the cap, so Add
    // Word is refused (quince would need 7 more). At the cap without its last comma, the close
    // would add that comma and write 1,048,577 bytes, so it refuses to save.
    const Case cases[] = {
        {"SpellingList.txt", nearlyFull, "zebra", {}},
        {"AddedWords.txt", nearlyFull, "quince", {}},
        {"SpellingList.txt", capWithoutComma, nullptr, QStringLiteral("Your spelling list is") + tooLarge},
        {"AddedWords.txt", capWithoutComma, nullptr, QStringLiteral("Your added words are") + tooLarge},
        {"SpellingList.txt", latin1, nullptr, QStringLiteral("Your spelling list is") + tooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.bytes.size()));
        testenv::messages().clear();
        store(c.file, c.bytes);
        const bool spelling = QByteArray(c.file) == "SpellingList.txt";
        // Both editors are WordListWindow, whose controls the rest of the loop uses.
        WordListWindow* w = spelling ? static_cast<WordListWindow*>(open<frmSpellingList>()) : open<frmAddWord>();
        const QStringList before = w->rows();
        if (c.word) {
            typeWord(w, QString::fromLatin1(c.word));
            w->PushButton1()->click();
            // Refused before adding: the rows stay as read, and the typed word is selected for
            // correction.
            ASSERT_EQ(messageTexts(), QStringList{kListFull});
            EXPECT_EQ(testenv::messages().first().icon, 1);
            EXPECT_EQ(w->rows(), before) << "nothing added";
            EXPECT_EQ(w->EditField1()->selectedText(), QString::fromLatin1(c.word));
            testenv::messages().clear();
        }
        w->PushButton3()->click();
        EXPECT_EQ(messageTexts(), c.closeMessage.isEmpty() ? QStringList() : QStringList{c.closeMessage});
        // The file is compared byte for byte, so a refused save must not even rewrite it in
        // another encoding.
        EXPECT_EQ(stored(c.file), c.bytes) << "the old file stays as it was";
        if (!c.closeMessage.isEmpty()) {
            // The rows last for the run, as after any write that failed.
            w = spelling ? static_cast<WordListWindow*>(open<frmSpellingList>()) : open<frmAddWord>();
            EXPECT_EQ(w->rows(), before);
            testenv::messages().clear();
            // Closing the reopened window ends it before the next case; the message that close
            // shows is not checked.
            w->PushButton3()->click();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A list longer than the box: the word just added, or the first imported, is in view.
TEST_F(Editors, NewRowsAreScrolledIntoView)
{
    // A row counts as in view only when its whole rectangle lies inside the viewport.
    auto inView = [](ListBox* list, int row) {
        return list->viewport()->rect().contains(list->visualItemRect(list->item(row)));
    };
    // Forty rows of 20 pixels, 800 in all, cannot fit in the 224-pixel list box.
    const QByteArray forty = QByteArray("word,").repeated(40);
    for (const char* file : {"SpellingList.txt", "AddedWords.txt"}) {
        SCOPED_TRACE(file);
        store(file, forty);
        const bool spelling = QByteArray(file) == "SpellingList.txt";
        WordListWindow* w = spelling ? static_cast<WordListWindow*>(open<frmSpellingList>()) : open<frmAddWord>();
        ASSERT_FALSE(inView(w->ListBox1(), 39)) << "the list is longer than the box";
        typeWord(w, QStringLiteral("quince"));
        w->PushButton1()->click();
        ASSERT_EQ(w->ListBox1()->count(), 41);
        // The new row 40 must be scrolled into view by the add.
        EXPECT_TRUE(inView(w->ListBox1(), 40));
        w->PushButton3()->click();
    }

    store("SpellingList.txt", forty);
    frmSpellingList* w = open<frmSpellingList>();
    const QString path = testenv::dataHome() + QStringLiteral("/import.txt");
    testenv::writeFile(path, QByteArray("more,").repeated(40));
    // The file dialog is replaced so that the import reads this file without showing a dialog.
    services().openFileName = [&](QWidget*, const QString&, const QString&) { return path; };
    w->_mnuOpenWordList_Action();
    ASSERT_EQ(w->ListBox1()->count(), 80);
    // The import scrolls to its first row, 40, leaving the last, 79, out of view.
    EXPECT_TRUE(inView(w->ListBox1(), 40));
    EXPECT_FALSE(inView(w->ListBox1(), 79)) << "the first imported row, not the last";
}

// The spelling editor's close names what it could not save: the list, the time per level and the
// record ("Spelling.ini"), or both.
TEST_F(Editors, SpellingCloseNamesWhatCouldNotBeSaved)
{
    const QString listOnly = QStringLiteral("Your spelling list could not be saved. Your changes last only until you quit.");
    const QString settingsOnly = QStringLiteral("Your time per level and spelling record could not be saved. They last "
                                                "only until you quit.");
    const QString both = QStringLiteral("Your spelling list, time per level and spelling record could not be saved. "
                                        "Your changes last only until you quit.");
    const QString tooLarge = QStringLiteral("Your spelling list is too large to save: a word list may take up to 1 MB "
                                            "(1,048,576 bytes) when saved. Your changes last only until you quit.");
    struct Case {
        const char* name;
        QByteArray list;       // stored before opening; the close stores it unchanged
        unsigned long limit;   // the largest file the close may write
        QStringList messages;
    };
    const QByteArray capWithoutComma = QByteArray("abcdefghi,").repeated(104857) + "abcdef";
    // limit is the largest file the close may write. With 8, the six-byte "180,0," fits but the
    // 15-byte list does not; with 5, the four-byte "emu," fits but the settings do not; with 0,
    // neither fits; with 100, both do.
    const Case cases[] = {
        {"ListOnly", "elephant,zebra,", 8, {listOnly}},         // "180,0," is six bytes
        {"SettingsOnly", "emu,", 5, {settingsOnly}},
        {"Both", "emu,", 0, {both}},
        {"TooLargeAndSettings", capWithoutComma, 0, {tooLarge, settingsOnly}},
        {"Neither", "emu,", 100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case resets the test environment and recreates the data folder, so messages and
        // files from earlier cases do not count.
        testenv::reset();
        QDir().mkpath(Module1::DataFolder());
        store("SpellingList.txt", c.list);
        Module1::SpellingLevelTime = 180;
        frmSpellingList* w = open<frmSpellingList>();
        // The limit applies only while the Close button is clicked, so seeding and opening above
        // are unaffected.
        testenv::withFileSizeLimit(c.limit, [w] { w->PushButton3()->click(); });
        EXPECT_EQ(messageTexts(), c.messages);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// ---- Import ----

class Import : public Editors {
protected:
    void SetUp() override
    {
        Editors::SetUp();
        // Every import test gets a replaced file dialog. It counts each request and requires that
        // no filter is passed. It answers with whatever chosen holds, an empty path standing for a
        // cancelled dialog.
        services().openFileName = [this](QWidget*, const QString&, const QString& filter) {
            ++dialogs;
            EXPECT_TRUE(filter.isEmpty()) << "any file";
            return chosen;
        };
    }
    QString importFile(const QByteArray& bytes)
    {
        // Every import file goes to the same path under the test data home, replacing the previous
        // one.
        const QString path = testenv::dataHome() + QStringLiteral("/import.txt");
        testenv::writeFile(path, bytes);
        return path;
    }
    QString chosen;
    int dialogs = 0;
};

TEST_F(Import, AppendsEveryNonBlankPieceAndSavesAtClose)
{
    store("SpellingList.txt", "first,");
    frmSpellingList* w = open<frmSpellingList>();
    // Pieces are split at commas, CR, LF and CRLF. Empty and blank pieces drop out, while leading
    // blanks, tabs and inner spaces stay. No word checks apply: x, ice cream and the duplicates
    // first and apple are all added.
    chosen = importFile("apple, banana\r\ncherry\n\n  ,\rDate\tPalm,\r\nice cream,x,first,apple");
    EXPECT_TRUE(w->_mnuOpenWordList_Action());
    const QStringList rows{"first", "apple", " banana", "cherry", "Date\tPalm", "ice cream", "x", "first", "apple"};
    EXPECT_EQ(w->rows(), rows);
    EXPECT_TRUE(testenv::messages().isEmpty());
    EXPECT_EQ(stored("SpellingList.txt"), "first,") << "nothing is saved before the window closes";

    // Through the menu, a second time: the rows come again. A Latin-1 file reads as its words.
    chosen = importFile("caf\xe9\n");
    // Triggering the menu item reaches the same action and asks the dialog a second time.
    w->mnuOpenWordList()->trigger();
    EXPECT_EQ(w->rows(), rows + QStringList{"café"});
    EXPECT_EQ(dialogs, 2);

    w->PushButton3()->click();
    // The close writes every row with a trailing comma, the Latin-1 é now in UTF-8.
    EXPECT_EQ(stored("SpellingList.txt"),
              "first,apple, banana,cherry,Date\tPalm,ice cream,x,first,apple,caf\xc3\xa9,");
}

TEST_F(Import, CancelOrAFileWithoutWordsChangesNothing)
{
    store("SpellingList.txt", "first,");
    frmSpellingList* w = open<frmSpellingList>();
    // An empty path, an empty file, a file holding only separators and blanks, and a path to no
    // file: each leaves the rows as they were and shows no message.
    for (const QString& path : {QString(), importFile(""), importFile(",,\r\n \t\n"),
                                testenv::dataHome() + QStringLiteral("/gone.txt")}) {
        chosen = path;
        EXPECT_TRUE(w->_mnuOpenWordList_Action());
        EXPECT_EQ(w->rows(), QStringList({"first"})) << path.toStdString();
    }
    EXPECT_TRUE(testenv::messages().isEmpty());
}

TEST_F(Import, RefusesWhatCannotBeReadAsAWordList)
{
    const QString fifo = testenv::dataHome() + QStringLiteral("/pipe");
    // mkfifo makes a named pipe, which a plain open for reading waits on. The pipe, a folder and a
    // file one byte over the cap each get the same refusal with icon 1.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = testenv::dataHome() + QStringLiteral("/folder");
    QDir().mkpath(folder);
    const QString huge = importFile(QByteArray(int(StoredFile::kWordListCap) + 1, 'a'));
    frmSpellingList* w = open<frmSpellingList>();
    for (const QString& path : {fifo, folder, huge}) {
        testenv::messages().clear();
        chosen = path;
        EXPECT_TRUE(w->_mnuOpenWordList_Action());
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(w->rows().isEmpty());
        EXPECT_EQ(messageTexts(), QStringList({"This file cannot be imported: choose a text file of at most 1 MB."}));
        EXPECT_EQ(testenv::messages().first().icon, 1);
    }
}

// Two imports of 630,000 bytes: the second would make a list too long to read back.
TEST_F(Import, RefusesWhatWouldMakeTheListTooLong)
{
    frmSpellingList* w = open<frmSpellingList>();
    // 63,000 words of ten bytes make 630,000 bytes. Importing the same file again would make
    // 1,260,000, over the 1,048,576-byte cap, so the second import is refused whole, not cut
    // short.
    const QByteArray half = QByteArray("abcdefghi,").repeated(63000);
    chosen = importFile(half);
    w->_mnuOpenWordList_Action();
    ASSERT_EQ(w->ListBox1()->count(), 63000);
    EXPECT_TRUE(testenv::messages().isEmpty());
    w->_mnuOpenWordList_Action();
    EXPECT_EQ(messageTexts(), QStringList{kListFull});
    EXPECT_EQ(w->ListBox1()->count(), 63000) << "refused whole";
    testenv::messages().clear();
    w->PushButton3()->click();
    EXPECT_TRUE(testenv::messages().isEmpty());
    // The saved file matches the first import byte for byte, since each row is written with its
    // comma.
    EXPECT_EQ(stored("SpellingList.txt"), half);
}

// ---- The spelling editor's menu bar ----

TEST_F(Editors, SpellingMenuBarItemsCaptionsAndShortcuts)
{
    // instance() gives one object for the run, and every spelling editor window shows its menus.
    mbSpelling& bar = mbSpelling::instance();
    EXPECT_EQ(&bar, &mbSpelling::instance()) << "one object for the run";
    ASSERT_EQ(bar.menus().size(), 2);
    EXPECT_EQ(bar.fileMenu()->title(), "&File");
    EXPECT_EQ(bar.editMenu()->title(), "&Edit");
    EXPECT_EQ(bar.item("FileMenu"), bar.fileMenu()->menuAction());
    EXPECT_EQ(bar.item("EditMenu"), bar.editMenu()->menuAction());

    struct Expected {
        const char* name;
        const char* caption;
        const char* shortcut;   // nullptr: a separator
    };
    // Checks each menu's actions in order: the name, the lookup by name, visibility and not being
    // checkable. For non-separators it also checks the caption, the shortcut and NoRole, which
    // keeps a platform from moving the item into its application menu.
    auto expectItems = [&bar](QMenu* menu, std::initializer_list<Expected> items) {
        const QList<QAction*> actions = menu->actions();
        ASSERT_EQ(actions.size(), qsizetype(items.size()));
        qsizetype i = 0;
        for (const Expected& e : items) {
            QAction* a = actions[i++];
            SCOPED_TRACE(e.name);
            EXPECT_EQ(a->objectName(), e.name);
            EXPECT_EQ(bar.item(e.name), a);
            EXPECT_TRUE(a->isVisible());
            EXPECT_FALSE(a->isCheckable());
            EXPECT_EQ(a->isSeparator(), e.shortcut == nullptr);
            if (!e.shortcut)
                continue;
            EXPECT_EQ(a->text(), e.caption);
            EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(e.shortcut)));
            EXPECT_EQ(a->menuRole(), QAction::NoRole);
        }
    };
    // An empty shortcut string means the item has no shortcut.
    expectItems(bar.fileMenu(), {{"mnuOpenWordList", "Import Word List", ""}});
    expectItems(bar.editMenu(), {{"EditUndo", "&Undo", "Ctrl+Z"},
                                 {"EditSeparator1", "-", nullptr},
                                 {"EditCut", "Cu&t", "Ctrl+X"},
                                 {"EditCopy", "&Copy", "Ctrl+C"},
                                 {"EditPaste", "&Paste", "Ctrl+V"},
                                 {"EditClear", "&Delete", ""},
                                 {"EditSeparator2", "-", nullptr},
                                 {"EditSelectAll", "Select &All", "Ctrl+A"}});
    // Eleven names: the two menus, the one File item and eight Edit items, separators included.
    EXPECT_EQ(bar.itemNames().size(), 11);
}

TEST_F(Editors, EveryEditorWindowShowsTheOneMenuBarAndBindsImportToItself)
{
    int imports = 0;
    // The replaced dialog counts imports and cancels each one.
    services().openFileName = [&imports](QWidget*, const QString&, const QString&) {
        ++imports;
        return QString();
    };
    frmSpellingList* first = open<frmSpellingList>();
    first->PushButton3()->click();
    // Triggering the shared item after the first editor closed must not reach that editor's
    // import.
    mbSpelling::instance().item("mnuOpenWordList")->trigger();
    EXPECT_EQ(imports, 0) << "a closed editor's binding is gone";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    frmSpellingList* second = open<frmSpellingList>();
    auto* bar = second->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    // The second window's bar holds the same two menu actions of the shared object.
    EXPECT_EQ(bar->actions(), QList<QAction*>({mbSpelling::instance().item("FileMenu"),
                                               mbSpelling::instance().item("EditMenu")}));
    // Opening a second editor adds no items: still one File item and eight Edit items.
    EXPECT_EQ(mbSpelling::instance().fileMenu()->actions().size(), 1) << "menus are never built twice";
    EXPECT_EQ(mbSpelling::instance().editMenu()->actions().size(), 8);
    second->mnuOpenWordList()->trigger();
    EXPECT_EQ(imports, 1);
}

// The editor's own menu bar is drawn as the main windows' bar is, not in the platform's grey.
TEST_F(Editors, TheMenuBarLooksLikeTheMainWindowsBar)
{
    // A main window is shown for the colour to compare against.
    QuillWindow main;
    main.show();
    frmSpellingList* w = open<frmSpellingList>();
    auto* bar = w->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isNativeMenuBar());
    // Past the menu titles, where only the bar's own background shows.
    auto background = [](QMenuBar* b) { return b->grab().toImage().pixelColor(b->width() - 4, b->height() / 2); };
    // Both bars must show kMenuBarColor at the sampled point.
    EXPECT_EQ(background(main.menuBar()), QColor(kMenuBarColor));
    EXPECT_EQ(background(bar), background(main.menuBar()));
}

TEST_F(Editors, EditCommandsWorkOnTheFocusedField)
{
    frmSpellingList* w = open<frmSpellingList>();
    QLineEdit* field = w->EditField1();
    typeWord(w, QStringLiteral("wombat"));
    // Clearing the selection means the Edit menu first has nothing to copy, cut or delete.
    field->deselect();
    ASSERT_EQ(QApplication::focusWidget(), field);

    // As the player does it: open the Edit menu, which offers what the field can do, and choose.
    QMenu* edit = mbSpelling::instance().editMenu();
    // Each choice emits aboutToShow first, as opening the menu does, so the items' enabled states
    // are worked out from the focused field before the item is triggered.
    auto choose = [edit](QAction* item) {
        emit edit->aboutToShow();
        EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
        item->trigger();
    };
    emit edit->aboutToShow();
    EXPECT_FALSE(w->EditCopy()->isEnabled()) << "nothing selected";
    EXPECT_FALSE(w->EditCut()->isEnabled());
    EXPECT_FALSE(w->EditClear()->isEnabled());

    // Trace: select all, then copy "wombat", then Delete clears the selection leaving "", then two
    // pastes give "wombatwombat". Cutting the first six letters leaves "wombat", and undo restores
    // "wombatwombat".
    choose(w->EditSelectAll());
    EXPECT_EQ(field->selectedText(), "wombat");
    choose(w->EditCopy());
    EXPECT_EQ(QApplication::clipboard()->text(), "wombat");
    choose(w->EditClear());
    EXPECT_EQ(field->text(), "");
    choose(w->EditPaste());
    choose(w->EditPaste());
    EXPECT_EQ(field->text(), "wombatwombat");
    field->setSelection(0, 6);
    choose(w->EditCut());
    EXPECT_EQ(field->text(), "wombat");
    choose(w->EditUndo());
    EXPECT_EQ(field->text(), "wombatwombat");

    // With the focus elsewhere the commands are not offered and do nothing.
    w->ListBox1()->setFocus();
    emit edit->aboutToShow();
    for (QAction* a : {w->EditUndo(), w->EditCut(), w->EditCopy(), w->EditPaste(), w->EditClear(), w->EditSelectAll()})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    // Import does not depend on the focused field and stays enabled.
    EXPECT_TRUE(w->mnuOpenWordList()->isEnabled());
    // Forcing the items on and triggering them must still leave the field's text and selection
    // alone, because the focus is not in the field.
    for (QAction* a : {w->EditSelectAll(), w->EditClear()}) {
        a->setEnabled(true);
        a->trigger();
    }
    EXPECT_EQ(field->text(), "wombatwombat");
    EXPECT_FALSE(field->hasSelectedText());
}

} // namespace
