// The game window's backdrop and what is drawn over it: progress bar fill,
// wood button faces and the word-list cell.

#include "PaintKit.h"
#include "Pictures.h"
#include "Tiles.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

// Where the game window puts its controls on the backdrop.
const QRect kContent(92, 92, 592, 356); // everything in play; the welcome screen blacks it out
const QRect kBoard(95, 95, 350, 350);
const QRect kProgress(448, 95, 21, 350);
const QRect kClock(476, 96, 196, 46);
const QRect kScore(480, 154, 187, 39);
const QRect kWordList(476, 205, 196, 206);
const QRect kButtons(476, 417, 196, 24);
const QRect kTitle(202, 25, 367, 20);
const QRect kWordLabel(204, 491, 367, 30);

const QColor kPlankLight(160, 88, 30);
const QColor kPlankDark(102, 48, 10);

void paintPlanks(QPainter& p, QSize size)
{
    // Horizontal planks of slightly different tone, butted with dark seams.
    const int heights[] = {58, 52, 61, 55, 57, 50, 60, 54, 53, 56};
    int y = -6;
    for (int i = 0; y < size.height(); ++i) {
        const int h = heights[i % 10];
        const double tone = 0.92 + 0.06 * ((i * 7) % 5) / 4.0;
        kit::Wood wood{kit::shade(kPlankLight, tone), kit::shade(kPlankDark, tone), 0.07, 5.0, 0.006, 0.3,
                       unsigned(31 + i * 17)};
        p.drawImage(0, y, kit::woodTexture(QSize(size.width(), h), wood));
        p.fillRect(QRect(0, y, size.width(), 1), QColor(48, 20, 2));
        p.fillRect(QRect(0, y + 1, size.width(), 1), QColor(196, 128, 66, 120));
        // Butt joints, staggered from plank to plank.
        const int joint = 60 + (i * 263) % 640;
        p.fillRect(QRect(joint, y + 1, 1, h - 1), QColor(48, 20, 2, 200));
        p.fillRect(QRect(joint + 1, y + 1, 1, h - 1), QColor(196, 128, 66, 90));
        y += h;
    }
}

// A raised moulding around the play area, with brass studs at its corners.
void paintFrame(QPainter& p)
{
    const QRectF outer = QRectF(kContent).adjusted(-9, -9, 9, 9);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 12, 0, 120));
    p.drawRoundedRect(outer.translated(2, 3), 6, 6);
    kit::Wood moulding{QColor(150, 82, 30), QColor(84, 40, 8), 0.11, 3.0, 0.01, 0.3, 77u};
    p.setBrush(QBrush(kit::woodTexture(outer.size().toSize(), moulding)));
    p.setBrushOrigin(outer.topLeft());
    p.drawRoundedRect(outer, 6, 6);
    p.setRenderHint(QPainter::Antialiasing, false);
    kit::bevelFrame(p, outer.adjusted(1, 1, -1, -1), 3, QColor(232, 170, 104, 150), QColor(40, 16, 0, 170), true);
    kit::bevelFrame(p, QRectF(kContent).adjusted(-3, -3, 3, 3), 3, QColor(232, 170, 104, 130),
                    QColor(30, 10, 0, 190), false);
    p.restore();
    for (const QPointF& c : {outer.topLeft() + QPointF(5, 5), outer.topRight() + QPointF(-5, 5),
                             outer.bottomLeft() + QPointF(5, -5), outer.bottomRight() + QPointF(-5, -5)})
        kit::stud(p, c, 2.6);
}

// The board: a dark recessed tray of 35-pixel sockets. Holes show it, so an
// empty socket must look deliberate, and light tiles stand out on it.
void paintBoard(QPainter& p)
{
    kit::Wood felt{QColor(70, 38, 16), QColor(40, 20, 6), 0.05, 4.0, 0.01, 0.2, 53u};
    p.drawImage(kBoard.topLeft(), kit::woodTexture(kBoard.size(), felt));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) {
            const QRectF cell(kBoard.left() + 35 * c + 2.5, kBoard.top() + 35 * r + 2.5, 30, 30);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 200, 140, 26)); // light catching the lower lip
            p.drawRoundedRect(cell.translated(0.6, 0.9), 4, 4);
            QLinearGradient well(cell.topLeft(), cell.bottomRight());
            well.setColorAt(0.0, QColor(18, 8, 2, 210));
            well.setColorAt(1.0, QColor(50, 26, 10, 150));
            p.setBrush(well);
            p.drawRoundedRect(cell, 4, 4);
            const QRectF floor = cell.adjusted(2, 2, -1, -1);
            p.setBrush(QColor(58, 32, 14, 200));
            p.drawRoundedRect(floor, 3, 3);
            // A small diamond marks the socket's centre.
            p.setBrush(QColor(120, 72, 34, 110));
            const QPointF m = floor.center();
            p.drawPolygon(QPolygonF({m + QPointF(0, -2.2), m + QPointF(2.2, 0), m + QPointF(0, 2.2), m + QPointF(-2.2, 0)}));
        }
    }
    p.restore();
    // Inner shadow where the tray meets the frame.
    p.save();
    for (int i = 0; i < 6; ++i) {
        const int a = 110 - i * 18;
        p.fillRect(QRect(kBoard.left(), kBoard.top() + i, kBoard.width(), 1), QColor(0, 0, 0, a));
        p.fillRect(QRect(kBoard.left() + i, kBoard.top(), 1, kBoard.height()), QColor(0, 0, 0, a));
    }
    p.restore();
}

void paintProgressSlot(QPainter& p)
{
    const QRect slot(kProgress.left() - 2, kProgress.top() - 2, kProgress.width() + 3, kProgress.height() + 4);
    p.fillRect(slot, QColor(10, 5, 2));
    kit::bevelFrame(p, slot, 1.5, QColor(232, 170, 104, 150), QColor(0, 0, 0, 200), false);
}

void paintRightColumn(QPainter& p)
{
    // A darker inlaid panel behind the clock, score, word list and buttons.
    const QRectF panel(kClock.left() - 4, kClock.top() - 2, kClock.width() + 8, 350);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    kit::Wood walnut{QColor(110, 58, 22), QColor(62, 28, 6), 0.09, 4.0, 0.01, 0.3, 91u};
    p.setBrush(QBrush(kit::woodTexture(panel.size().toSize(), walnut)));
    p.setBrushOrigin(panel.topLeft());
    p.drawRoundedRect(panel, 5, 5);
    p.restore();
    kit::bevelFrame(p, panel, 1.5, QColor(232, 170, 104, 110), QColor(20, 6, 0, 160), false);

    kit::displayWell(p, QRectF(kClock).adjusted(1, 1, -1, -1), 7);
    kit::displayWell(p, QRectF(kScore).adjusted(1, 1, -1, -1), 6);

    // The word list sits on a parchment page; rows line up with the list's rows.
    const QRectF page = QRectF(kWordList).adjusted(0, 0, 0, 0);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 8, 0, 180));
    p.drawRoundedRect(page.adjusted(-2, -2, 2, 2), 3, 3);
    kit::Wood paper{QColor(232, 212, 168), QColor(206, 180, 128), 0.03, 3.0, 0.01, 0.5, 12u};
    p.drawImage(page.topLeft(), kit::woodTexture(page.size().toSize(), paper));
    p.restore();
    for (int row = 1; row <= 10; ++row)
        p.fillRect(QRect(kWordList.left() + 6, kWordList.top() + 20 * row, kWordList.width() - 12, 1),
                   QColor(150, 110, 60, 90));
    for (int i = 0; i < 5; ++i)
        p.fillRect(QRect(kWordList.left(), kWordList.top() + i, kWordList.width(), 1), QColor(60, 30, 0, 70 - 14 * i));

    // A shelf for the two wood buttons.
    const QRect shelf = kButtons.adjusted(-2, -3, 2, 3);
    p.fillRect(shelf, QColor(36, 16, 2, 140));
}

} // namespace

static QImage makeBackground()
{
    const QSize size(775, 540);
    QImage img = kit::newImage(size, QColor(128, 64, 0));
    QPainter p(&img);
    paintPlanks(p, size);
    paintFrame(p);
    p.fillRect(kContent, QColor(74, 38, 12));
    paintBoard(p);
    paintProgressSlot(p);
    paintRightColumn(p);
    // Plaques for the level title and the word being built: black text goes there.
    kit::plaque(p, QRectF(kTitle).adjusted(-16, -7, 16, 7), true);
    kit::plaque(p, QRectF(kWordLabel).adjusted(-16, -6, 16, 6), true);
    p.end();
    kit::avoidPureWhite(img);
    return img;
}

// The filled part of the level progress bar; it fills from the bottom, so the
// colour runs from green at the bottom to gold at the top.
static QImage makeProgressLine()
{
    QImage img = kit::newImage(QSize(20, 350), Qt::black);
    QPainter p(&img);
    QLinearGradient g(0, 350, 0, 0);
    g.setColorAt(0.0, QColor(40, 150, 50));
    g.setColorAt(0.45, QColor(150, 206, 60));
    g.setColorAt(0.75, QColor(244, 214, 70));
    g.setColorAt(1.0, QColor(255, 178, 40));
    p.fillRect(img.rect(), g);
    // Rounded-rod shading across the width.
    QLinearGradient rod(0, 0, 20, 0);
    rod.setColorAt(0.0, QColor(0, 0, 0, 120));
    rod.setColorAt(0.3, QColor(255, 255, 230, 90));
    rod.setColorAt(0.45, QColor(255, 255, 230, 40));
    rod.setColorAt(1.0, QColor(0, 0, 0, 140));
    p.fillRect(img.rect(), rod);
    // Faint bands give the fill some movement.
    for (int y = 4; y < 350; y += 7)
        p.fillRect(QRect(1, y, 18, 2), QColor(255, 255, 255, 16));
    p.end();
    return img;
}

static void paintButtonFace(QPainter& p, const QRect& r, bool pressed)
{
    kit::Wood wood{pressed ? QColor(160, 104, 50) : QColor(196, 136, 76),
                   pressed ? QColor(114, 70, 30) : QColor(142, 90, 42), 0.16, 2.5, 0.02, 0.35, 5u};
    p.drawImage(r.topLeft(), kit::woodTexture(r.size(), wood));
    QLinearGradient sheen(r.topLeft(), r.bottomLeft());
    sheen.setColorAt(0.0, QColor(255, 236, 200, pressed ? 0 : 70));
    sheen.setColorAt(0.5, QColor(255, 236, 200, 0));
    sheen.setColorAt(1.0, QColor(40, 16, 0, pressed ? 20 : 60));
    p.fillRect(r, sheen);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), QColor(40, 16, 0)); // dark outline
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), QColor(40, 16, 0));
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), QColor(40, 16, 0));
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), QColor(40, 16, 0));
    const QRect inner = r.adjusted(1, 1, -1, -1);
    if (pressed) {
        kit::bevelFrame(p, inner, 2, QColor(255, 220, 170, 60), QColor(30, 10, 0, 150), false);
    } else {
        kit::bevelFrame(p, inner, 2, QColor(255, 230, 190, 140), QColor(50, 20, 0, 130), true);
    }
}

static QImage makeWoodButton()
{
    QImage img = kit::newImage(QSize(290, 24), Qt::black);
    QPainter p(&img);
    paintButtonFace(p, QRect(0, 0, 145, 24), false);
    paintButtonFace(p, QRect(145, 0, 145, 24), true);
    p.end();
    return img;
}

// Background of a word-list row: pale birch with a ruled line at the foot.
static QImage makeGridBack()
{
    QImage img = kit::woodTexture(QSize(100, 20),
                                  kit::Wood{QColor(246, 232, 200), QColor(222, 198, 150), 0.12, 2.0, 0.02, 0.4, 3u});
    QPainter p(&img);
    p.fillRect(QRect(0, 0, 100, 1), QColor(255, 250, 236, 160));
    p.fillRect(QRect(0, 19, 100, 1), QColor(170, 130, 80, 150));
    p.end();
    kit::avoidPureWhite(img);
    return img;
}

void addBackdropPictures(PictureList& out)
{
    out.push_back({"background2", QSize(775, 540), makeBackground});
    out.push_back({"progressline", QSize(20, 350), makeProgressLine});
    out.push_back({"WoodButton", QSize(290, 24), makeWoodButton});
    out.push_back({"gridback", QSize(100, 20), makeGridBack});
}
