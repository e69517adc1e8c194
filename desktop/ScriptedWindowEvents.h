#pragma once
// A scripted event in a window run becomes what a player's hands would make: a tap is a left click, a key
// is the first of the window's keys for what it does (desktop/PlayerControls.h: Space, C, Escape, F1, the
// arrows, Enter, P, M, F11, F12), and a change
// of the window is the window system's event for it (focus lost, minimised, restored). The runner hands
// these to the window's own event handling, so a scripted window run goes the way a played one does. A
// resize is a real one: the window is resized and the window system reports it.

#include "desktop/InputScript.h"

#include <SDL.h>
#include <vector>

namespace desktop {

// The SDL events of `event` in `window`, press before release. `die` has no key in a window: nothing,
// with one log line.
std::vector<SDL_Event> windowEventsFor(const ScriptedEvent& event, SDL_Window* window);

} // namespace desktop
