// A program that starts and ends at the first paint of its main window, for bench_startup to time
// whole process start-ups. Modes:
//   qapp       a bare QApplication, nothing shown
//   window     a minimal Qt window program: an empty 775 x 540 window with a two-menu menu bar
//   quillmere  the game's own start-up, as windows/main.cpp runs it, up to the painted welcome window
// A second argument names a file that receives, at the end, the process's peak resident memory in
// kB (VmHWM): unlike the parent's account of a child, it leaves out what the parent held before
// the exec.

#include "app/Application.h"
#include "app/Assets.h"
#include "app/Entry.h"
#include "app/Module1.h"
#include "windows/WindowSet.h"
#include "windows/frmMain.h"

#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <cstdlib>
#include <cstring>

namespace {

const char* peakReportFile = nullptr;

void reportPeak()
{
    if (!peakReportFile)
        return;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            QFile out(QFile::decodeName(peakReportFile));
            if (out.open(QIODevice::WriteOnly))
                out.write(line.mid(6).replace("kB", "").trimmed());
        }
    }
}

// Ends the process right after the first paint event of a window that `isTarget` accepts.
class FirstPaintExit : public QObject {
public:
    explicit FirstPaintExit(std::function<bool(QWidget*)> isTarget) : isTarget_(std::move(isTarget)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && isTarget_(static_cast<QWidget*>(watched)->window()))
            QTimer::singleShot(0, [] {
                reportPeak();
                std::_Exit(0);
            });
        return false;
    }

private:
    std::function<bool(QWidget*)> isTarget_;
};

int minimalWindow(int argc, char** argv)
{
    QApplication app(argc, argv);
    FirstPaintExit exitAtPaint([](QWidget* w) { return qobject_cast<QMainWindow*>(w) != nullptr; });
    app.installEventFilter(&exitAtPaint);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Game"))->addAction(QStringLiteral("New Game"));
    window.menuBar()->addMenu(QStringLiteral("Help"))->addAction(QStringLiteral("Show Help"));
    auto* content = new QWidget;
    content->setFixedSize(775, 540);
    window.setCentralWidget(content);
    window.setWindowTitle(QStringLiteral("Quillmere"));
    window.show();
    return app.exec();
}

int quillmere(int argc, char** argv)
{
    entry::prepareProcess();
    Module1::ResetGlobals();
    windowset::install();
    Application app(argc, argv);
    Assets::setPackageDir(QStringLiteral(QUILLMERE_PACKAGE_DIR));
    FirstPaintExit exitAtPaint([](QWidget* w) { return qobject_cast<frmMain*>(w) != nullptr; });
    app.installEventFilter(&exitAtPaint);
    entry::start(app);
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    const char* mode = argc > 1 ? argv[1] : "";
    peakReportFile = argc > 2 ? argv[2] : nullptr;
    if (std::strcmp(mode, "qapp") == 0) {
        QApplication app(argc, argv);
        return 0;
    }
    if (std::strcmp(mode, "window") == 0)
        return minimalWindow(argc, argv);
    if (std::strcmp(mode, "quillmere") == 0)
        return quillmere(argc, argv);
    return 2;
}
