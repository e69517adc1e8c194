/*
 * Loads a picture, fits it to the visible area through fill, and only then adds it to the screen.
 */
#include "frontend/ScreenBackground.h"

#include "engine/core/Director.h"

#include <algorithm>

namespace ScreenBackground {

eng::Sprite* addTo(eng::Node* screen, const char* file, int zOrder) {
    eng::Sprite* picture = eng::Sprite::create(file);
    if (picture == nullptr) {
        return nullptr;
    }
    fill(*picture);
    screen->addChild(picture, zOrder);
    return picture;
}

void fill(eng::Sprite& picture) {
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    picture.setPosition(visible.width / 2, visible.height / 2);
    const float width = picture.getContentSize().width;
    if (width > 0) {
        // Never below 1: a 960-wide picture gets 1.25 on a 1200-wide area and keeps its size on an
        // 800-wide one.
        picture.setScale(std::max(1.0f, visible.width / width));
    }
}

} // namespace ScreenBackground
