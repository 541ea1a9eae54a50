#pragma once
// The program's entry, shared by main() and the end-to-end test so both start the game the same way.

class Application;

namespace entry {

// Process settings that must be made before the application object exists.
void prepareProcess();
// Raises the application's Open event once the event loop runs.
void start(Application& app);

} // namespace entry
