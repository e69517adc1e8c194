#pragma once
// The picture a menu item or widget shows, drawn by its owner inside the owner's own content box.
//
// It is not a child node: owners swap pictures (normal, pressed, disabled) without changing their
// children, which game code adds and finds by tag. A name that is a frame of a loaded sheet shows that
// frame; any other name is read as a picture file.

#include "engine/core/AffineTransform.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Sprite.h"

#include <string>

namespace eng {

class Node;
class Renderer;

class Picture {
public:
    // False (one log line from the picture cache, naming the file) when it cannot be read; the picture is
    // then empty.
    bool load(const std::string& name);
    bool isEmpty() const { return !_sprite; }
    const std::string& getName() const { return _name; }
    // The whole picture's size; zero when empty.
    Size getSize() const { return _fullRect.size; }

    // Shows only the part of the picture from `left` to `left + width` (picture units from its left).
    void showColumns(float left, float width);

    // Draws it with the owner's colour and opacity, its bottom-left corner at `bottomLeft` in the owner's
    // content space.
    void draw(Renderer& renderer, const Node& owner, const AffineTransform& nodeToWorld,
              Vec2 bottomLeft) const;
    // Draws it centred in the owner's content box.
    void drawCentred(Renderer& renderer, const Node& owner, const AffineTransform& nodeToWorld) const;

private:
    RefPtr<Sprite> _sprite;
    std::string _name;
    Rect _fullRect; // the whole picture in its texture
};

} // namespace eng
