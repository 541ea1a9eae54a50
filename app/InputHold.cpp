#include "app/InputHold.h"

#include <QApplication>
#include <QEvent>

namespace {

bool isUserInput(const QEvent& e)
{
    switch (e.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

} // namespace

InputHold::InputHold()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

InputHold::~InputHold()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void InputHold::letPaintThrough()
{
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
}

bool InputHold::eventFilter(QObject* watched, QEvent* event)
{
    // A modal box the step opens (a failure report) must still be answerable; it blocks the rest.
    if (QApplication::activeModalWidget())
        return false;
    if (isUserInput(*event))
        return true;
    // A window-manager close reaches the widget as a spontaneous event, one the program makes as a
    // plain one; on the way both pass the platform window spontaneously.
    if (event->type() == QEvent::Close && event->spontaneous() && watched->isWidgetType()) {
        event->ignore();
        return true;
    }
    return false;
}
