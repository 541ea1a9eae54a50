/*
 * Builds each start-up picture by drawing a colour source and a mask source onto separate white
 * canvases of the target size, then using the mask's grey level as each pixel's alpha. The strip
 * uses one picture as both colour and mask; each star frame cuts its colour from row 0 and its
 * mask from row 75 of the same column.
 */
#include "app/LetterStrip.h"

#include <QPainter>

namespace LetterStrip {
namespace {

QImage drawnOnWhite(const QImage* source, QPoint at, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    if (source && !source->isNull()) {
        QPainter p(&image);
        p.drawImage(-at, *source);
    }
    return image;
}

} // namespace

QImage maskedPicture(const QImage* colour, QPoint colourAt, const QImage* mask, QPoint maskAt, QSize size)
{
    QImage result = drawnOnWhite(colour, colourAt, size);
    const QImage grey = drawnOnWhite(mask, maskAt, size);
    for (int y = 0; y < size.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        const auto* m = reinterpret_cast<const QRgb*>(grey.constScanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Both pictures are opaque here, so premultiplied and plain colours agree.
            const int alpha = 255 - qGray(m[x]);
            out[x] = qPremultiply(qRgba(qRed(out[x]), qGreen(out[x]), qBlue(out[x]), alpha));
        }
    }
    return result;
}

QImage buildStrip(const QImage* letters)
{
    return maskedPicture(letters, {0, 0}, letters, {0, 0}, kStripSize);
}

QList<QImage> buildStarFrames(const QImage* stars)
{
    QList<QImage> frames(kStarSlots);
    for (size_t s = 0; s < kStarFrameOfSlot.size(); ++s) {
        // Slot 5 shows frame 3, so both of its cuts start at x = 225.
        const int x = kStar * kStarFrameOfSlot[s];
        frames[qsizetype(s)] = maskedPicture(stars, {x, 0}, stars, {x, kStar}, {kStar, kStar});
    }
    return frames;
}

} // namespace LetterStrip
