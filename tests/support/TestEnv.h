#pragma once
// Test harness: every test starts with fresh data folders (XDG_DATA_HOME / XDG_CONFIG_HOME), fresh
// globals, the built package's assets and scripted services: sounds are recorded, dialogs are
// recorded and answered without an event loop, URLs are recorded, the date is fixed.

#include "app/Seams.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace testenv {

QStringList& sounds();                 // sound names played, in order
QList<MessageSpec>& messages();        // message and confirmation dialogs shown
QStringList& dialogsRun();             // class names of modal windows run through execDialog
QList<QUrl>& urlsOpened();
// Background music requests, in order: "play <file name>" or "stop".
QStringList& music();

// Answer for the next message/confirmation dialogs (default: the action button).
void answerMessages(DialogButton button);
// Handler for modal windows: gets the dialog before it would run; returns its result code.
void onDialog(std::function<int(QDialog&)> handler);

QString dataHome();     // this test's XDG_DATA_HOME
QString configHome();   // this test's XDG_CONFIG_HOME
QString dataFolder();   // dataHome() + "/Quillmere"

// Byte helpers for exact file checks.
QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

// Runs `action` as on a full disk: no file may grow past `limit` bytes. SIGXFSZ is ignored, so a
// write past the limit fails (EFBIG) instead of ending the process. Both are restored afterwards.
void withFileSizeLimit(unsigned long limit, const std::function<void()>& action);

QString packageDir();   // the built application package
QString sourceDir();

// Re-applies the fresh state; runs automatically before every test.
void reset();

// Closes the main windows and dialogs still open, scripted modal windows included (they never ran);
// runs automatically after every test, so the next test in the process starts with none, as if alone.
void closeWindows();

} // namespace testenv
