/*
 * Keeps the pause flag, speed and focus of a watched replay and turns them into what three buttons
 * show. The watch calls show() with each new state, which hides or moves buttons, redresses them
 * and corrects the focus; showHeld() changes pictures only. Pictures are derived from the stored
 * state through pictures(), so state has to be set before dress() runs. Hit testing and focus
 * moves skip hidden buttons, so a control they yield is one the player can see.
 */
#include "hud/ReplayOverlay.h"

#include "engine/render/Sprite.h"
#include "platform/Embedding.h"

#include <algorithm>
#include <vector>

namespace {

constexpr const char* PAUSE = "ui/replay/pause.png";
constexpr const char* PAUSE_PRESSED = "ui/replay/pause_pressed.png";
constexpr const char* PLAY = "ui/replay/play.png";
constexpr const char* PLAY_PRESSED = "ui/replay/play_pressed.png";
constexpr const char* BACK = "ui/replay/back.png";
constexpr const char* BACK_PRESSED = "ui/replay/back_pressed.png";
// By speed: 1x, 2x, 4x.
constexpr std::pair<const char*, const char*> SPEED_PICTURES[] = {
    {"ui/replay/speed_1.png", "ui/replay/speed_1_pressed.png"},
    {"ui/replay/speed_2.png", "ui/replay/speed_2_pressed.png"},
    {"ui/replay/speed_4.png", "ui/replay/speed_4_pressed.png"},
};
constexpr ReplayOverlay::Control CONTROLS[] = {ReplayOverlay::Control::PAUSE, ReplayOverlay::Control::SPEED,
                                               ReplayOverlay::Control::BACK};

// Rounds down to the nearest speed that has a picture, so no int can index past the table: 3 gives
// 1 (the 2x picture), 8 gives 2, and 0 or less gives 0.
std::size_t speedIndex(int speed) { return speed >= 4 ? 2 : speed >= 2 ? 1 : 0; }

// What a trace calls each control.
const char* focusNameOf(ReplayOverlay::Control control) {
    switch (control) {
    case ReplayOverlay::Control::PAUSE:
        return "pause";
    case ReplayOverlay::Control::SPEED:
        return "speed";
    case ReplayOverlay::Control::BACK:
        break;
    }
    return "back";
}

} // namespace

ReplayOverlay* ReplayOverlay::create(const eng::Size& visible) {
    return eng::createAndInit<ReplayOverlay>(visible);
}

bool ReplayOverlay::init(const eng::Size& visible) {
    if (!eng::Node::init()) {
        return false;
    }
    setContentSize(visible);
    eng::Sprite* mark = eng::Sprite::create(MARK);
    mark->setPosition(MARK_CENTRE);
    addChild(mark);
    // Starting one spacing left of the centre puts the second of the three buttons on it: a width
    // of 800 gives x = 290, 400 and 510.
    float x = visible.width / 2 - BUTTON_SPACING;
    for (Control control : CONTROLS) {
        // Before the first show() the defaults apply, not paused at speed 1, so the row starts
        // with the pause and 1x pictures.
        const auto [normal, pressed] = pictures(control);
        eng::ui::Button* made = eng::ui::Button::create(normal, pressed);
        made->setPosition(x, ROW_Y);
        made->setFocusName(focusNameOf(control));
        addChild(made);
        // The enumerator's value is the slot, so Control has to keep counting from 0 and the array
        // needs a slot for each value.
        _buttons[static_cast<std::size_t>(control)] = made;
        x += BUTTON_SPACING;
    }
    return true;
}

std::pair<const char*, const char*> ReplayOverlay::pictures(Control control) const {
    switch (control) {
    case Control::PAUSE:
        return _paused ? std::pair(PLAY, PLAY_PRESSED) : std::pair(PAUSE, PAUSE_PRESSED);
    case Control::SPEED:
        return SPEED_PICTURES[speedIndex(_speed)];
    case Control::BACK:
        return {BACK, BACK_PRESSED};
    }
    // Reached only by a value outside the enumerators; it keeps every path returning a picture.
    return {BACK, BACK_PRESSED};
}

void ReplayOverlay::dress(Control control, bool held) {
    const auto [normal, pressed] = pictures(control);
    // The held look goes into the normal slot too, because the overlay takes no touch itself and
    // so the button cannot rely on its own touch handling to look pressed.
    button(control)->loadTextures(held ? pressed : normal, pressed, "");
}

std::optional<ReplayOverlay::Control> ReplayOverlay::controlAt(eng::Vec2 design) const {
    for (Control control : CONTROLS) {
        if (isShown(control) && button(control)->hitTest(design)) {
            return control;
        }
    }
    return std::nullopt;
}

void ReplayOverlay::show(bool paused, int speed, bool over) {
    _paused = paused;
    _speed = speed;
    button(Control::PAUSE)->setVisible(!over);
    button(Control::SPEED)->setVisible(!over);
    if (over) {
        // Back, alone, where the speed stood.
        button(Control::BACK)->setPositionX(getContentSize().width / 2);
        // Pause and speed have just been hidden, so a focus on either would be lost from sight.
        // With no focus yet it stays empty, and the first key still only reveals it.
        if (_focused) {
            _focused = Control::BACK;
        }
    }
    for (Control control : CONTROLS) {
        dress(control, false);
        // An empty focus equals no control, so every button is then told it has none.
        button(control)->setFocus(_focused == control);
    }
}

void ReplayOverlay::showHeld(std::optional<Control> held) {
    for (Control control : CONTROLS) {
        // An empty `held` matches no control, which returns all the buttons to their normal
        // pictures.
        dress(control, held == control);
    }
}

void ReplayOverlay::moveFocus(int direction) {
    std::vector<Control> shown;
    for (Control control : CONTROLS) {
        if (isShown(control)) {
            shown.push_back(control);
        }
    }
    // Back is never hidden here, so the list has at least one entry: the first key lands on pause
    // during the run and on Back once it is over.
    if (!_focused) {
        _focused = shown.front();
    } else if (direction == TAVOLINE_FOCUS_LEFT || direction == TAVOLINE_FOCUS_RIGHT) {
        // The focused control is in the list, since focus is only taken from shown buttons and
        // show() moves it to Back when the others go.
        const auto at = std::find(shown.begin(), shown.end(), *_focused);
        const auto index = static_cast<std::size_t>(at - shown.begin());
        // The ends of the row do not wrap: left on index 0 or right on the last index changes
        // nothing.
        if (direction == TAVOLINE_FOCUS_LEFT && index > 0) {
            _focused = shown[index - 1];
        } else if (direction == TAVOLINE_FOCUS_RIGHT && index + 1 < shown.size()) {
            _focused = shown[index + 1];
        }
    }
    for (Control control : CONTROLS) {
        button(control)->setFocus(_focused == control);
    }
}

std::optional<ReplayOverlay::Control> ReplayOverlay::focused() const { return _focused; }
