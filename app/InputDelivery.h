#pragma once
// What each input does to the game, in one place for the player's inputs and a replay's alike: a replay
// plays its run again only because its inputs act exactly as they acted when the run was played.

#include "data/Replay.h"

namespace InputDelivery {

// Hands `event` to the game: a touch queued for the next frame at its place on the running screen, a pad
// key and the pad-help call to the running scene, the back key queued, a focus key to the focus, the
// pause key to a run, the loss of attention and the testing hurt to a run in play. True when a screen
// took a focus key, or the pause key paused or resumed a run.
bool deliver(const ReplayEvent& event);

} // namespace InputDelivery
