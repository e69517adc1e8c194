/*
 * Picks one of two pictures by the item's selected state and draws it under the focus frame.
 */
#include "engine/ui/MenuItemImage.h"

namespace eng {

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& pressedFile,
                                     Callback callback) {
    return createAndInit<MenuItemImage>(normalFile, pressedFile, std::move(callback));
}

bool MenuItemImage::init(const std::string& normalFile, const std::string& pressedFile, Callback callback) {
    if (!MenuItem::init(std::move(callback))) {
        return false;
    }
    _normal.load(normalFile);
    if (pressedFile == normalFile) {
        // The copy shares the normal picture's sprite; that works because each draw sets the
        // sprite's colour and opacity anew, and showColumns is not used here.
        _pressed = _normal;
    } else {
        _pressed.load(pressedFile);
    }
    setContentSize(_normal.getSize());
    return true;
}

void MenuItemImage::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    (isSelected() ? _pressed : _normal).drawCentred(renderer, *this, nodeToWorld);
    drawFocusFrame(renderer, *this, nodeToWorld);
}

} // namespace eng
