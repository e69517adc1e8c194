/*
 * Builds sprites and hands their picture to a renderer. The initWith... functions refuse a missing
 * texture or frame, then call setTexture() or setSpriteFrame(); these and setTextureRect() go
 * through showPicture(), which replaces texture, rectangle, rotation, trim and content size
 * together. draw() reads that state, places the picture inside the content box and passes on one
 * quad unless it is empty.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/core/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TexturedQuad.h"

namespace eng {

namespace {
Rect wholeTexture(const Texture& texture) { return {{0, 0}, texture.getContentSize()}; }
} // namespace

Sprite* Sprite::create() { return createAndInit<Sprite>(); }

Sprite* Sprite::create(std::string_view fileName) {
    return createAndInitWith<Sprite>(&Sprite::initWithFile, fileName);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return createAndInitWith<Sprite>(&Sprite::initWithTexture, texture);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createAndInitWith<Sprite>(&Sprite::initWithSpriteFrame, frame);
}

Sprite* Sprite::createWithSpriteFrameName(std::string_view frameName) {
    return createAndInitWith<Sprite>(&Sprite::initWithSpriteFrameName, frameName);
}

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

bool Sprite::init() { return Node::init(); }

bool Sprite::initWithFile(std::string_view fileName) {
    // The texture cache logs what went wrong with the file.
    return initWithTexture(TextureCache::getInstance()->addImage(fileName));
}

bool Sprite::initWithTexture(Texture* texture) {
    // Checked here because setTexture() accepts null: without this the sprite would be created
    // empty instead of failing.
    if (!texture || !Sprite::init()) {
        return false;
    }
    setTexture(texture);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    // setSpriteFrame() ignores null, so a missing frame has to fail here.
    if (!frame || !Sprite::init()) {
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(std::string_view frameName) {
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        return;
    }
    // showPicture() clears _spriteFrame, which may hold the last reference to this very frame,
    // while still using the rectangle and sizes passed by reference from it.
    RefPtr<SpriteFrame> keep(frame);
    showPicture(frame->getTexture(), frame->getRect(), frame->isRotated(), frame->getOffset(),
                frame->getOriginalSize());
    _spriteFrame = std::move(keep);
}

void Sprite::setSpriteFrame(std::string_view frameName) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

void Sprite::setTexture(Texture* texture) {
    const Rect rect = texture ? wholeTexture(*texture) : Rect();
    showPicture(texture, rect, false, {0, 0}, rect.size);
}

void Sprite::setTextureRect(const Rect& rect) {
    // The trim offset is reset, so the rectangle fills the content box: after a trimmed frame, a
    // 20 x 10 rectangle gives a 20 x 10 box with nothing around it.
    showPicture(_texture.get(), rect, _rotated, {0, 0}, rect.size);
}

void Sprite::showPicture(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& size) {
    _texture = texture;
    _spriteFrame = nullptr;
    _textureRect = rect;
    _textureRectOnWholePixels = TexturedQuad::isOnWholePixels(rect);
    _rotated = rotated;
    _trimOffset = offset;
    setContentSize(size);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size& content = getContentSize();
    const Size& picture = _textureRect.size;
    // The trimmed picture sits at its offset from the content box's centre; mirroring mirrors the offset too.
    const float offsetX = isFlippedX() ? -_trimOffset.x : _trimOffset.x;
    const float offsetY = isFlippedY() ? -_trimOffset.y : _trimOffset.y;
    // Content 100 x 80, picture 60 x 40 and offset (10, -5) give left 20 + 10 = 30 and bottom 20 -
    // 5 = 15; flipped in x, left is 20 - 10 = 10.
    const float left = (content.width - picture.width) / 2 + offsetX;
    const float bottom = (content.height - picture.height) / 2 + offsetY;
    TexturedQuad quad;
    quad.texture = _texture.get();
    quad.textureRect = _textureRect;
    quad.textureRectOnWholePixels = _textureRectOnWholePixels;
    quad.rotated = _rotated;
    quad.quadToWorld = nodeToWorld.translated(left, bottom);
    quad.size = picture;
    quad.color = getColor();
    quad.opacity = getOpacity();
    quad.flippedX = isFlippedX();
    quad.flippedY = isFlippedY();
    if (!quad.isEmpty()) {
        renderer.drawTexturedQuad(quad);
    }
}

} // namespace eng
