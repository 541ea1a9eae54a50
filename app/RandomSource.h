#pragma once
// The random source every draw goes through (Module1.r), apart from the seam layer so that the pure
// rules can take one without reaching for windows, sounds or dialogs. Production code makes its
// source through services().makeRandom (app/Seams.h), so tests can script it.

#include <QList>
#include <QPair>
#include <QtGlobal>
#include <random>
#include <tuple>

// Module1.r: every draw is an inclusive integer range.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual qint64 InRange(qint64 lo, qint64 hi) = 0;
};

// The program's own source: unseeded by default, seedable for tools and benchmarks.
class StdRandomSource : public RandomSource {
public:
    StdRandomSource();
    explicit StdRandomSource(quint64 seed);
    qint64 InRange(qint64 lo, qint64 hi) override;

private:
    std::mt19937_64 engine_;
};

// Replays a fixed list of values and records every range asked for. When the script runs out it
// answers from a seeded fallback, so a test can script only the draws it cares about.
class ScriptedRandomSource : public RandomSource {
public:
    explicit ScriptedRandomSource(QList<qint64> script = {}, quint64 fallbackSeed = 1);
    qint64 InRange(qint64 lo, qint64 hi) override;

    // Values answered for ranges that match (lo, hi) exactly, consumed before the general script.
    void scriptRange(qint64 lo, qint64 hi, QList<qint64> values);
    const QList<QPair<qint64, qint64>>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    qsizetype remaining() const { return script_.size(); }

private:
    QList<qint64> script_;
    QList<std::tuple<qint64, qint64, QList<qint64>>> ranged_;
    QList<QPair<qint64, qint64>> calls_;
    StdRandomSource fallback_;
};
