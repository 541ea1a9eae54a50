// boardprint STYLE LEVEL [SEED]: prints the board that a set-up builds for Game A (style 0) or
// Game B (style 1) at a level, drawn from a seeded random source. Only the pure builders run: no
// application object, window or data folder.
#include "boards/BoardBuilder.h"
#include "boards/LetterPool.h"

#include <QTextStream>
#include <cstdio>

namespace {

char kindMark(qint64 tileKind)
{
    switch (tileKind) {
    case tilekind::Wild: return 'w';
    case tilekind::Change: return 'c';
    case tilekind::Dissolve: return 'd';
    case tilekind::OneUse: return 'o';
    case tilekind::UseChange: return 'u';
    case tilekind::Time: return 't';
    default: return ' ';
    }
}

} // namespace

int main(int argc, char** argv)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    bool okStyle = false, okLevel = false, okSeed = true;
    const qint64 style = argc > 1 ? QString::fromLocal8Bit(argv[1]).toLongLong(&okStyle) : -1;
    const qint64 level = argc > 2 ? QString::fromLocal8Bit(argv[2]).toLongLong(&okLevel) : 0;
    const quint64 seed = argc > 3 ? QString::fromLocal8Bit(argv[3]).toULongLong(&okSeed) : 1;
    if (!okStyle || !okLevel || !okSeed || (style != gamestyle::GameA && style != gamestyle::GameB)) {
        err << "usage: boardprint STYLE LEVEL [SEED]   (STYLE 0 Game A, 1 Game B)\n";
        return 2;
    }

    // The pool as the game holds it: an unused empty element, then the style's entries.
    QStringList pool{QString()};
    pool.append(letterpool::entries(style, {}));

    StdRandomSource random(seed);
    boards::BoardDraws draws(random, pool, boards::kGamePoolTop);
    boards::BoardState b;
    if (style == gamestyle::GameA)
        boards::buildGameA(b, level, draws);
    else
        boards::buildGameB(b, level, draws);

    const char* name = style == gamestyle::GameA ? "Game A" : "Game B";
    out << name << " level " << level << ", seed " << seed << ": \"" << b.title << "\", " << b.requirement
        << " points, " << b.time << " seconds\n";
    for (int row = 1; row <= 10; ++row) {
        for (int col = 1; col <= 10; ++col) {
            const int k = board::square(row, col);
            out << ' ' << b.captions[k] << kindMark(b.kinds[k]);
        }
        out << '\n';
    }
    out << "w wild, c change, d dissolve, o one-use, u use-change, t time; # hole\n";
    return 0;
}
