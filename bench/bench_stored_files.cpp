// Damaged and hostile stored files: a whole process start-up, to the first paint of the welcome
// window, for every variant of the six stored files (time per start-up, and the peak resident
// memory of the process, as the probe reports it, in the counter peak_MB), and the repaint of the high-score table holding
// the longest name a table file can hold.

#include "app/HighScoreTable.h"
#include "app/Module1.h"
#include "scores/frmShowHigh.h"
#include "tests/support/StoredFileVariants.h"
#include "windows/frmMain.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

struct Run {
    bool ok = false;
    double seconds = 0;
    long peakKilobytes = 0;
};

// Starts the probe with the data folder under `home`, waits for it (at most 30 s) and reads the
// peak resident memory it reports.
Run runProbe(const QString& home)
{
    const QByteArray peakFile = QFile::encodeName(home + QStringLiteral("/peak"));
    QFile::remove(home + QStringLiteral("/peak"));
    const QByteArray data = "XDG_DATA_HOME=" + QFile::encodeName(home + QStringLiteral("/data"));
    const QByteArray config = "XDG_CONFIG_HOME=" + QFile::encodeName(home + QStringLiteral("/config"));
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "XDG_DATA_HOME=", 14) != 0 && std::strncmp(*e, "XDG_CONFIG_HOME=", 16) != 0
            && std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
            env.push_back(*e);
    char platform[] = "QT_QPA_PLATFORM=offscreen";
    env.push_back(const_cast<char*>(data.constData()));
    env.push_back(const_cast<char*>(config.constData()));
    env.push_back(platform);
    env.push_back(nullptr);
    char program[] = STARTUP_PROBE;
    char mode[] = "quillmere";
    char* argv[] = {program, mode, const_cast<char*>(peakFile.constData()), nullptr};

    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (::posix_spawn(&pid, program, nullptr, nullptr, argv, env.data()) != 0)
        return run;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(30)) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return run;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    QFile peak(home + QStringLiteral("/peak"));
    run.peakKilobytes = peak.open(QIODevice::ReadOnly) ? peak.readAll().toLong() : 0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && run.peakKilobytes > 0;
    return run;
}

void startUpWith(benchmark::State& state, const storedfiles::Variant* variant)
{
    QTemporaryDir home;
    const QString folder = home.path() + QStringLiteral("/data/Quillmere");
    QDir().mkpath(folder);
    QDir().mkpath(home.path() + QStringLiteral("/config"));
    if (variant)
        storedfiles::place(*variant, folder);
    long peak = 0;
    for (auto _ : state) {
        const Run run = runProbe(home.path());
        if (!run.ok) {
            state.SkipWithError("the start-up did not reach the welcome window");
            break;
        }
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakKilobytes);
    }
    state.counters["peak_MB"] = double(peak) / 1024.0;
}

const bool registered = [] {
    benchmark::RegisterBenchmark("BM_StartUpWithStoredFile/NoFiles",
                                 [](benchmark::State& s) { startUpWith(s, nullptr); })
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
    for (const storedfiles::Variant& v : storedfiles::variants())
        benchmark::RegisterBenchmark(("BM_StartUpWithStoredFile/" + v.name).toStdString().c_str(),
                                     [&v](benchmark::State& s) { startUpWith(s, &v); })
            ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
    return true;
}();

// One repaint of the Game A table whose first name is the longest a table file can hold.
void BM_HighScoreTableRepaintLongName(benchmark::State& state)
{
    QDir().mkpath(Module1::DataFolder());
    Module1::myHighScores = HighScoreTable::defaultTable();
    HighScoreTable::setField(Module1::myHighScores, 0, HighScoreTable::Name, QStringLiteral("Wm ").repeated(340000));
    Module1::myGameStyle = gamestyle::GameA;
    SharedInstance<frmMain>::get();
    frmShowHigh* window = SharedInstance<frmShowHigh>::get();
    window->show();
    for (auto _ : state)
        benchmark::DoNotOptimize(window->ListBox1()->viewport()->grab());
    window->PushButton1_Action();
}
BENCHMARK(BM_HighScoreTableRepaintLongName)->Unit(benchmark::kMillisecond);

} // namespace
