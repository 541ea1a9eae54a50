#include "app/Entry.h"

#include "app/Application.h"

#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace entry {
namespace {

constexpr char kNeedsGraphicalSession[] =
    "Quillmere needs a graphical session: start it on a desktop, where an X display (DISPLAY) or a "
    "Wayland session (WAYLAND_DISPLAY) is open.\n";

bool hasGraphicalSession()
{
    // A platform the user chose (offscreen, vnc, ...) is taken as it stands.
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QtMessageHandler handlerBeforeOpening = nullptr;

// While the application object is made, a fatal message can only be Qt failing to open the screen,
// after its warnings have named what it tried.
void screenFailureEndsPlainly(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        handlerBeforeOpening(type, context, message);
        return;
    }
    std::fputs(kNeedsGraphicalSession, stderr);
    std::_Exit(1);   // Qt is half made: nothing of it may run on the way out
}

} // namespace

void prepareProcess()
{
    // Music goes through Qt's FFmpeg backend unless the user chose another.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

std::unique_ptr<Application> openApplication(int& argc, char** argv)
{
    if (!hasGraphicalSession()) {
        std::fputs(kNeedsGraphicalSession, stderr);
        return nullptr;
    }
    handlerBeforeOpening = qInstallMessageHandler(screenFailureEndsPlainly);
    auto app = std::make_unique<Application>(argc, argv);
    qInstallMessageHandler(handlerBeforeOpening);
    return app;
}

void start(Application& app)
{
    QTimer::singleShot(0, &app, [&app] { app.Event_Open(); });
}

} // namespace entry
