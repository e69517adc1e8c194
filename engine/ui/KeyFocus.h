#pragma once
// The keyboard and pad focus: arrow keys (or a pad's stick) move it among the buttons of the running
// scene, Enter (a pad's A button) presses the one it rests on, and that button wears a bright frame.
//
// Only the buttons and menu items a touch could press now take part (not paused, not settling: see
// Node::setSettlingTime), and only those under the topmost modal node (Node::setModal: a front-end screen, a
// dialog over a run): what a dialog covers is out of reach, and a scene with no modal node (a run in play)
// leaves these keys to the game. A move goes to the nearest button whose centre lies that way (within 45
// degrees of it if any does, never more than about 63 degrees off it), favouring the straight line; with
// nothing that way the focus stays. The first key on a screen only shows the focus, on the screen's safe
// choice where it names one (Focusable::setFirstFocus), else on the button nearest the screen's centre, so
// a key never presses what the player has not seen.
//
// The focus is kept by the buttons themselves (Focusable::hasFocus), not here: it dies with its screen
// and holds nothing alive, and a dialog shown again keeps the button it had.

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"

#include <string_view>
#include <vector>

namespace eng {

enum class FocusDirection { Left, Right, Up, Down };

// A button the focus can reach: its tag, its name (borrowed from the button: Focusable::getFocusName) and
// its content box in world space.
struct ReachableButton {
    int tag = 0;
    std::string_view name;
    Rect box;
};

class KeyFocus {
public:
    // False when the running scene has no modal node with a button to focus: the key is the game's.
    static bool move(FocusDirection direction);
    // Presses the focused button (a disabled one presses nothing), or shows the focus when none has it
    // yet. False as for move.
    static bool press();
    // The shown button with the focus under the topmost modal node; null when none.
    static Node* focused();
    // The buttons the focus moves over now, in tree order: what a tap could press on the topmost screen
    // or dialog. Empty when the keys are the game's.
    static std::vector<ReachableButton> reachable();
};

} // namespace eng
