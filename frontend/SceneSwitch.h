#pragma once
// Every move between the front end's screens replaces the running scene with one built anew. A screen
// that cannot be built (its init failed) leaves the running scene where it is, with one log line; a
// screen that only leads on (the loading screen, the intro's end) goes back to a new cover instead, since
// it has nothing else to offer the player. The screen is built only when the move counts: once a move is
// asked for, further ones in the same frame (a second tap) build nothing and do nothing.

#include "engine/core/Scene.h"

#include <functional>

namespace SceneSwitch {

// Replaces the running scene with what `makeNext` builds, at the start of the next frame; `what` names
// it in the log line when it builds nothing.
void runNext(const std::function<eng::Scene*()>& makeNext, const char* what);
// The same, but a new cover when `makeNext` builds nothing.
void runNextOrCover(const std::function<eng::Scene*()>& makeNext, const char* what);

} // namespace SceneSwitch
