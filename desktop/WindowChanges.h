#pragma once
// What the window's system does to the window means the same to the game in a window and in a headless
// script: losing the keyboard focus pauses a run in play (its pause dialog shows), minimising does that
// and stops the frame loop, restoring starts the loop again on the paused game.

namespace desktop {

void windowLostFocus();
void windowMinimised();
void windowRestored();

} // namespace desktop
