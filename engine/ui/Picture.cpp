/*
 * Resolves a name to a sprite, remembers the sprite's full texture rectangle, and draws the sprite
 * with its owner's colours. Sheet frames are tried before picture files, and a failed load leaves
 * an empty picture that draws nothing.
 */
#include "engine/ui/Picture.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace eng {

bool Picture::load(const std::string& name) {
    _name = name;
    Sprite* sprite = nullptr;
    if (SpriteFrame* frame = SpriteFrameCache::getInstance()->findSpriteFrame(name)) {
        sprite = Sprite::createWithSpriteFrame(frame);
    } else if (Texture* texture = TextureCache::getInstance()->addImage(name)) {
        sprite = Sprite::createWithTexture(texture);
    }
    _sprite = sprite;
    _fullRect = sprite ? sprite->getTextureRect() : Rect();
    return sprite != nullptr;
}

void Picture::showColumns(float left, float width) {
    if (!_sprite) {
        return;
    }
    // Both values are counted from the full rectangle, so repeated calls do not add up. In a
    // picture 100 wide, left 80 and width 50 show 20 columns, from 80 to 100.
    const float clampedLeft = std::clamp(left, 0.0f, _fullRect.size.width);
    const float clampedWidth = std::clamp(width, 0.0f, _fullRect.size.width - clampedLeft);
    _sprite->setTextureRect(
        Rect(_fullRect.origin.x + clampedLeft, _fullRect.origin.y, clampedWidth, _fullRect.size.height));
}

void Picture::draw(Renderer& renderer, const Node& owner, const AffineTransform& nodeToWorld,
                   Vec2 bottomLeft) const {
    if (!_sprite) {
        return;
    }
    _sprite->setColor(owner.getColor());
    _sprite->setOpacity(owner.getOpacity());
    _sprite->draw(renderer, nodeToWorld.translated(bottomLeft.x, bottomLeft.y));
}

void Picture::drawCentred(Renderer& renderer, const Node& owner, const AffineTransform& nodeToWorld) const {
    const Size box = owner.getContentSize();
    const Size shown = _sprite ? _sprite->getContentSize() : Size();
    // A picture larger than the box gets a negative offset and sticks out equally on both sides.
    draw(renderer, owner, nodeToWorld, Vec2((box.width - shown.width) / 2, (box.height - shown.height) / 2));
}

} // namespace eng
