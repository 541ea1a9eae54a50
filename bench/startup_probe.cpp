// A program that starts and ends at the first paint of its main window, for bench_startup to time
// whole process start-ups. Modes:
//   qapp       a bare QApplication, nothing shown
//   window     a minimal Qt window program: an empty 775 x 540 window with a two-menu menu bar
//   quillmere  the game's own start-up, as app/main.cpp runs it, up to the painted welcome window

#include "app/Application.h"
#include "app/Assets.h"
#include "app/Entry.h"
#include "app/Module1.h"
#include "windows/frmMain.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <cstdlib>
#include <cstring>

namespace {

// Ends the process right after the first paint event of a window that `isTarget` accepts.
class FirstPaintExit : public QObject {
public:
    explicit FirstPaintExit(std::function<bool(QWidget*)> isTarget) : isTarget_(std::move(isTarget)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && isTarget_(static_cast<QWidget*>(watched)->window()))
            QTimer::singleShot(0, [] { std::_Exit(0); });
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
