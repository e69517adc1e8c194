/*
 * Tries the embedding's focus call first and sends the jump key only when an Up or a press returns
 * 0.
 */
#include "desktop/FocusKeys.h"

#include "app/PadKeys.h"
#include "platform/HostEntryPoints.h"

namespace desktop {

void moveFocusOrJump(int direction) {
    if (tavoline_focus_move(direction) == 0 && direction == TAVOLINE_FOCUS_UP) {
        platform::routePadKey(PAD_KEY_JUMP);
    }
}

void pressFocusOrJump() {
    if (tavoline_focus_press() == 0) {
        platform::routePadKey(PAD_KEY_JUMP);
    }
}

} // namespace desktop
