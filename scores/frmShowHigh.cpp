/*
 * Builds the high-score window: a HighScoreList whose cell positions are painted with the grid
 * background even where no row exists, and an OK button. While the controls are built, the list
 * gets its paint hook and its three columns. Event_Open then adds one row per table entry, or a
 * single spelling-record row when the style has no table. Every cell text passes through
 * shownPart, so a very long stored name cannot slow each repaint.
 */
#include "scores/frmShowHigh.h"

#include "app/Controls.h"
#include "app/DesignTable.h"
#include "app/Module1.h"
#include "app/HighScoreTable.h"
#include "app/QuillWindow.h"
#include "app/WindowSwitch.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QTextBoundaryFinder>

// Scroll bars are off and rows keep one height, so paintEvent can treat cells as whole rows from
// the viewport top. The viewport does not fill its own background, which leaves that to the hook.
HighScoreList::HighScoreList(QWidget* parent) : QTableWidget(parent)
{
    viewport()->setAutoFillBackground(false);
    setShowGrid(false);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(DefaultRowHeight);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setHighlightSections(false);
}

void HighScoreList::paintEvent(QPaintEvent* e)
{
    // Without a hook, only the standard table painting happens.
    if (CellBackgroundPaint) {
        QList<CellColumn> columns;
        for (int c = 0; c < columnCount(); ++c)
            columns.append({columnViewportPosition(c), columnWidth(c)});
        // The list never scrolls: cell positions are whole rows from the top of the viewport.
        QPainter p(viewport());
        // Backgrounds are drawn before the base paint, so items and the row selection show on top
        // of them.
        paintCellRows(p, viewport()->height(), DefaultRowHeight, 0, columns,
                      [&](int row, int column, const QRect& cell) { CellBackgroundPaint(p, row, column, cell); });
    }
    QTableWidget::paintEvent(e);
}

void HighScoreList::focusInEvent(QFocusEvent* e)
{
    // Recorded before the base handler, because that handler is what makes a cell current.
    const bool hadCurrent = currentIndex().isValid();
    QTableWidget::focusInEvent(e);
    // Taking the focus makes the first cell current, boxed, in Qt; the table opens with nothing marked.
    if (!hadCurrent)
        selectionModel()->clearCurrentIndex();
}

namespace {

const QList<ControlSpec>& design()
{
    static const QList<ControlSpec> table{
        {.name = "ListBox1", .kind = "HighScoreList", .geometry = {5, 3, 234, 198}, .fontSize = 12},
        {.name = "PushButton1", .kind = "PushButton", .geometry = {88, 210, 69, 22}, .caption = "OK",
         .settings = defaultButtonSettings},
    };
    return table;
}

// The start of a cell's text that draws exactly as the whole text does. A cell shows one line,
// elided, so text far beyond its width or past a few line breaks never shows; but the view lays out
// the whole text at every repaint, which a name as long as a file allows makes slow.
QString shownPart(const QString& text, const QFont& font, int width)
{
    const QFontMetricsF metrics(font);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    // Tries prefixes of 64, 128, 256 and so on, each moved forward to a grapheme boundary so no
    // cluster is split. The first prefix holding four line breaks or more than eight widths of
    // visible ink is returned. For example, at 10 pixels a character and width 234, prefixes of 64
    // and 128 give 640 and 1280, below 1872, and 256 gives 2560, so the first 256 are kept.
    for (qsizetype length = 64; length < text.size(); length *= 2) {
        graphemes.setPosition(length);
        const qsizetype cut = graphemes.isAtBoundary() ? length : graphemes.toNextBoundary();
        // A text no longer than the prefix, or with no boundary before its end, is returned whole.
        if (cut < 0 || cut >= text.size())
            break;
        // White space does not count toward the width: it may hang at a line's end without
        // starting the next line.
        QString ink;
        int lineBreaks = 0;
        for (QChar c : QStringView(text).left(cut)) {
            if (c == QLatin1Char('\n') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
                ++lineBreaks;
            else if (!c.isSpace())
                ink += c;
        }
        if (lineBreaks >= 4 || metrics.horizontalAdvance(ink) > 8.0 * width)
            return text.left(cut);
    }
    return text;
}

} // namespace

frmShowHigh::frmShowHigh()
{
    // Registered before CreateControls, because buildControls makes ListBox1 by this kind name.
    registerControlKind(QStringLiteral("HighScoreList"), [](QWidget* p) -> QObject* { return new HighScoreList(p); });
    Layout();
    CreateControls();
}

void frmShowHigh::Layout()
{
    setWindowTitle(QString());
    setWindowFlags(kNoTitleBar);
    setModal(true);
    setFixedSize(245, 244);
    setBackColor(Qt::black);
}

void frmShowHigh::CreateControls()
{
    _CreateControls0();
}

void frmShowHigh::_CreateControls0()
{
    buildControls(this, design(), [this](const QString& name, QObject* control) {
        // ListBox1_Open runs during building because it needs the created list. It only sets the
        // columns, and the rows come at Event_Open.
        if (name == QLatin1String("ListBox1")) {
            static_cast<HighScoreList*>(control)->CellBackgroundPaint =
                [this](QPainter& g, int row, int column, const QRect& cell) {
                    return ListBox1_CellBackgroundPaint(g, row, column, cell);
                };
            ListBox1_Open();
        } else if (name == QLatin1String("PushButton1")) {
            connect(static_cast<QPushButton*>(control), &QPushButton::clicked, this, &frmShowHigh::PushButton1_Action);
        }
    });
}

HighScoreList* frmShowHigh::ListBox1() const { return findChild<HighScoreList*>(QStringLiteral("ListBox1")); }
QPushButton* frmShowHigh::PushButton1() const { return findChild<QPushButton*>(QStringLiteral("PushButton1")); }

bool frmShowHigh::ListBox1_CellBackgroundPaint(QPainter& g, int, int, const QRect& cell)
{
    // Every cell gets the same grid picture whatever its row or column. HighScoreList::paintEvent
    // ignores the returned bool.
    paintGridCell(g, cell);
    return false;
}

void frmShowHigh::ListBox1_Open()
{
    HighScoreList* list = ListBox1();
    list->setColumnCount(3);
    list->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Score"), QStringLiteral("Date")});
    QHeaderView* header = list->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    header->setSectionResizeMode(1, QHeaderView::Fixed);
    // Name and Score keep 100 and 50 pixels, and Date takes the rest of the width.
    header->setSectionResizeMode(2, QHeaderView::Stretch);
    list->setColumnWidth(0, 100);
    list->setColumnWidth(1, 50);
    header->setDefaultAlignment(Qt::AlignCenter);
    // Ten rows of 18 under the heading must fit in the 198-pixel list.
    header->setFixedHeight(list->height() - 2 * list->frameWidth() - 10 * list->DefaultRowHeight);
}

void frmShowHigh::PushButton1_Action()
{
    accept();
}

void frmShowHigh::Event_Open()
{
    // Placed at a fixed offset from the welcome window's corner.
    const QuillWindow* main = windowSwitch().welcome();
    move(main->Left() + 405, main->Top() + 175);

    HighScoreList* list = ListBox1();
    // Each call appends one row at the fixed row height with centred cells, cutting each text with
    // shownPart against the viewport width.
    auto addRow = [list](const QStringList& cells) {
        const int row = list->rowCount();
        list->insertRow(row);
        list->setRowHeight(row, list->DefaultRowHeight);
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(shownPart(cells[c], list->font(), list->viewport()->width()));
            item->setTextAlignment(Qt::AlignCenter);
            list->setItem(row, c, item);
        }
    };
    // Reads all kEntries rows by position, empty fields included. Without a table, only the
    // spelling style shows a row; otherwise the list stays empty.
    if (const QDomDocument* table = Module1::highScoresOf(Module1::myGameStyle).table) {
        using namespace HighScoreTable;
        for (int i = 0; i < kEntries; ++i)
            addRow({field(*table, i, Name), field(*table, i, Score), field(*table, i, Date)});
    } else if (Module1::myGameStyle == gamestyle::SpellingList) {
        addRow({QStringLiteral("Spelling High"), QString::number(Module1::SpellingHighScore), QString()});
    }
}

// Escape and close requests act as OK.
void frmShowHigh::reject()
{
    PushButton1_Action();
}
