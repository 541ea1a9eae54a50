// The program's entry. It stands above every folder: it registers the windows with the window switch,
// then starts the application as app/Entry says.
#include "app/Application.h"
#include "app/Entry.h"
#include "app/Module1.h"
#include "windows/WindowSet.h"

int main(int argc, char** argv)
{
    entry::prepareProcess();
    Module1::ResetGlobals();
    windowset::install();
    const std::unique_ptr<Application> app = entry::openApplication(argc, argv);
    if (!app)
        return 1;
    entry::start(*app);
    return app->exec();
}
