/*
 * Prepares the process and resets the shared globals before the application opens; if it cannot be
 * opened, the program exits with status 1.
 */
#include "app/Application.h"
#include "app/Entry.h"
#include "app/Module1.h"

int main(int argc, char** argv)
{
    entry::prepareProcess();
    Module1::ResetGlobals();
    const std::unique_ptr<Application> app = entry::openApplication(argc, argv);
    if (!app)
        return 1;
    entry::start(*app);
    return app->exec();
}
