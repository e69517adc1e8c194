#pragma once
// What the desktop's focus keys do, in a window and in a headless script alike: the arrow keys and a
// pad's d-pad and stick move the focus over a screen's buttons, Enter and the pad's A button press.
// Where no screen of buttons takes them (a run in play), Up and the press keep their meaning in a run:
// the jump key.

#include "platform/Embedding.h"

namespace desktop {

// `direction` is one of TAVOLINE_FOCUS_LEFT, _RIGHT, _UP, _DOWN.
void moveFocusOrJump(int direction);
void pressFocusOrJump();

} // namespace desktop
