/*
 * Turns a player's action into the calls an embedder would make: pad keys and help through the
 * routes, focus moves and presses through the focus helpers, the rest straight to the embedding.
 * The result says whether the action belonged to the game, so a caller can handle a refused one
 * itself.
 */
#include "desktop/GameActions.h"

#include "app/HostEntryRoutes.h"
#include "app/PadKeys.h"
#include "desktop/FocusKeys.h"
#include "platform/Embedding.h"

namespace desktop {

bool actOnGame(PlayerAction action) {
    switch (action) {
    case PlayerAction::JUMP:
        routePadKey(PAD_KEY_JUMP);
        return true;
    case PlayerAction::FOCUS_LEFT:
        moveFocusOrJump(TAVOLINE_FOCUS_LEFT);
        return true;
    case PlayerAction::FOCUS_RIGHT:
        moveFocusOrJump(TAVOLINE_FOCUS_RIGHT);
        return true;
    case PlayerAction::FOCUS_UP:
        moveFocusOrJump(TAVOLINE_FOCUS_UP);
        return true;
    case PlayerAction::FOCUS_DOWN:
        moveFocusOrJump(TAVOLINE_FOCUS_DOWN);
        return true;
    case PlayerAction::PRESS:
        pressFocusOrJump();
        return true;
    case PlayerAction::CALL_BOOK:
        routePadKey(PAD_KEY_CALL_BOOK);
        return true;
    case PlayerAction::PAUSE:
        tavoline_pause_key();
        return true;
    case PlayerAction::PAUSE_OR_HELP:
        // The pause call comes first and its result decides: help is asked for only when it
        // returns 0.
        if (tavoline_pause_key() == 0) {
            routeShowHelp(0);
        }
        return true;
    case PlayerAction::SOUND:
        tavoline_sound_key();
        return true;
    case PlayerAction::HELP:
        routeShowHelp(0);
        return true;
    case PlayerAction::BACK:
        tavoline_back_key();
        return true;
    case PlayerAction::LEAVE_FULL_SCREEN_OR_BACK:
    case PlayerAction::FULL_SCREEN:
    case PlayerAction::SCREENSHOT:
        return false;
    }
    return false;
}

} // namespace desktop
