#pragma once
// Everything a test must control sits behind this one place: the random source, sound output,
// modal dialogs, the tick counter, today's date and opening a URL or file. Production code reaches
// these services only through services().

#include "app/RandomSource.h"

#include <QDate>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QDialog;
class QWidget;

// Which button closed a message or confirmation dialog. Closed means Escape or the window closed
// without a button.
enum class DialogButton { Action, Cancel, Alternate, Closed };

struct MessageSpec {
    QString message;
    int icon = 0;              // 0 note, 1 caution, 2 stop, 3 question
    QString actionText;        // the default button
    QString cancelText;        // empty: hidden
    QString alternateText;     // empty: hidden
};

struct Services {
    std::function<std::unique_ptr<RandomSource>()> makeRandom;
    std::function<void(const QString& soundName)> playSound;
    std::function<DialogButton(const MessageSpec&)> messageBox;
    // Runs a modal window (ShowModal) and returns its result code.
    std::function<int(QDialog&)> execDialog;
    std::function<QString(QWidget* parent, const QString& caption, const QString& filter)> openFileName;
    std::function<qint64()> ticks;      // 1/60 s since start, monotonic
    std::function<QDate()> today;
    std::function<bool(const QUrl&)> openUrl;
    // Background music: plays a sound file once from its start (replacing what played), or stops it.
    std::function<void(const QString& file)> playMusic;
    std::function<void()> stopMusic;
};

Services& services();
// Puts every service back to the production behaviour.
void resetServices();
