// The letter strip, the star frames and transparent white, from pictures made here so that every
// pixel is known.

#include "app/Application.h"
#include "app/Assets.h"
#include "app/LetterStrip.h"
#include "app/Module1.h"
#include "tests/support/TestEnv.h"

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// "Letters", larger than the strip: cell k has a black glyph column at x = 35k + 5, a grey one at
// 35k + 6 holding k in its red channel, white elsewhere; everything past 945 x 35 is black.
QImage makeLetters()
{
    QImage image(1000, 40, QImage::Format_ARGB32);
    image.fill(Qt::black);
    QPainter(&image).fillRect(0, 0, 945, 35, Qt::white);
    for (int k = 0; k < 27; ++k)
        for (int y = 0; y < 35; ++y) {
            image.setPixel(35 * k + 5, y, qRgb(0, 0, 0));
            image.setPixel(35 * k + 6, y, qRgb(k, 128, 128));
        }
    return image;
}

// "stars": frame f's colour area is filled with red 40f + 10; its mask area (75 below) is black but
// for a grey column at x = 75f + 1 and a white one at 75f + 2.
QImage makeStars()
{
    QImage image(375, 150, QImage::Format_ARGB32);
    image.fill(Qt::black);
    for (int f = 0; f < 5; ++f) {
        QPainter(&image).fillRect(75 * f, 0, 75, 75, QColor(40 * f + 10, 0, 0));
        for (int y = 75; y < 150; ++y) {
            image.setPixel(75 * f + 1, y, qRgb(100, 100, 100));
            image.setPixel(75 * f + 2, y, qRgb(255, 255, 255));
        }
    }
    return image;
}

TEST(LetterStripPictures, StripCutsLettersAndMasksItWithItself)
{
    const QImage letters = makeLetters();
    const QImage strip = LetterStrip::buildStrip(&letters);
    ASSERT_EQ(strip.size(), QSize(945, 35));
    EXPECT_EQ(strip.format(), QImage::Format_ARGB32_Premultiplied);
    for (int k : {0, 13, 25, 26}) {
        const int x = 35 * k;
        EXPECT_EQ(strip.pixel(x + 5, 17), qRgba(0, 0, 0, 255)) << "a black glyph is opaque";
        EXPECT_EQ(qAlpha(strip.pixel(x + 0, 0)), 0) << "white is transparent";
        EXPECT_EQ(qAlpha(strip.pixel(x + 34, 34)), 0);
        const QRgb grey = strip.pixelColor(x + 6, 10).rgba();
        EXPECT_EQ(qAlpha(grey), 255 - qGray(qRgb(k, 128, 128))) << "grey is partly transparent";
    }
    EXPECT_EQ(LetterStrip::kWildCellX, 35 * 26);
}

TEST(LetterStripPictures, StarSlotsRunThroughTheFramesAndBack)
{
    const QImage stars = makeStars();
    const QList<QImage> frames = LetterStrip::buildStarFrames(&stars);
    ASSERT_EQ(frames.size(), 10);
    EXPECT_TRUE(frames[9].isNull());
    const int frameOfSlot[] = {0, 1, 2, 3, 4, 3, 2, 1, 0};
    for (int s = 0; s < 9; ++s) {
        ASSERT_EQ(frames[s].size(), QSize(75, 75)) << s;
        const int red = 40 * frameOfSlot[s] + 10;
        EXPECT_EQ(frames[s].pixel(40, 40), qRgba(red, 0, 0, 255)) << s;
        EXPECT_EQ(qAlpha(frames[s].pixel(1, 3)), 255 - 100) << s;
        EXPECT_EQ(qAlpha(frames[s].pixel(2, 3)), 0) << s;
    }
}

TEST(LetterStripPictures, MissingOrSmallPicturesGiveTransparentPictures)
{
    const QImage strip = LetterStrip::buildStrip(nullptr);
    ASSERT_EQ(strip.size(), QSize(945, 35));
    const QImage transparent = [] {
        QImage i(375, 150, QImage::Format_ARGB32);
        i.fill(Qt::transparent);
        return i;
    }();
    for (const QImage* stars : {static_cast<const QImage*>(nullptr), &transparent}) {
        const QList<QImage> frames = LetterStrip::buildStarFrames(stars);
        for (int s = 0; s < 9; ++s) {
            ASSERT_EQ(frames[s].size(), QSize(75, 75));
            EXPECT_EQ(qAlpha(frames[s].pixel(37, 37)), 0);
        }
    }
    for (int x = 0; x < 945; x += 47)
        EXPECT_EQ(qAlpha(strip.pixel(x, 20)), 0);
    // A strip from a picture smaller than 945 x 35 is transparent where the picture is missing.
    QImage black(10, 10, QImage::Format_ARGB32);
    black.fill(Qt::black);
    const QImage partial = LetterStrip::buildStrip(&black);
    EXPECT_EQ(qAlpha(partial.pixel(5, 5)), 255);
    EXPECT_EQ(qAlpha(partial.pixel(50, 5)), 0);
}

TEST(LetterStripPictures, StartUpBuildsBothFromThePackage)
{
    QTemporaryDir package;
    QDir().mkpath(package.path() + QStringLiteral("/Resources"));
    ASSERT_TRUE(makeLetters().save(package.path() + QStringLiteral("/Resources/Letters.png")));
    ASSERT_TRUE(makeStars().save(package.path() + QStringLiteral("/Resources/stars.png")));
    Assets::resetForTests();
    Assets::setPackageDir(package.path());
    App().Initialize();
    const QImage letters = makeLetters();
    const QImage stars = makeStars();
    EXPECT_EQ(Module1::mypLetters, LetterStrip::buildStrip(&letters));
    EXPECT_EQ(Module1::aniStar, LetterStrip::buildStarFrames(&stars));
    // Each slot is a picture of its own: changing one leaves its twin alone.
    Module1::aniStar[5].fill(Qt::green);
    EXPECT_NE(Module1::aniStar[3], Module1::aniStar[5]);
    Assets::resetForTests();
    Assets::setPackageDir(testenv::packageDir());
}

} // namespace

TEST(WhiteTransparency, OnlyOpaquePureWhiteGoes)
{
    QImage picture(3, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 255, 255));
    picture.setPixel(1, 0, qRgb(254, 255, 255));
    picture.setPixel(2, 0, qRgb(0, 0, 0));
    Assets::makeWhiteTransparent(picture);
    EXPECT_EQ(picture.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(picture.pixel(0, 0), 0u);
    EXPECT_EQ(picture.pixel(1, 0), qRgb(254, 255, 255));
    EXPECT_EQ(picture.pixel(2, 0), qRgb(0, 0, 0));

    // White that is already partly transparent stays as it is.
    QImage faint(1, 1, QImage::Format_ARGB32_Premultiplied);
    faint.setPixel(0, 0, qPremultiply(qRgba(255, 255, 255, 128)));
    Assets::makeWhiteTransparent(faint);
    EXPECT_EQ(qAlpha(faint.pixel(0, 0)), 128);
}
