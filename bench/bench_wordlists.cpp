#include "app/Controls.h"
#include "app/Seams.h"
#include "app/WordListFile.h"
#include "wordlists/WordListRules.h"
#include "wordlists/frmSpellingList.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Just under 1 MB of words of 3 to 12 letters, cut by commas, line feeds and CR LF in turn: the largest
// list the game reads.
QByteArray megabyteOfWords()
{
    static const QByteArray text = [] {
        QByteArray bytes;
        const char* separators[] = {",", "\n", "\r\n"};
        for (int i = 0; bytes.size() + 14 <= (1 << 20); ++i) { // 14: the longest word and CR LF
            for (int k = 0; k < 3 + i % 10; ++k)
                bytes.append(char('a' + (i * 7 + k * 3) % 26));
            bytes.append(separators[i % 3]);
        }
        return bytes;
    }();
    return text;
}

} // namespace

// Import Word List on a 1 MB file, from the chosen file to the rows in the editor's list.
static void BM_ImportOneMegabyte(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/words.txt");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(megabyteOfWords());
    file.close();
    services().openFileName = [path](QWidget*, const QString&, const QString&) { return path; };
    qint64 rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* editor = new frmSpellingList;
        state.ResumeTiming();
        editor->_mnuOpenWordList_Action();
        state.PauseTiming();
        rows = editor->ListBox1()->count();
        delete editor;
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rows);
    state.SetBytesProcessed(state.iterations() * megabyteOfWords().size());
}
BENCHMARK(BM_ImportOneMegabyte)->Unit(benchmark::kMillisecond);

// The pure steps of the import alone: decoding and cutting the text.
static void BM_DecodeAndCutOneMegabyte(benchmark::State& state)
{
    for (auto _ : state) {
        const QStringList rows = wordlists::importedRows(WordListFile::decode(megabyteOfWords()));
        benchmark::DoNotOptimize(rows);
    }
    state.SetBytesProcessed(state.iterations() * megabyteOfWords().size());
}
BENCHMARK(BM_DecodeAndCutOneMegabyte)->Unit(benchmark::kMillisecond);
