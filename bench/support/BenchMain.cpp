/*
 * Runs every registered benchmark inside one offscreen Qt application whose data and config
 * folders sit in a temporary directory that is removed when main returns.
 */
#include "app/Application.h"
#include "app/Assets.h"
#include "app/Module1.h"
#include "windows/WindowSet.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    Module1::ResetGlobals();
    windowset::install();
    Application app(argc, argv);
    Assets::setPackageDir(QStringLiteral(QUILLMERE_PACKAGE_DIR));
    // Sound requests become no-ops, so timed code never waits on playback.
    services().playSound = [](const QString&) {};
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
