#pragma once
// What a key or a pad's button asks of the game, done through the embedding's calls as an embedder makes
// them: the same for the window's keys, a pad's buttons and an input script's keys.

#include "desktop/PlayerControls.h"

namespace desktop {

// Does what `action` asks of the game; false, doing nothing, for the runner's own actions (full screen, a
// screenshot), which only a window's runner can do.
bool actOnGame(PlayerAction action);

} // namespace desktop
