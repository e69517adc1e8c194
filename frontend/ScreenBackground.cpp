#include "frontend/ScreenBackground.h"

#include "engine/core/Director.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace ScreenBackground {

void addTo(eng::Node* screen, const char* file) {
    eng::Sprite* picture = eng::Sprite::create(file);
    if (picture == nullptr) {
        return;
    }
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    picture->setPosition(visible.width / 2, visible.height / 2);
    const float width = picture->getContentSize().width;
    if (width > 0) {
        picture->setScale(std::max(1.0f, visible.width / width));
    }
    screen->addChild(picture, -1);
}

} // namespace ScreenBackground
