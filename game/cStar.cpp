#include "game/cStar.h"

#include "app/Module1.h"
#include "boards/BoardGeometry.h"
#include "game/frmGame.h"

#include <QPainter>

namespace {
// Only the part of an area that lies on the board is drawn or shown.
QRect onBoard(const QRect& area)
{
    return area & QRect(0, 0, board::kCanvasSize, board::kCanvasSize);
}
} // namespace

cStar::cStar() = default;

std::array<qint64, 9> cStar::blockSquares(qint64 tile)
{
    std::array<qint64, 9> squares{};
    for (size_t i = 0; i < board::kNeighbourOffsets.size(); ++i)
        squares[i] = tile + board::kNeighbourOffsets[i];
    squares[8] = tile;
    return squares;
}

void cStar::redrawBlock(frmGame& game)
{
    const QPoint at = board::boardPos(int(Tile));
    // Holes and the clear corners of a face are not covered by a square's redraw: put the clean
    // background back under the block first, so no frame is left behind there. A blank board (level
    // or game over) is left as the flow drew it.
    if (!game.LevelIsOver && !game.GameIsOver && !game.myBoardBack.isNull() && !game.myBoard.isNull()) {
        const QRect block = onBoard(blockRect(at.x(), at.y()));
        QPainter g(&game.myBoard);
        g.setCompositionMode(QPainter::CompositionMode_Source);
        g.drawImage(block.topLeft(), game.myBoardBack, block);
    }
    for (qint64 square : blockSquares(Tile))
        game.DrawTile(square, false);
}

void cStar::Animate(frmGame& game)
{
    redrawBlock(game);
    const QPoint at = board::boardPos(int(Tile));
    if (!game.myBoard.isNull() && index_ < Module1::aniStar.size()) {
        QPainter g(&game.myBoard);
        g.drawImage(framePlace(at.x(), at.y()), Module1::aniStar[index_]);
    }
    game.refreshBoard(onBoard(blockRect(at.x(), at.y())));
    ++index_;
    if (index_ >= kFrames)
        isAlive = false;
}

void cStar::EndRedraw(frmGame& game)
{
    redrawBlock(game);
    const QPoint at = board::boardPos(int(Tile));
    game.refreshBoard(onBoard(blockRect(at.x(), at.y())));
}
