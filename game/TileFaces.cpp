#include "game/TileFaces.h"

#include <array>

namespace tiles {

namespace {

struct KindFace {
    qint64 kind;
    const char* picture;
};

constexpr std::array<KindFace, 7> kKindFaces{{
    {0, "tile2"},
    {4, "questiontile"},
    {5, "changetile"},
    {6, "desolvetile2"},
    {7, "oneusetile"},
    {8, "usechangetile"},
    {9, "timetile"},
}};

// Display states 1 to 4; state 0 depends on the square.
constexpr std::array<const char*, 4> kStateFaces{"goodtile", "badtile", "selectedtile", "yellowtile"};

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
    if (displayState == 0)
        return stateZeroPicture(inWord, tileKind);
    if (displayState >= 1 && displayState <= 4)
        return QString::fromLatin1(kStateFaces[size_t(displayState - 1)]);
    return {};
}

bool hasGlyph(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

int glyphCell(const QString& caption, qint64 letterIndex)
{
    if (caption == QLatin1String("?"))
        return kWildCell;
    // Imported spelling words may bring any character onto a tile; only the letters have a glyph.
    if (caption.size() != 1 || !hasGlyph(caption.at(0)))
        return -1;
    if (letterIndex >= 0 && letterIndex < kLetters)
        return int(letterIndex);
    if (letterIndex >= kLowerCaseOffset && letterIndex < kLowerCaseOffset + kLetters)
        return int(letterIndex - kLowerCaseOffset);
    return -1;
}

} // namespace tiles
