#pragma once
// What the in-run dialogs share: each loads one UI description file into itself, centres it on the visible
// field whatever its width (the file is laid out for 960 units), and finds its widgets by tag. A file that
// lacks a tagged widget logs one line naming the file and the tag; the dialog then goes without that widget.

#include "engine/core/Layer.h"
#include "engine/ui/widgets/Widget.h"
#include "hud/RunSession.h"

#include <span>

namespace DialogLayout {

// A dialog takes no new touch and no focus key for this long after it shows (eng::Node::setSettlingTime),
// and so do the screens and panels a button opens and the run coming back into play after a dialog:
// shorter than a player's reaction to what they see, longer than the gap between two quick taps.
inline constexpr float SETTLING_SECONDS = 0.3f;

// The file's widget tree, added to `dialog` and moved by half the extra visible width; null when the file
// cannot be read (the reader has logged why). The dialog becomes modal (eng::Node::setModal) and settles
// for SETTLING_SECONDS each time it shows.
eng::ui::Widget* addTo(eng::Layer* dialog, const char* file);

// The widget of that tag and kind under `root`; null (with one log line) when there is none.
eng::ui::Widget* findTagged(eng::Node* root, int tag, const char* file);

template <class T> T* find(eng::Node* root, int tag, const char* file) {
    return dynamic_cast<T*>(findTagged(root, tag, file));
}

// Finds the widget of that tag under `root` and gives it the touch call-back; null when it is missing.
eng::ui::Widget* attach(eng::Node* root, int tag, const char* file,
                        eng::ui::Widget::TouchEventCallback callback);

// Makes `button` (when there is one) where the first focus key lands on its screen: the choice that loses
// nothing when a player's quick presses meant for the run reach the dialog (eng::Focusable::setFirstFocus).
void makeFirstFocus(eng::ui::Widget* button);

// A button of a dialog whose whole work is one call on the session it is shown in.
struct SessionButton {
    int tag;
    void (RunSession::*action)();
};

// A dialog's touch on one of `buttons`: when the touch ends, the session `dialog` is shown in (named
// `dialogName` in the line logged when there is none) gets the button's action. A sender of another tag
// logs `unknownTagLine`.
void pressSessionButton(const eng::Node& dialog, const char* dialogName,
                        std::span<const SessionButton> buttons, const eng::ui::Widget& sender,
                        eng::ui::TouchEventType type, const char* unknownTagLine);

} // namespace DialogLayout
