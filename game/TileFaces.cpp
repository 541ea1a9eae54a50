/*
 * Chooses the pieces of a square's face: facePicture names the picture for a display state, using
 * stateZeroPicture for the Normal state, and glyphCell gives the letter-strip cell drawn over it,
 * with hasGlyph deciding which characters have a cell.
 */
#include "game/TileFaces.h"

#include <array>

namespace tiles {

namespace {

struct KindFace {
    tilekind::Kind kind;
    const char* picture;
};

constexpr std::array<KindFace, 7> kKindFaces{{
    {tilekind::Plain, "tile2"},
    {tilekind::Wild, "questiontile"},
    {tilekind::Change, "changetile"},
    {tilekind::Dissolve, "desolvetile2"},
    {tilekind::OneUse, "oneusetile"},
    {tilekind::UseChange, "usechangetile"},
    {tilekind::Time, "timetile"},
}};

// Display states Selectable to Hint, in order; the Normal face depends on the square.
constexpr std::array<const char*, 4> kStateFaces{"goodtile", "badtile", "selectedtile", "yellowtile"};
// Keeps the state table the same length as the Selectable to Hint range, so the index in
// facePicture cannot run past the array.
static_assert(size_t(displaystate::Hint - displaystate::Selectable + 1) == kStateFaces.size());

constexpr qint64 kLetters = 26;
constexpr qint64 kLowerCaseOffset = 'a' - 'A';

} // namespace

QString stateZeroPicture(bool inWord, qint64 tileKind)
{
    if (inWord)
        return QStringLiteral("selectedtile");
    for (const KindFace& face : kKindFaces)
        if (face.kind == tileKind)
            return QString::fromLatin1(face.picture);
    return {};
}

QString facePicture(qint64 displayState, bool inWord, qint64 tileKind)
{
    if (displayState == displaystate::Normal)
        return stateZeroPicture(inWord, tileKind);
    if (displayState >= displaystate::Selectable && displayState <= displaystate::Hint)
        return QString::fromLatin1(kStateFaces[size_t(displayState - displaystate::Selectable)]);
    return {};
}

bool hasGlyph(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

int glyphCell(const QString& caption, qint64 letterIndex)
{
    // The wild mark is checked before the glyph test because "?" is not a letter and would
    // otherwise draw nothing.
    if (caption == marks::kWild)
        return kWildCell;
    // Imported spelling words may bring any character onto a tile; only the letters have a glyph.
    if (caption.size() != 1 || !hasGlyph(caption.at(0)))
        return -1;
    // Index 2 (caption "C") gives cell 2; index 32, from a lower-case "a" (97 less 65), falls
    // through to the next test and gives cell 0.
    if (letterIndex >= 0 && letterIndex < kLetters)
        return int(letterIndex);
    if (letterIndex >= kLowerCaseOffset && letterIndex < kLowerCaseOffset + kLetters)
        return int(letterIndex - kLowerCaseOffset);
    return -1;
}

} // namespace tiles
