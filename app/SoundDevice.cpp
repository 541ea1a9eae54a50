#include "app/SoundDevice.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <optional>

namespace SoundDevice {
namespace {

std::optional<bool> answer;
QtMessageHandler previousHandler = nullptr;

// While the sound system is first asked, its complaints about a missing sound server are dropped:
// the one line below says what matters to the player.
void dropWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtWarningMsg && type != QtCriticalMsg)
        previousHandler(type, context, message);
}

bool ask()
{
    previousHandler = qInstallMessageHandler(dropWarnings);
    const bool found = !QMediaDevices::audioOutputs().isEmpty();
    qInstallMessageHandler(previousHandler);
    if (!found)
        qInfo("Quillmere: no sound device found; playing without sound.");
    return found;
}

} // namespace

bool available()
{
    if (!answer) {
        if (!QCoreApplication::instance())
            return false;   // nothing plays before the application exists
        answer = ask();
    }
    return *answer;
}

void resetForTests()
{
    answer.reset();
}

} // namespace SoundDevice
