#pragma once
// What a watched replay shows over its run: a small REPLAY mark at the bottom left, and a row of three
// buttons at the bottom middle: pause (play while paused), the speed (1x, 2x, 4x; a press takes the
// next), and Back. Once the run is over only Back is left. It lies over the run's scene
// (eng::Director::setOverlay) on the ground's strip, clear of the HUD and the dialogs, and takes no touch
// itself: the watch hands it the player's touches (controlAt) and focus keys (moveFocus).

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "engine/ui/widgets/Button.h"

#include <array>
#include <optional>

class ReplayOverlay : public eng::Node {
public:
    enum class Control { PAUSE, SPEED, BACK };

    // Laid out for a run `visible` design units wide.
    static ReplayOverlay* create(const eng::Size& visible);
    bool init(const eng::Size& visible);

    // The shown button at a point of the screen (design units), if any.
    std::optional<Control> controlAt(eng::Vec2 design) const;
    // Shows the watch's state: paused or playing, its speed (1, 2 or 4), and whether the run is over.
    void show(bool paused, int speed, bool over);
    // Looks pressed while a touch holds it; none: every button looks as usual.
    void showHeld(std::optional<Control> held);

    // The focus keys (TavolineFocusDirection): the first key shows the focus on the first shown button;
    // left and right then move it along the row.
    void moveFocus(int direction);
    // The button with the focus; none before the first key.
    std::optional<Control> focused() const;

    static constexpr const char* MARK = "ui/replay/mark.png";
    // Centres of the mark and of the middle button, from the visible width's bottom left; the buttons stand
    // this far apart.
    static constexpr eng::Vec2 MARK_CENTRE{80, 26};
    static constexpr float ROW_Y = 28;
    static constexpr float BUTTON_SPACING = 110;
    // The strip at the bottom the mark and the row are centred in.
    static constexpr float STRIP_HEIGHT = 2 * ROW_Y;

    ReplayOverlay() = default;

protected:
    // The plain init() would leave the overlay without its layout: callers outside see only init(visible).
    using Node::init;
    ~ReplayOverlay() override = default;

private:
    eng::ui::Button* button(Control control) const {
        return _buttons[static_cast<std::size_t>(control)].get();
    }
    // The normal and the pressed picture a button wears now.
    std::pair<const char*, const char*> pictures(Control control) const;
    void dress(Control control, bool held);
    bool isShown(Control control) const { return button(control)->isVisible(); }

    std::array<eng::RefPtr<eng::ui::Button>, 3> _buttons;
    bool _paused = false;
    int _speed = 1;
    std::optional<Control> _focused;
};
