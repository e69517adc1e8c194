#pragma once
// What the keyboard and pad focus (engine/ui/KeyFocus.h) can rest on: buttons and menu items. Each says
// whether it takes a press now, presses itself the way a tap would, and draws the focus frame around its
// content box while it has the focus.

#include "engine/core/AffineTransform.h"
#include "engine/ui/SolidFill.h"

#include <string>
#include <utility>

namespace eng {

class Node;
class Renderer;

class Focusable {
public:
    Focusable() = default;
    Focusable(const Focusable&) = delete;
    Focusable& operator=(const Focusable&) = delete;

    // Enabled and taking touches, as far as the node itself can tell; KeyFocus checks the rest (shown,
    // running, not paused, under the topmost modal node).
    virtual bool canTakeFocus() const = 0;
    // What a tap on it would do.
    virtual void pressByKey() = 0;

    bool hasFocus() const { return _focused; }
    void setFocus(bool focused) { _focused = focused; }

    // A dialog's safe choice (resume, not restart): the first key on its screen shows the focus here
    // rather than on the button nearest the middle, so two quick presses cannot take the other way.
    bool isFirstFocus() const { return _firstFocus; }
    void setFirstFocus(bool first) { _firstFocus = first; }

    // What the button is called where a trace or a log names it: unlike tags, which a screen's pieces pick
    // each on their own, the names of one screen's buttons differ. Empty when nothing named it.
    const std::string& getFocusName() const { return _focusName; }
    void setFocusName(std::string name) { _focusName = std::move(name); }

    // How far the focus frame reaches outside the content box, in design units: what a button near the
    // screen's edge keeps clear so that its frame shows whole.
    static constexpr float FRAME_OUTSET = 10;

protected:
    ~Focusable() = default;

    // While it has the focus: a bright band with a dark edge just outside `node`'s content box, the same
    // width in design units whatever the node's scale.
    void drawFocusFrame(Renderer& renderer, const Node& node, const AffineTransform& nodeToWorld) const;

private:
    bool _focused = false;
    bool _firstFocus = false;
    std::string _focusName;
    SolidFill _fill;
};

} // namespace eng
