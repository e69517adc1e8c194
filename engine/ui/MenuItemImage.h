#pragma once
// A menu item that shows one picture normally and another while pressed. Its size is the normal picture's.

#include "engine/ui/MenuItem.h"
#include "engine/ui/Picture.h"

#include <string>

namespace eng {

class MenuItemImage : public MenuItem {
public:
    // A picture that cannot be read leaves that state blank (one log line names the file).
    static MenuItemImage* create(const std::string& normalFile, const std::string& pressedFile,
                                 Callback callback);
    bool init(const std::string& normalFile, const std::string& pressedFile, Callback callback);

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    MenuItemImage() = default;

protected:
    // The plain init() would leave a half-made object: callers outside see only init(...) above.
    using MenuItem::init;
    ~MenuItemImage() override = default;

private:
    Picture _normal;
    Picture _pressed;
};

} // namespace eng
