#pragma once
// The application object: start-up, shut-down and the sound check marks. It handles no menu command
// itself; every command belongs to a window.

#include <QApplication>
#include <memory>

class iniClass;

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;

    std::unique_ptr<iniClass> myINI;

    // The application's version texts, from the package's build metadata. The long version is what
    // the About window shows as the copyright line.
    QString ShortVersion() const { return applicationVersion(); }
    QString LongVersion() const { return property("LongVersion").toString(); }
    QString Copyright() const { return LongVersion(); }
    bool didPopup = false;

    void Event_Open();
    void Event_Close();
    void Event_EnableMenuItems();
    void Initialize();
    void GetHighScores();
    void LoadAddedWords();
    void LoadSpellingList();
    void CreateStar();

    // Reports an exception thrown by a handler in a message box; the program goes on.
    bool notify(QObject* receiver, QEvent* event) override;
    // The same report, for a handler that must go on after a failure.
    static void reportException(const char* what);
};

// The one application object.
Application& App();
