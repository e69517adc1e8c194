#pragma once
// One picture of a sheet: where it lies in its texture and how it sits inside its original picture.
//
// The rectangle is in texture pixels from the sheet's top left, sized as the picture shows (width by
// height). A rotated frame was turned 90 degrees clockwise when packed and so occupies height by width in
// the sheet. A trimmed frame lost its transparent border: the original size is the picture before trimming,
// and the offset (y up) moves the kept part's centre away from the original's centre.

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Texture.h"

namespace eng {

class SpriteFrame : public Ref {
public:
    // Untrimmed and not rotated.
    static SpriteFrame* create(Texture* texture, const Rect& rect);
    static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    // Fails without a texture.
    bool init(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);

    Texture* getTexture() const { return _texture.get(); }
    const Rect& getRect() const { return _rect; }
    bool isRotated() const { return _rotated; }
    const Vec2& getOffset() const { return _offset; }
    const Size& getOriginalSize() const { return _originalSize; }

    SpriteFrame() = default;

protected:
    ~SpriteFrame() override = default;

private:
    RefPtr<Texture> _texture;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
};

} // namespace eng
