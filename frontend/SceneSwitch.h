#pragma once
// Every move between the front end's screens replaces the running scene with one built anew. A screen
// that cannot be built (its init failed) leaves the running scene where it is, with one log line.

#include "engine/core/Scene.h"

namespace SceneSwitch {

// Replaces the running scene with `next` at the start of the next frame; `what` names it in the log line
// when it is null.
void runNext(eng::Scene* next, const char* what);

} // namespace SceneSwitch
