#include "boards/cSpelling.h"

#include "app/Vocabulary.h"

#include <stdexcept>

namespace spelling {

std::u32string folded(const QString& text)
{
    std::u32string out;
    out.reserve(text.size());
    for (char32_t c : text.toUcs4())
        out.push_back(QChar::toCaseFolded(c));
    return out;
}

} // namespace spelling

QString cSpelling::Word()
{
    QString text;
    for (qint64 square : myTiles) {
        // Only Add with force takes a square unchecked; off the board there is nothing to read.
        if (square < 1 || square > board::kSquares)
            throw std::out_of_range("cSpelling::Word of a square off the board");
        text += board_->captions[square];
    }
    myWord = text;
    return text;
}

bool cSpelling::Add(qint64 square, bool force)
{
    if (force) {
        myTiles.append(square);
        return true;
    }
    if (myTiles.contains(square))
        return false;
    // Squares off the board are never read, and a hole never joins a word: the player cannot
    // select one, so a list entry traced through holes could never be entered.
    if (square < 1 || square > board::kSquares)
        return false;
    const QString& caption = board_->captions[square];
    if (caption.isEmpty() || caption == marks::kHole)
        return false;
    myTiles.append(square);
    const std::u32string text = spelling::folded(Word());
    for (const QString& entry : board_->list) {
        const std::u32string e = spelling::folded(entry);
        if (e.size() >= text.size() && e.compare(0, text.size(), text) == 0)
            return true;
    }
    return false;
}

cSpelling cSpelling::Clone() const
{
    cSpelling copy(*board_);
    for (qint64 square : myTiles)
        copy.Add(square, true);
    return copy;
}

qint64 cSpelling::LastTile() const
{
    if (myTiles.isEmpty())
        throw std::out_of_range("cSpelling::LastTile on an empty path");
    return myTiles.last();
}

qint64 cSpelling::FirstTile() const
{
    if (myTiles.isEmpty())
        throw std::out_of_range("cSpelling::FirstTile on an empty path");
    return myTiles.first();
}

QString cSpelling::TileList() const
{
    QString text;
    for (qint64 square : myTiles)
        text += QString::number(square) + QLatin1Char(',');
    return text;
}
