#include "app/Entry.h"

#include "app/Application.h"

#include <QTimer>

namespace entry {

void prepareProcess()
{
    // Music goes through Qt's FFmpeg backend unless the user chose another.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

void start(Application& app)
{
    QTimer::singleShot(0, &app, [&app] { app.Event_Open(); });
}

} // namespace entry
