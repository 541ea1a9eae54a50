// The wood-grain button: its press rules under the mouse, Push, its two faces, the caption's place
// and colours, and the veil of a disabled button.
#include "game/cWoodButton.h"
#include "tests/FrameFixture.h"

#include <QTest>
#include <QWidget>

using namespace frametest;

namespace {

class FrameWoodButton : public PictureFixture {
protected:
    void SetUp() override
    {
        PictureFixture::SetUp();
        button = new cWoodButton(&window);
        button->setGeometry(10, 10, 70, 24);
        button->Caption = QStringLiteral("Add Word");
        QObject::connect(button, &cWoodButton::Click, [this] { clickStates << button->myState(); });
        window.resize(200, 100);
        window.show();
    }

    void press(QPoint p) { QTest::mousePress(button, Qt::LeftButton, {}, p); }
    void drag(QPoint p) { QTest::mouseMove(button, p); }
    void release(QPoint p) { QTest::mouseRelease(button, Qt::LeftButton, {}, p); }

    QImage face(int width = 70)
    {
        button->resize(width, 24);
        QImage img(width, 24, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        button->render(&img);
        return img;
    }

    QWidget window;
    cWoodButton* button = nullptr;
    QList<qint64> clickStates;   // the face shown while each Click ran
};

template <class Pred>
bool anyPixel(const QImage& img, Pred pred)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (pred(img.pixelColor(x, y)))
                return true;
    return false;
}

bool hasPixel(const QImage& img, const QColor& colour, int tolerance = 0)
{
    return anyPixel(img, [&](const QColor& c) { return near(c, colour, tolerance); });
}

} // namespace

TEST(FrameWoodButtonCaption, PositionFormula)
{
    struct Case { int w, h; double tw, th; qint64 state; QPoint expected; };
    const Case cases[] = {
        {70, 24, 52.3, 15, 1, {9, 17}},   // up: base line b - 2
        {70, 24, 52.3, 15, 2, {9, 18}},   // pressed: sinks one pixel
        {70, 24, 75.4, 15, 1, {-2, 17}},  // wider than the button: cut toward zero, not -3
        {100, 24, 0, 0, 1, {50, 10}},     // empty caption
        {70, 25, 52.3, 15, 1, {9, 17}},   // H is halved and cut before the sum: 7.5 + 12, not 7.5 + 12.5
    };
    for (const Case& c : cases)
        EXPECT_EQ(cWoodButton::captionPosition(c.w, c.h, c.tw, c.th, c.state), c.expected)
            << c.w << "x" << c.h << " tw " << c.tw << " th " << c.th << " state " << c.state;
}

TEST(FrameWoodButtonCaption, HeightIsMeasuredWrappedToTheButton)
{
    QFont font;
    font.setPixelSize(12);
    const QFontMetricsF fm(font);
    const QSizeF oneLine = cWoodButton::captionSize(font, QStringLiteral("Cancel Word"), 1000);
    EXPECT_DOUBLE_EQ(oneLine.width(), fm.horizontalAdvance(QStringLiteral("Cancel Word")));
    const QSizeF wrapped = cWoodButton::captionSize(font, QStringLiteral("Cancel Word"), 40);
    EXPECT_DOUBLE_EQ(wrapped.width(), oneLine.width());   // the width is the unwrapped one
    EXPECT_GT(wrapped.height(), 1.5 * oneLine.height());
    // One word never wraps.
    EXPECT_DOUBLE_EQ(cWoodButton::captionSize(font, QStringLiteral("Done"), 10).height(), oneLine.height());
}

TEST_F(FrameWoodButton, PressAndReleaseInsideClicks)
{
    EXPECT_EQ(button->myState(), 1);
    press({5, 5});
    EXPECT_EQ(button->myState(), 2);
    release({5, 5});
    EXPECT_EQ(button->myState(), 1);
    EXPECT_EQ(clickStates, QList<qint64>({1}));   // the face is up again before Click runs
}

TEST_F(FrameWoodButton, DragOutAndBack)
{
    press({5, 5});
    drag({-1, 5});
    EXPECT_EQ(button->myState(), 1);
    drag({71, 5});
    EXPECT_EQ(button->myState(), 1);
    drag({20, 12});
    EXPECT_EQ(button->myState(), 2);
    release({20, 12});
    EXPECT_EQ(clickStates.size(), 1);

    press({5, 5});
    drag({5, 30});
    release({5, 30});
    EXPECT_EQ(button->myState(), 1);
    EXPECT_EQ(clickStates.size(), 1);   // released outside: no Click
}

TEST_F(FrameWoodButton, EdgesOfTheInsideTest)
{
    struct Case { QPoint at; bool clicks; };
    const Case cases[] = {
        {{70, 24}, true}, {{70, 0}, true}, {{0, 24}, true}, {{0, 0}, true},
        {{-1, 0}, false}, {{0, -1}, false}, {{71, 5}, false}, {{5, 25}, false},
    };
    for (const Case& c : cases) {
        clickStates.clear();
        press({5, 5});
        release(c.at);
        EXPECT_EQ(clickStates.size(), c.clicks ? 1 : 0) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(button->myState(), 1);
    }
}

TEST_F(FrameWoodButton, DisabledIgnoresTheMouseButNotPush)
{
    button->setEnabled(false);
    press({5, 5});
    EXPECT_EQ(button->myState(), 1);
    release({5, 5});
    EXPECT_TRUE(clickStates.isEmpty());

    button->Push();
    EXPECT_EQ(clickStates, QList<qint64>({2}));   // pressed face while Click runs
    EXPECT_EQ(button->myState(), 1);
}

TEST_F(FrameWoodButton, DisablingEndsAPressWithoutClick)
{
    press({5, 5});
    button->setEnabled(false);
    release({5, 5});
    button->setEnabled(true);
    EXPECT_EQ(button->myState(), 1);
    EXPECT_TRUE(clickStates.isEmpty());
}

TEST_F(FrameWoodButton, PushWithoutHandlerOnlyChangesTheFace)
{
    cWoodButton lone(&window);
    lone.Push();
    EXPECT_EQ(lone.myState(), 1);
}

TEST_F(FrameWoodButton, FacesStretchOverTheButton)
{
    button->Caption.clear();
    for (int width : {70, 100}) {
        SCOPED_TRACE(width);
        QImage up = face(width);
        EXPECT_EQ(at(up, 0, 0), kFaceUp);
        EXPECT_EQ(at(up, width - 1, 23), kFaceUp);
        press({5, 5});
        QImage down = face(width);
        EXPECT_EQ(at(down, 0, 0), kFaceDown);
        EXPECT_EQ(at(down, width - 1, 23), kFaceDown);
        release({5, 5});
    }
}

TEST_F(FrameWoodButton, CaptionColoursAndDisabledVeil)
{
    QFont big;
    big.setPixelSize(20);
    big.setBold(true);
    button->setFont(big);
    button->Caption = QStringLiteral("HI");

    const QImage enabled = face();
    EXPECT_TRUE(hasPixel(enabled, QColor(0, 0, 0)));
    // The light copy one pixel to the left shows at the strokes' left edges, blended there with the
    // red face and the black text, neither of which has green or blue: green to blue stays 130 : 100.
    EXPECT_TRUE(anyPixel(enabled, [](const QColor& c) {
        return c.green() >= 65 && std::abs(c.green() * 100 - c.blue() * 130) <= 2 * c.blue() * 10;
    }));

    button->setEnabled(false);
    const QImage disabled = face();
    // White at (255 - 150) / 255 over the face and over the caption colour (150, 100, 50).
    EXPECT_TRUE(near(at(disabled, 0, 0), QColor(255, 105, 105)));
    EXPECT_TRUE(hasPixel(disabled, QColor(193, 164, 134), 2));
    EXPECT_FALSE(hasPixel(disabled, QColor(0, 0, 0), 40));
}
