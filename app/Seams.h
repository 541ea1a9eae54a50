#pragma once
// Everything a test must control sits behind this one place: the random source, sound output,
// modal dialogs, the tick counter, today's date and opening a URL or file. Production code reaches
// these services only through services().

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>
#include <random>

class QDialog;
class QWidget;

// Module1.r: every draw is an inclusive integer range.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual qint64 InRange(qint64 lo, qint64 hi) = 0;
};

// The program's own source: unseeded by default, seedable for tools and benchmarks.
class StdRandomSource : public RandomSource {
public:
    StdRandomSource();
    explicit StdRandomSource(quint64 seed);
    qint64 InRange(qint64 lo, qint64 hi) override;

private:
    std::mt19937_64 engine_;
};

// Replays a fixed list of values and records every range asked for. When the script runs out it
// answers from a seeded fallback, so a test can script only the draws it cares about.
class ScriptedRandomSource : public RandomSource {
public:
    explicit ScriptedRandomSource(QList<qint64> script = {}, quint64 fallbackSeed = 1);
    qint64 InRange(qint64 lo, qint64 hi) override;

    // Values answered for ranges that match (lo, hi) exactly, consumed before the general script.
    void scriptRange(qint64 lo, qint64 hi, QList<qint64> values);
    const QList<QPair<qint64, qint64>>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    qsizetype remaining() const { return script_.size(); }

private:
    QList<qint64> script_;
    QList<std::tuple<qint64, qint64, QList<qint64>>> ranged_;
    QList<QPair<qint64, qint64>> calls_;
    StdRandomSource fallback_;
};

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
