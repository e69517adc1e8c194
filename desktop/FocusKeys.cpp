/*
 * Offers the key to the focus first; an answer of 0 turns Up or the press into a jump, while other
 * directions then do nothing.
 */
#include "desktop/FocusKeys.h"

#include "app/HostEntryRoutes.h"
#include "app/PadKeys.h"

namespace desktop {

void moveFocusOrJump(int direction) {
    if (tavoline_focus_move(direction) == 0 && direction == TAVOLINE_FOCUS_UP) {
        routePadKey(PAD_KEY_JUMP);
    }
}

void pressFocusOrJump() {
    if (tavoline_focus_press() == 0) {
        routePadKey(PAD_KEY_JUMP);
    }
}

} // namespace desktop
