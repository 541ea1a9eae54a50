#include "app/Application.h"
#include "app/Module1.h"

#include <QTimer>

int main(int argc, char** argv)
{
    // Music goes through Qt's FFmpeg backend unless the user chose another.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    Module1::ResetGlobals();
    Application app(argc, argv);
    QTimer::singleShot(0, &app, [&app] { app.Event_Open(); });
    return app.exec();
}
