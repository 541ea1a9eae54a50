#include "app/Assets.h"

#include <QFile>
#include <benchmark/benchmark.h>

// Reading and framing the dictionary text, as start-up does.
static void BM_LoadDictionaryText(benchmark::State& state)
{
    for (auto _ : state) {
        QFile file(Assets::resourcesDir() + QStringLiteral("/words310.txt"));
        file.open(QIODevice::ReadOnly);
        QString words = QLatin1Char(' ') + QString::fromUtf8(file.readAll()) + QLatin1Char(' ');
        benchmark::DoNotOptimize(words);
    }
}
BENCHMARK(BM_LoadDictionaryText)->Unit(benchmark::kMillisecond);
