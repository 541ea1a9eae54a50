#include "boards/BoardBuilder.h"

#include "boards/LetterPool.h"

namespace boards {

using namespace levels;
using marks::kHole;
using marks::kWild;

QString BoardDraws::poolLetter()
{
    return letterpool::draw(pool_, poolTop_, r_);
}

QString standardTitle(qint64 level)
{
    return QStringLiteral("Level %1").arg(level);
}

void resetKinds(BoardState& b)
{
    for (int k = board::kFirstPlayable; k <= board::kLastPlayable; ++k)
        b.kinds[k] = tilekind::Plain;
}

void dealLetters(BoardState& b, BoardDraws& draws)
{
    for (int k = board::kFirstPlayable; k <= board::kLastPlayable; ++k)
        b.captions[k] = draws.poolLetter();
}

void closeRing(BoardState& b)
{
    for (int c = 1; c <= 12; ++c) {
        b.captions[c] = kHole;
        b.captions[132 + c] = kHole;
    }
    for (int left = 1; left <= 121; left += 12) {
        b.captions[left] = kHole;
        b.captions[left + 11] = kHole;
    }
}

namespace {

bool isHole(const BoardState& b, int k) { return b.captions[k] == kHole; }
bool isHoleOrWild(const BoardState& b, int k) { return isHole(b, k) || b.captions[k] == kWild; }

void makeSpecial(BoardState& b, int k, qint64 tileKind)
{
    if (tileKind == tilekind::Wild)
        b.captions[k] = kWild;
    b.kinds[k] = tileKind;
}

// Holes and fixed special tiles first; squares marked '+' then take fresh letters in reading order.
void applyLayout(BoardState& b, const DesignedLevel& level, BoardDraws& draws)
{
    auto each = [&level](auto&& fn) {
        for (int row = 0; row < 10; ++row)
            for (int col = 0; col < 10; ++col)
                fn(board::square(row + 1, col + 1), level.rows[size_t(row)][col]);
    };
    each([&b](int k, char c) {
        switch (c) {
        case '#': b.captions[k] = kHole; break;
        case 'C': b.kinds[k] = tilekind::Change; break;
        case 'D': b.kinds[k] = tilekind::Dissolve; break;
        default: break;
        }
    });
    each([&b, &draws](int k, char c) {
        if (c == '+')
            b.captions[k] = draws.poolLetter();
    });
}

void applyTries(BoardState& b, const RandomTries& tries, BoardDraws& draws)
{
    for (int i = 0; i < tries.count; ++i) {
        const int k = int(draws.square());
        if (isHole(b, k))
            continue;   // a lost try: no draw replaces it
        const qint64 tileKind = tries.kindLo == tries.kindHi ? tries.kindLo : draws.inRange(tries.kindLo, tries.kindHi);
        makeSpecial(b, k, tileKind);
    }
}

// Applies a designed level; false when the level is generated.
bool applyDesigned(BoardState& b, const GameTable& game, qint64 level, BoardDraws& draws)
{
    const DesignedLevel* designed = designedLevel(game, level);
    if (!designed)
        return false;
    applyLayout(b, *designed, draws);
    applyTries(b, designed->tries, draws);
    b.requirement = designed->requirement;
    b.time = designed->time;
    if (designed->title)
        b.title = QString::fromLatin1(designed->title);
    return true;
}

// No test is made: a repeated square stays one hole and a side-ring square is a hole anyway.
void applyGenerated(BoardState& b, const GameTable& game, qint64 level, BoardDraws& draws)
{
    for (qint64 i = 0; i < generatedHoleDraws(level); ++i)
        b.captions[draws.square()] = kHole;
    b.requirement = generatedRequirement(game, level);
    b.time = generatedTime(level);
}

// One 1 % pass over squares 14..131. A square takes its draws only when it passes the tests: not a
// hole, not wild unless this is the wild pass, and a plain tile when the pass asks for one. Each of its
// draws may hit; the square is written when any does.
void onePercentPass(BoardState& b, BoardDraws& draws, qint64 tileKind, bool plainOnly, int drawsPerSquare = 1)
{
    for (int k = board::kFirstPlayable; k <= board::kLastPlayable; ++k) {
        if (tileKind == tilekind::Wild ? isHole(b, k) : isHoleOrWild(b, k))
            continue;
        if (plainOnly && b.kinds[k] != tilekind::Plain)
            continue;
        bool hit = false;
        for (int d = 0; d < drawsPerSquare; ++d)
            hit = draws.onePercent() || hit;
        if (hit)
            makeSpecial(b, k, tileKind);
    }
}

} // namespace

void buildGameA(BoardState& b, qint64 level, BoardDraws& draws)
{
    const GameTable& game = gameA();
    dealLetters(b, draws);
    b.title = standardTitle(level);
    if (!applyDesigned(b, game, level, draws))
        applyGenerated(b, game, level, draws);
    closeRing(b);
    resetKinds(b);
    // Special tiles on every level, more kinds as the levels rise.
    onePercentPass(b, draws, tilekind::Wild, false);
    if (level > 2)
        onePercentPass(b, draws, tilekind::Change, false);
    if (level > 6)
        onePercentPass(b, draws, tilekind::Dissolve, true, level > 8 ? 2 : 1);
}

void buildGameB(BoardState& b, qint64 level, BoardDraws& draws)
{
    const GameTable& game = gameB();
    resetKinds(b);
    dealLetters(b, draws);
    b.title = standardTitle(level);
    const bool passes = !applyDesigned(b, game, level, draws);
    if (passes)
        applyGenerated(b, game, level, draws);
    closeRing(b);
    // Designed levels place their special tiles themselves; generated levels get them at random.
    if (passes) {
        onePercentPass(b, draws, tilekind::Wild, false);
        onePercentPass(b, draws, tilekind::Change, false);
        onePercentPass(b, draws, tilekind::Dissolve, true);
        onePercentPass(b, draws, tilekind::OneUse, true);
        onePercentPass(b, draws, tilekind::UseChange, true);
    }
}

} // namespace boards
