// The program's entry as a player meets it: started where no screen can be opened, the game says
// what it needs and ends with an error code instead of Qt's abort.

#include "tests/support/TestEnv.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

struct Ended {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString errors;
};

// The game in an environment without any graphical session, plus the given variables.
Ended runWithoutScreen(const QList<QPair<QString, QString>>& extra)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("XDG_DATA_HOME"), testenv::dataHome());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), testenv::configHome());
    for (const auto& [name, value] : extra)
        env.insert(name, value);
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(QStringLiteral(QUILLMERE_EXECUTABLE), {});
    Ended ended;
    if (!game.waitForFinished(60000)) {
        game.kill();
        game.waitForFinished();
        return ended;
    }
    ended.exitCode = game.exitCode();
    ended.status = game.exitStatus();
    ended.errors = QString::fromUtf8(game.readAllStandardError());
    return ended;
}

// A display number whose socket does not exist: nothing answers there.
QString deadDisplay()
{
    int number = 4917;
    while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
        ++number;
    return QStringLiteral(":%1").arg(number);
}

} // namespace

TEST(Entry, WithoutAScreenToOpenSaysSoAndFails)
{
    const struct {
        const char* what;
        QList<QPair<QString, QString>> env;
    } cases[] = {
        {"no display or Wayland session set", {}},
        {"a display that cannot be opened", {{QStringLiteral("DISPLAY"), deadDisplay()}}},
    };
    for (const auto& c : cases) {
        const Ended ended = runWithoutScreen(c.env);
        EXPECT_EQ(ended.status, QProcess::NormalExit) << c.what;
        EXPECT_EQ(ended.exitCode, 1) << c.what;
        EXPECT_TRUE(ended.errors.contains(QStringLiteral("Quillmere needs a graphical session")))
            << c.what << ": " << qPrintable(ended.errors);
        EXPECT_FALSE(ended.errors.contains(QStringLiteral("Reinstalling"))) << c.what;
    }
}
