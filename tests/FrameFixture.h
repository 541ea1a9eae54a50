#pragma once
// The game-window frame tests draw with pictures of known flat colours, written to a package folder
// of their own, so that pixels can be checked exactly whatever the shipped pictures look like.

#include "app/Assets.h"
#include "app/MenuBar1.h"
#include "app/Module1.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace frametest {

inline const QColor kBackdrop(40, 90, 140);
inline const QColor kProgressLine(0, 200, 0);
inline const QColor kGridCell(10, 200, 30);    // gridback's top-left 100 x 20
inline const QColor kGridElse(200, 0, 0);      // the rest of gridback
inline const QColor kFaceUp(255, 0, 0);        // WoodButton's left face
inline const QColor kFaceDown(0, 0, 255);      // WoodButton's right face

inline QImage flat(int w, int h, const QColor& c)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(c);
    return img;
}

// Qt colour channels of a pixel, for readable expectations.
inline QColor at(const QImage& img, int x, int y) { return img.pixelColor(x, y); }

inline bool near(const QColor& a, const QColor& b, int tolerance = 2)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

class PictureFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString res = dir_.path() + QStringLiteral("/Resources/");
        QDir().mkpath(res);
        flat(775, 540, kBackdrop).save(res + QStringLiteral("background2.png"));
        flat(20, 350, kProgressLine).save(res + QStringLiteral("progressline.png"));
        QImage grid = flat(200, 40, kGridElse);
        QPainter(&grid).fillRect(0, 0, 100, 20, kGridCell);
        grid.save(res + QStringLiteral("gridback.png"));
        QImage wood = flat(290, 24, kFaceUp);
        QPainter(&wood).fillRect(145, 0, 145, 24, kFaceDown);
        wood.save(res + QStringLiteral("WoodButton.png"));
        Assets::setPackageDir(dir_.path());
        Assets::resetForTests();
        Module1::r = services().makeRandom();
    }
    void TearDown() override
    {
        menuBar1().item(QStringLiteral("mnuPause"))->setChecked(false);
        Assets::resetForTests();
    }

private:
    QTemporaryDir dir_;
};

} // namespace frametest
