#pragma once
// Whether the system offers a sound output. Sound effects and music ask before they open anything:
// without a device the game is silent, and one line says so instead of a warning from Qt
// Multimedia for every sound.

namespace SoundDevice {

// Asked of the system once per run, at the first call.
bool available();

// Forgets the answer; only tests use it, to replay the first call.
void resetForTests();

} // namespace SoundDevice
