/*
 * Fills each window-switch slot with a lambda that fetches the matching shared window only when
 * called, so install itself builds none; gameScore reads the game window's score.
 */
#include "windows/WindowSet.h"

#include "app/WindowSwitch.h"
#include "game/frmGame.h"
#include "windows/frmAbout.h"
#include "windows/frmMain.h"
#include "windows/frmPrefs.h"

namespace windowset {

void install()
{
    WindowSwitch& w = windowSwitch();
    w.welcome = [] { return SharedInstance<frmMain>::get(); };
    w.game = [] { return SharedInstance<frmGame>::get(); };
    w.about = [] { return SharedInstance<frmAbout>::get(); };
    w.prefs = [] { return SharedInstance<frmPrefs>::get(); };
    w.gameScore = [] { return SharedInstance<frmGame>::get()->myScore; };
}

} // namespace windowset
