/*
 * Keeps one process-wide State that records what the program asked of its services, and sets it
 * back before each test. reset() creates a new temporary root with data and config folders, points
 * the XDG variables at them, and clears the program's globals and settings. It then replaces each
 * service with a closure that appends to State or returns a scripted answer. The accessors return
 * references into State, so a test reads and clears the same lists the closures fill.
 */
#include "tests/support/TestEnv.h"

#include "app/Application.h"
#include "app/Assets.h"
#include "app/Module1.h"
#include "app/QuillWindow.h"
#include "app/iniClass.h"
#include "windows/WindowSet.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace testenv {
namespace {
struct State {
    QStringList sounds;
    QList<MessageSpec> messages;
    QStringList dialogs;
    QList<QUrl> urls;
    QStringList music;
    DialogButton answer = DialogButton::Action;
    std::function<int(QDialog&)> dialogHandler;
    // Replacing it deletes the previous test's temporary folders along with their contents.
    std::unique_ptr<QTemporaryDir> root;
};
State& state()
{
    // Built on first use, so main can call reset() before anything else exists.
    static State s;
    return s;
}
} // namespace

QStringList& sounds() { return state().sounds; }
QList<MessageSpec>& messages() { return state().messages; }
QStringList& dialogsRun() { return state().dialogs; }
QList<QUrl>& urlsOpened() { return state().urls; }
QStringList& music() { return state().music; }
void answerMessages(DialogButton button) { state().answer = button; }
void onDialog(std::function<int(QDialog&)> handler) { state().dialogHandler = std::move(handler); }

// Needs reset() to have run at least once, since root starts empty.
QString dataHome() { return state().root->path() + QStringLiteral("/data"); }
QString configHome() { return state().root->path() + QStringLiteral("/config"); }
QString dataFolder() { return dataHome() + QStringLiteral("/Quillmere"); }

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file reads as empty bytes, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // Creates any missing parent folders before writing.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

QString packageDir() { return QStringLiteral(QUILLMERE_PACKAGE_DIR); }
QString sourceDir() { return QStringLiteral(QUILLMERE_SOURCE_DIR); }

void reset()
{
    State& s = state();
    s.sounds.clear();
    s.messages.clear();
    s.dialogs.clear();
    s.urls.clear();
    s.music.clear();
    s.answer = DialogButton::Action;
    s.dialogHandler = nullptr;
    s.root = std::make_unique<QTemporaryDir>();
    QDir().mkpath(dataHome());
    QDir().mkpath(configHome());
    // Set before the program resolves any data or settings paths.
    qputenv("XDG_DATA_HOME", dataHome().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", configHome().toLocal8Bit());

    Module1::ResetGlobals();
    // main calls reset() before the Application exists, so this step is skipped on that first
    // call.
    if (QCoreApplication::instance())
        App().myINI.reset();
    Assets::setPackageDir(packageDir());

    // The windows as every program registers them at start-up.
    windowset::install();
    Services& svc = services();
    resetServices();
    // Every source made this way starts from the same seed, 12345.
    svc.makeRandom = [] { return std::make_unique<StdRandomSource>(12345); };
    svc.playSound = [](const QString& name) { state().sounds.append(name); };
    svc.messageBox = [](const MessageSpec& spec) {
        state().messages.append(spec);
        return state().answer;
    };
    svc.execDialog = [](QDialog& dialog) {
        state().dialogs.append(QString::fromLatin1(dialog.metaObject()->className()));
        if (state().dialogHandler)
            return state().dialogHandler(dialog);
        // With no handler, the dialog is recorded but never run, and it reports result code 0.
        return 0;
    };
    svc.openFileName = [](QWidget*, const QString&, const QString&) { return QString(); };
    svc.today = [] { return QDate(2026, 12, 17); };
    svc.openUrl = [](const QUrl& url) {
        state().urls.append(url);
        return true;
    };
    svc.playMusic = [](const QString& file) {
        // Only the file name is recorded, so the entries do not depend on the package path.
        state().music.append(QStringLiteral("play ") + QFileInfo(file).fileName());
    };
    svc.stopMusic = [] { state().music.append(QStringLiteral("stop")); };
    qint64 tick = 0;
    // The closure is mutable and owns its copy of tick, so calls return 1, 2, 3 and so on; the
    // next reset() makes a new closure that starts again at 1.
    svc.ticks = [tick]() mutable { return tick += 1; };
    // As after start-up: the program's random source exists.
    Module1::r = svc.makeRandom();
}

void closeWindows()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // A main window that is already closing is left alone; dialogs are finished with result 0.
        if (auto* main = qobject_cast<QuillWindow*>(w); main && !main->isClosing())
            main->closeByProgram();
        else if (auto* dialog = qobject_cast<QDialog*>(w))
            dialog->done(0);
    }
    // Runs pending deferred deletions now, since the tests do not spin an event loop that would
    // run them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void withFileSizeLimit(unsigned long limit, const std::function<void()>& action)
{
    struct sigaction ignore = {};
    struct sigaction oldAction = {};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &oldAction), 0);
    rlimit saved = {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Only the soft limit changes; the hard limit stays as it was.
    rlimit small = saved;
    small.rlim_cur = limit;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // Restores the limit and then the old handler when this function returns, including when
    // action throws.
    const auto restore = qScopeGuard([&] {
        ::setrlimit(RLIMIT_FSIZE, &saved);
        ::sigaction(SIGXFSZ, &oldAction, nullptr);
    });
    action();
}

} // namespace testenv
