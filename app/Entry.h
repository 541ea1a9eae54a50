#pragma once
// The program's entry, shared by main() and the end-to-end test so both start the game the same way.

#include <memory>

class Application;

namespace entry {

// Process settings that must be made before the application object exists.
void prepareProcess();
// Makes the application object. Without a screen to open, Qt would abort with advice about
// reinstalling; the game says plainly what it needs instead: it returns nothing when no display or
// Wayland session is set, and ends the process with code 1 when the one set cannot be opened.
std::unique_ptr<Application> openApplication(int& argc, char** argv);
// Raises the application's Open event once the event loop runs. The window switch must be filled by
// then (app/WindowSwitch.h): Open shows the welcome window through it.
void start(Application& app);

} // namespace entry
