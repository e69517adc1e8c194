/*
 * Describes one picture of a sheet and holds a reference to its texture, so the sheet's pixels
 * live at least as long as the frame. The short create() passes zero offset and the rectangle's
 * own size as the original size.
 */
#include "engine/render/SpriteFrame.h"

namespace eng {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    return create(texture, rect, false, {0, 0}, rect.size);
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
    return createAndInit<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

bool SpriteFrame::init(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                       const Size& originalSize) {
    if (!texture) {
        return false;
    }
    _texture = texture;
    _rect = rect;
    _rotated = rotated;
    _offset = offset;
    _originalSize = originalSize;
    return true;
}

} // namespace eng
