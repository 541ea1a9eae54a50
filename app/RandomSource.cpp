/*
 * Draws come from a 64-bit Mersenne Twister, or, for tests, from per-range scripts, then a general
 * script, then a seeded fallback, with every range asked for logged.
 */
#include "app/RandomSource.h"

#include <utility>

StdRandomSource::StdRandomSource() : engine_(std::random_device{}()) {}
StdRandomSource::StdRandomSource(quint64 seed) : engine_(seed) {}

qint64 StdRandomSource::InRange(qint64 lo, qint64 hi)
{
    // uniform_int_distribution needs lo <= hi, so InRange(6, 1) draws as InRange(1, 6).
    if (hi < lo)
        std::swap(lo, hi);
    std::uniform_int_distribution<qint64> dist(lo, hi);
    return dist(engine_);
}

ScriptedRandomSource::ScriptedRandomSource(QList<qint64> script, quint64 fallbackSeed)
    : script_(std::move(script)), fallback_(fallbackSeed)
{
}

void ScriptedRandomSource::scriptRange(qint64 lo, qint64 hi, QList<qint64> values)
{
    ranged_.append({lo, hi, std::move(values)});
}

qint64 ScriptedRandomSource::InRange(qint64 lo, qint64 hi)
{
    calls_.append({lo, hi});
    // The first matching range that still has values answers, in the order the ranges were added.
    for (auto& [rlo, rhi, values] : ranged_) {
        if (rlo == lo && rhi == hi && !values.isEmpty())
            return values.takeFirst();
    }
    if (!script_.isEmpty())
        return script_.takeFirst();
    return fallback_.InRange(lo, hi);
}
