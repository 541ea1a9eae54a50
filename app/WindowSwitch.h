#pragma once
// The windows that are reached against the order of the folders: start-up opens the welcome window,
// the game window goes back to it and runs the About and preferences windows, and the high-score
// dialogs take their place from the window under them. A window includes the windows it opens; one
// that it reaches the other way, it reaches through here.
// Every program that opens the game's windows fills this once at start-up (windowset::install() in
// windows/WindowSet.h), as the services of app/Seams.h are set; until then every entry is empty.

#include <QtGlobal>
#include <functional>

class QDialog;
class QuillWindow;

// Each window entry hands out that window's shared instance, made and opened when there is none.
struct WindowSwitch {
    std::function<QuillWindow*()> welcome;
    std::function<QuillWindow*()> game;
    std::function<QDialog*()> about;
    std::function<QDialog*()> prefs;
    // The game window's score (frmGame::myScore), which the new-high-score dialog shows.
    std::function<qint64()> gameScore;
};

inline WindowSwitch& windowSwitch()
{
    static WindowSwitch s;
    return s;
}
