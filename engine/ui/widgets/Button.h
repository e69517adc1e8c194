#pragma once
// A touch-enabled widget with a normal picture, a pressed one (shown while a touch that began on it is
// over it) and a disabled one. Missing pressed or disabled pictures fall back to the normal one. Its size
// follows the normal picture; a normal picture that cannot be read leaves the size as it was, so taps and
// the focus still find the button where it was placed (a layout gives its buttons their size). Buttons
// swallow the touches they take, and take the keyboard and pad focus while they take touches
// (engine/ui/KeyFocus.h).

#include "engine/ui/Focusable.h"
#include "engine/ui/Picture.h"
#include "engine/ui/widgets/Widget.h"

#include <string>

namespace eng::ui {

class Button : public Widget, public Focusable {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "");
    bool init() override;
    bool init(const std::string& normal, const std::string& pressed, const std::string& disabled);

    // A picture that cannot be read leaves that state blank (one log line names the file); an empty name
    // clears it.
    void loadTextureNormal(const std::string& file);
    void loadTexturePressed(const std::string& file);
    void loadTextureDisabled(const std::string& file);
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
    // The file of the normal picture, as it was last asked for; empty when there is none.
    const std::string& getNormalTextureFile() const { return _normal.getName(); }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    bool canTakeFocus() const override { return isTouchEnabled() && isEnabled(); }
    // A tap: Began, then Ended.
    void pressByKey() override { reportTap(); }

    Button() = default;

protected:
    ~Button() override = default;

private:
    const Picture& shownPicture() const;

    Picture _normal;
    Picture _pressed;
    Picture _disabled;
};

} // namespace eng::ui
