/*
 * Times start-up's load of the packaged dictionary. Each iteration opens the words file anew,
 * decodes it as UTF-8 and frames it, so the file open counts in every timing.
 */
#include "app/Assets.h"
#include "app/Vocabulary.h"

#include <QFile>
#include <benchmark/benchmark.h>

// Reading and framing the dictionary text, as start-up does.
static void BM_LoadDictionaryText(benchmark::State& state)
{
    for (auto _ : state) {
        QFile file(Assets::resourcesDir() + QStringLiteral("/words310.txt"));
        file.open(QIODevice::ReadOnly);
        QString words = dict::framed(QString::fromUtf8(file.readAll()));
        benchmark::DoNotOptimize(words);
    }
}
BENCHMARK(BM_LoadDictionaryText)->Unit(benchmark::kMillisecond);
