/*
 * Holds three pictures and, at each draw, picks the one that suits the widget's enabled and
 * highlighted state, then draws the focus frame over it. Loading fills the pictures one by one,
 * and the normal one alone sets the content size.
 */
#include "engine/ui/widgets/Button.h"

namespace eng::ui {

namespace {
// False when the file cannot be read.
bool loadOrClear(Picture& picture, const std::string& file) {
    // An empty name counts as success, so clearing the normal picture also sets the button's size
    // to zero, while a failed read leaves the size alone.
    if (file.empty()) {
        picture = Picture();
        return true;
    }
    return picture.load(file);
}
} // namespace

Button* Button::create() { return createAndInit<Button>(); }

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    return createAndInit<Button>(normal, pressed, disabled);
}

bool Button::init() {
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    setSwallowTouches(true);
    return true;
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    // The plain init() comes first, so buttons made either way take and swallow touches.
    if (!init()) {
        return false;
    }
    loadTextures(normal, pressed, disabled);
    return true;
}

void Button::loadTextureNormal(const std::string& file) {
    if (loadOrClear(_normal, file)) {
        setContentSize(_normal.getSize());
    }
}

void Button::loadTexturePressed(const std::string& file) { loadOrClear(_pressed, file); }

void Button::loadTextureDisabled(const std::string& file) { loadOrClear(_disabled, file); }

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled) {
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

const Picture& Button::shownPicture() const {
    // Disabled is tested before highlighted, so a disabled button with a disabled picture shows it
    // even while highlighted.
    if (!isEnabled() && !_disabled.isEmpty()) {
        return _disabled;
    }
    if (isHighlighted() && !_pressed.isEmpty()) {
        return _pressed;
    }
    return _normal;
}

void Button::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    shownPicture().drawCentred(renderer, *this, nodeToWorld);
    drawFocusFrame(renderer, *this, nodeToWorld);
}

} // namespace eng::ui
