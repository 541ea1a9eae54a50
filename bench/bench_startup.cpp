// Start-up: App.Initialize with the package assets, and whole-process start-ups to the first painted
// window compared with a bare QApplication and a minimal Qt window program.

#include "app/Application.h"
#include "app/Assets.h"
#include "app/HighScoreTable.h"
#include "app/Module1.h"
#include "app/SpellingSettings.h"
#include "app/WordListFile.h"
#include "app/iniClass.h"

#include <QDir>
#include <QProcess>
#include <benchmark/benchmark.h>

namespace {

// A data folder as a player's would look after a while: both tables, settings and word lists.
void fillDataFolder()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QDir().mkpath(Module1::DataFolder());
    QStringList added;
    QStringList spelling;
    for (int i = 0; i < 60; ++i) {
        added << QStringLiteral("added%1").arg(i);
        spelling << QStringLiteral("spell%1").arg(i);
    }
    WordListFile::write(Module1::DataFile(Module1::datafile::kAddedWords), added);
    WordListFile::write(Module1::DataFile(Module1::datafile::kSpellingList), spelling);
    SpellingSettings settings;
    settings.highScore = 25;
    settings.save(Module1::DataFile(Module1::datafile::kSpellingSettings));
    for (const qint64 style : {gamestyle::GameA, gamestyle::GameB}) {
        QFile file(Module1::DataFile(Module1::highScoresOf(style).file));
        file.open(QIODevice::WriteOnly);
        file.write(HighScoreTable::defaultText().toUtf8());
    }
    iniClass ini(Module1::DataFile(Module1::datafile::kPreferences));
    for (const QString& key : {prefs::kUseSounds, prefs::kUseMusic, prefs::kShowPlays, prefs::kShowFlash})
        ini.SetPreference(prefs::kOptions, key, QStringLiteral("1"));
}

// App.Initialize as at start-up: every asset read from the package for the first time.
void BM_Initialize(benchmark::State& state)
{
    fillDataFolder();
    for (auto _ : state) {
        state.PauseTiming();
        Assets::resetForTests();
        state.ResumeTiming();
        App().Initialize();
    }
    state.counters["dictionary_chars"] = double(Assets::words310().size());
    state.counters["letters_found"] = Assets::Letters() ? 1 : 0;
    state.counters["stars_found"] = Assets::stars() ? 1 : 0;
}
BENCHMARK(BM_Initialize)->Unit(benchmark::kMillisecond);

// App.Initialize with the assets already held: the stored files, the strip and the star frames.
void BM_InitializeAssetsHeld(benchmark::State& state)
{
    fillDataFolder();
    App().Initialize();
    for (auto _ : state)
        App().Initialize();
}
BENCHMARK(BM_InitializeAssetsHeld)->Unit(benchmark::kMillisecond);

// One whole process, from its start to the end of its first window paint (or, for "qapp", to a
// constructed QApplication).
void BM_ProcessStartup(benchmark::State& state, const char* mode)
{
    fillDataFolder();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (auto _ : state) {
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        probe.start(QStringLiteral(STARTUP_PROBE), {QString::fromLatin1(mode)});
        if (!probe.waitForFinished(30000) || probe.exitCode() != 0) {
            state.SkipWithError("the start-up probe failed");
            break;
        }
    }
}
BENCHMARK_CAPTURE(BM_ProcessStartup, bare_qapplication, "qapp")->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK_CAPTURE(BM_ProcessStartup, minimal_window_first_paint, "window")->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK_CAPTURE(BM_ProcessStartup, quillmere_welcome_first_paint, "quillmere")->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace
