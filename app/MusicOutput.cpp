/*
 * Plays one music file at a time through a single QMediaPlayer that is made lazily. The first play
 * only stores the file and schedules the player's creation on a short timer, so further plays
 * before the timer fires just replace the pending file. Once the player exists, each play restarts
 * it on the new source. Stop clears the pending file, so a scheduled creation then makes nothing.
 */
#include "app/MusicOutput.h"

#include "app/SoundDevice.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaPlayer>
#include <QPointer>
#include <QTimer>
#include <QUrl>

namespace MusicOutput {
namespace {

// Long enough for the first window to have painted before the player is made.
constexpr int kFirstPlayDelayMs = 300;

struct State {
    QPointer<QMediaPlayer> player;
    QString pending;          // the file waiting for the player to be made
    bool scheduled = false;
};

State& state()
{
    static State s;
    return s;
}

void start(QMediaPlayer* player, const QString& file)
{
    player->stop();
    player->setSource(QUrl::fromLocalFile(file));
    player->play();
}

void makePlayerAndStart()
{
    State& s = state();
    s.scheduled = false;
    const QString file = std::exchange(s.pending, QString());
    // An empty file means stop came after play; an existing player has already started on its own.
    if (file.isEmpty() || s.player)
        return;
    if (!SoundDevice::available())
        return;   // silent
    auto* player = new QMediaPlayer(QCoreApplication::instance());
    player->setAudioOutput(new QAudioOutput(player));
    s.player = player;
    start(player, file);
}

} // namespace

void play(const QString& file)
{
    State& s = state();
    if (s.player) {
        start(s.player, file);
        return;
    }
    s.pending = file;
    if (!s.scheduled && QCoreApplication::instance()) {
        s.scheduled = true;
        QTimer::singleShot(kFirstPlayDelayMs, QCoreApplication::instance(), makePlayerAndStart);
    }
}

void stop()
{
    State& s = state();
    s.pending.clear();
    if (s.player)
        s.player->stop();
}

} // namespace MusicOutput
