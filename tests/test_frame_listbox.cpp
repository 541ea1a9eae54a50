// The accepted-word list: every cell, the empty rows below the last word included, gets the
// "gridback" background, and the words are written in the colour the window gives.
#include "app/Controls.h"
#include "game/frmGame.h"
#include "tests/FrameFixture.h"

#include <QTest>

using namespace frametest;

namespace {

class FrameWordList : public PictureFixture {};

QImage grabList(ListBox* list)
{
    return list->viewport()->grab().toImage();
}

} // namespace

TEST_F(FrameWordList, EveryRowShowsGridbackEmptyOnesToo)
{
    frmGame w;
    ListBox* list = w.ListBox1();
    list->addItems({QStringLiteral("CAT"), QStringLiteral("DOG")});
    list->show();
    const QImage cells = grabList(list);
    ASSERT_GE(cells.height(), 200);
    // The right end of each row has no text: words' rows and the empty rows alike.
    for (int row = 0; row * 20 < cells.height(); ++row) {
        const int y = std::min(row * 20 + 10, cells.height() - 1);
        EXPECT_EQ(at(cells, cells.width() - 3, y), kGridCell) << "row " << row;
    }
    // Only the top-left 100 x 20 of the picture is used, stretched over the whole cell.
    EXPECT_FALSE(cells.pixelColor(0, 0) == kGridElse);
}

TEST_F(FrameWordList, WordsTakeTheWindowsTextColour)
{
    frmGame w;
    QImage cell(196, 20, QImage::Format_ARGB32);
    QPainter g(&cell);
    EXPECT_FALSE(w.ListBox1_CellTextPaint(g, 0, 0, 4, 14));
    EXPECT_EQ(g.pen().color(), QColor(85, 55, 17));
    EXPECT_FALSE(w.ListBox1_CellBackgroundPaint(g, 0, 0, cell.rect()));
}

TEST(FrameListBox, TextIsDrawnInThePenTheHookSets)
{
    ListBox list;
    list.DefaultRowHeight = 60;
    QFont big;
    big.setPixelSize(40);
    big.setBold(true);
    list.setFont(big);
    list.resize(200, 130);
    list.addItem(QStringLiteral("WORD"));
    list.CellTextPaint = [](QPainter& g, int, int, int, int) {
        g.setPen(QColor(0, 255, 0));
        return false;
    };
    list.show();
    const QImage cells = list.viewport()->grab().toImage();
    bool found = false;
    for (int y = 0; y < 60 && !found; ++y)
        for (int x = 0; x < cells.width() && !found; ++x)
            found = cells.pixelColor(x, y) == QColor(0, 255, 0);
    EXPECT_TRUE(found);
}

TEST(FrameListBox, RowsAreDefaultRowHeightHigh)
{
    ListBox list;
    list.resize(196, 206);
    list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.addItems({QStringLiteral("ONE"), QStringLiteral("TWO"), QStringLiteral("THREE")});
    list.show();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(30, 45));
    EXPECT_EQ(list.currentRow(), 2);
    EXPECT_EQ(list.visualItemRect(list.item(1)).top(), 20);
    EXPECT_EQ(list.visualItemRect(list.item(1)).height(), 20);
}
