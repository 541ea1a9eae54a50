#include "app/Application.h"

#include "app/MenuBar1.h"
#include "app/Module1.h"
#include "app/iniClass.h"
#include "windows/frmMain.h"

#include <exception>

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Quillmere"));
    setApplicationVersion(QStringLiteral(QUILLMERE_VERSION));
    connect(&menuBar1(), &MenuBar1::aboutToShowMenu, this, &Application::Event_EnableMenuItems);
    connect(this, &QCoreApplication::aboutToQuit, this, &Application::Event_Close);
}

Application::~Application() = default;

Application& App()
{
    return *static_cast<Application*>(QCoreApplication::instance());
}

void Application::Event_Open()
{
    setQuitOnLastWindowClosed(true);
    Initialize();
    frmMain* main = SharedInstance<frmMain>::get();
    main->show();
}

void Application::Initialize()
{
    Module1::r = services().makeRandom();
}

void Application::Event_Close() {}
void Application::Event_EnableMenuItems() {}
void Application::GetHighScores() {}
void Application::LoadAddedWords() {}
void Application::LoadSpellingList() {}
void Application::CreateStar() {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        Module1::ShowMessageBox(QStringLiteral("An unexpected error occurred: %1").arg(QString::fromUtf8(e.what())), 2);
    } catch (...) {
        Module1::ShowMessageBox(QStringLiteral("An unexpected error occurred."), 2);
    }
    return false;
}
