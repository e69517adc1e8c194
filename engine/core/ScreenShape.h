#pragma once
// How a scene laid out in design units meets a window of any shape: the engine's one screen-shape policy.
// The director draws and maps touches through it, and any embedder's surface (a window, a web canvas)
// gets the same picture.
//
// The design height always fills the picture's height. A new scene's visible width follows the window's
// shape between the narrowest shape the game is laid out for (4:3: 720 units at a height of 540) and the
// design width (960 units, 16:9). Outside that range the picture keeps the nearest allowed shape and bars
// fill the rest of the window: beside the picture on a wider window (pillar-box), above and below it on a
// narrower or portrait one (letter-box). So whatever the window, a piece the game places at the design
// width's right end enters from the visible edge, and nothing laid out for 720 to 960 units falls off.
//
// A scene keeps the visible size it was built with for its whole life (Director): when the window changes
// under it, the same picture is scaled to fit the new window, with bars as needed, and the next scene takes
// the new shape. Touches that begin in the bars reach nothing.

#include "engine/core/AffineTransform.h"
#include "engine/core/Geometry.h"

namespace eng {

class ScreenShape {
public:
    // Width over height of the narrowest picture a scene is laid out for.
    static constexpr float NARROWEST_ASPECT = 4.0f / 3.0f;

    // The visible size, in design units, of a scene built for a window of `framePixels`.
    static Size visibleSizeFor(const Size& designSize, const Size& framePixels);

    // `visible` design units shown as large as they fit in a window of `framePixels`, centred.
    ScreenShape(const Size& visible, const Size& framePixels);

    const Size& getVisibleSize() const { return _visible; }
    const Size& getFrameSize() const { return _frame; }
    // Window pixels per design unit.
    float getPixelsPerUnit() const { return _pixelsPerUnit; }
    // Where the picture lies in the window, in whole pixels, origin top left; the rest of the window is
    // bars. The whole window when the shape needs no bars.
    const Rect& getPicture() const { return _picture; }
    bool hasBars() const;

    // Design units (origin bottom left, y up) to window pixels (origin top left, y down), and back.
    AffineTransform designToWindow() const;
    Vec2 toWindow(Vec2 design) const { return designToWindow().apply(design); }
    Vec2 toDesign(Vec2 windowPixels) const;
    // False in the bars.
    bool isInPicture(Vec2 windowPixels) const;

private:
    Size _visible;
    Size _frame;
    float _pixelsPerUnit = 1;
    Rect _picture;
};

} // namespace eng
