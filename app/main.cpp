#include "app/Application.h"
#include "app/Entry.h"
#include "app/Module1.h"

int main(int argc, char** argv)
{
    entry::prepareProcess();
    Module1::ResetGlobals();
    Application app(argc, argv);
    entry::start(app);
    return app.exec();
}
