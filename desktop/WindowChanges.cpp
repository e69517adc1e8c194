#include "desktop/WindowChanges.h"

#include "platform/Embedding.h"

namespace desktop {

void windowLostFocus() { tavoline_attention_lost(); }

void windowMinimised() {
    // Paused first: the dialog is in place when the loop starts again.
    tavoline_attention_lost();
    tavoline_frame_loop_stopped();
}

void windowRestored() { tavoline_frame_loop_started(); }

} // namespace desktop
