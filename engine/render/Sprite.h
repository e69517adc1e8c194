#pragma once
// A node that shows a picture: a whole texture, a rectangle of one, or a sprite frame of a sheet.
//
// The content size is the picture's original size; a trimmed frame draws its kept part at its offset
// inside that box, so animations of trimmed frames stay in place. Mirroring (Node::setFlippedX/Y) reflects
// the picture inside the content box, offset included. Colour and opacity tint what is drawn.
//
// Game classes deriving from Sprite call the initWith... functions from their own init(); those never call
// init() back, so an overridden init() does not recurse.

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

#include <string_view>

namespace eng {

class Sprite : public Node {
public:
    // An empty sprite: no picture, content size zero, draws nothing.
    static Sprite* create();
    // A picture file by asset name; null with one log line when it cannot be loaded.
    static Sprite* create(std::string_view fileName);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // A frame of a loaded sheet; null with one log line when there is no such frame.
    static Sprite* createWithSpriteFrameName(std::string_view frameName);

    bool init() override;
    virtual bool initWithFile(std::string_view fileName);
    virtual bool initWithTexture(Texture* texture);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(std::string_view frameName);

    // Shows the frame: its texture, rectangle, rotation and trim; the content size becomes its original size.
    virtual void setSpriteFrame(SpriteFrame* frame);
    // A frame of a loaded sheet; an unknown name logs one line and keeps the current picture.
    void setSpriteFrame(std::string_view frameName);
    // The frame last shown; null when the sprite shows no frame (empty, a texture, or a texture rectangle
    // set afterwards).
    SpriteFrame* getSpriteFrame() const { return _spriteFrame.get(); }

    // Shows the whole texture (null: nothing); the content size becomes the texture's size.
    virtual void setTexture(Texture* texture);
    Texture* getTexture() const { return _texture.get(); }

    // Shows only that rectangle of the texture (texture pixels from its top left, sized as shown; the
    // current rotation is kept); the content size becomes the rectangle's size. A rectangle of width or
    // height zero draws nothing.
    virtual void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return _textureRect; }
    bool isTextureRectRotated() const { return _rotated; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    Sprite();

protected:
    ~Sprite() override = default;

private:
    void showPicture(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& size);

    RefPtr<Texture> _texture;
    RefPtr<SpriteFrame> _spriteFrame;
    Rect _textureRect;
    bool _textureRectOnWholePixels = false; // found once for each rectangle shown, for every draw
    bool _rotated = false;
    Vec2 _trimOffset; // the picture's centre from the content box's centre, y up
};

} // namespace eng
