#pragma once
// Helpers shared by the board set-up tests: a known letter pool, scripted draws and a compact view of
// the draws a set-up made.

#include "app/RandomSource.h"
#include "boards/BoardGeometry.h"

#include <QList>
#include <QStringList>
#include <memory>
#include <ostream>
#include <vector>

namespace boardtest {

// Element i (1..96) is the letter 'A' + (i - 1) % 26, so a scripted pool draw names its letter.
inline QStringList testPool()
{
    QStringList pool{QString()};
    for (int i = 1; i <= 96; ++i)
        pool.append(QString(QChar('A' + (i - 1) % 26)));
    return pool;
}

inline QList<qint64> playableSquares()
{
    QList<qint64> out;
    for (int k = 1; k <= board::kSquares; ++k)
        if (board::isPlayable(k))
            out.append(k);
    return out;
}

// Every 1 % draw misses unless its position (0-based, among the 1 % draws) is listed in hits; square
// draws (14..131) come from the given list first.
inline std::unique_ptr<ScriptedRandomSource> scriptedSource(QList<qint64> squares = {}, QList<int> hits = {})
{
    auto r = std::make_unique<ScriptedRandomSource>();
    QList<qint64> percent(2000, 1);
    for (int h : hits)
        percent[h] = 32;
    r->scriptRange(1, 100, percent);
    if (!squares.isEmpty())
        r->scriptRange(board::kFirstPlayable, board::kLastPlayable, squares);
    return r;
}

// Consecutive draws with the same range, e.g. {1, 96, 118} for the pool letters of a set-up.
struct DrawRun {
    qint64 lo, hi, count;
    bool operator==(const DrawRun&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const DrawRun& r)
{
    return os << "{" << r.lo << "," << r.hi << " x" << r.count << "}";
}

inline std::vector<DrawRun> runs(const QList<QPair<qint64, qint64>>& calls)
{
    std::vector<DrawRun> out;
    for (const auto& [lo, hi] : calls) {
        if (!out.empty() && out.back().lo == lo && out.back().hi == hi)
            ++out.back().count;
        else
            out.push_back({lo, hi, 1});
    }
    return out;
}

} // namespace boardtest
