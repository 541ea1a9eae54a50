#pragma once
// The program's windows as the window switch (app/WindowSwitch.h) hands them out. This folder's
// welcome window opens the windows of every other folder, so the set that knows them all lives here.

namespace windowset {

// Fills the window switch. The game, the tests, the benchmarks and the tools run it once at start-up,
// before any window opens.
void install();

} // namespace windowset
