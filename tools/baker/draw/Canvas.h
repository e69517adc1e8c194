// A picture being drawn: anti-aliased shapes from signed distances, text and other pictures laid on top.
// Every operation is plain arithmetic on the pixels, so the same calls give the same bytes on every run.
#pragma once

#include "tools/baker/art/Art.h"

#include <cstdint>
#include <functional>

namespace baker {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;
};

// t = 0 gives a, t = 1 gives b.
Color mix(Color a, Color b, float t);
Color withAlpha(Color color, std::uint8_t alpha);

// Pixel rectangle, y down from the top row.
struct Box {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

// The colour of a filled shape at a pixel centre.
using Paint = std::function<Color(float x, float y)>;
Paint solid(Color color);
Paint verticalGradient(Color top, Color bottom, float topY, float bottomY);

// Signed distance of a pixel centre to a shape's edge: negative inside, in pixels.
using Shape = std::function<float(float x, float y)>;
Shape roundedBox(Box box, float radius);
Shape circle(float centerX, float centerY, float radius);
Shape ellipse(float centerX, float centerY, float radiusX, float radiusY);
// A stroke from (ax, ay) to (bx, by) with round ends.
Shape segment(float ax, float ay, float bx, float by, float halfWidth);
Shape inset(Shape shape, float by);

class Canvas {
public:
    Canvas(int width, int height);
    explicit Canvas(art::Picture picture);

    int width() const { return _picture.width; }
    int height() const { return _picture.height; }
    const art::Picture& picture() const { return _picture; }
    art::Picture take() { return std::move(_picture); }

    void fill(const Shape& shape, const Paint& paint, Box bounds);
    void fill(const Shape& shape, const Paint& paint);
    // The cartoon look: the shape in the outline colour, and the paint inside, inset by the outline width.
    void fillOutlined(const Shape& shape, float outlineWidth, Color outline, const Paint& paint);
    // Lays a picture over this one with its top-left corner at (x, y), scaled by `scale`.
    void draw(const art::Picture& picture, float x, float y, float scale = 1.0f);
    void drawCentered(const art::Picture& picture, float centerX, float centerY, float scale = 1.0f);
    // Draws the picture scaled to fit inside the box, keeping its proportions, centred.
    void drawFitted(const art::Picture& picture, Box box);

private:
    void blend(int x, int y, Color color, float coverage);

    art::Picture _picture;
};

// The smallest rectangle holding every pixel that is not fully transparent (all zero for an empty picture).
struct PixelBounds {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
PixelBounds opaqueBounds(const art::Picture& picture);
art::Picture cropped(const art::Picture& picture, PixelBounds bounds);

// Area-averaged resampling (premultiplied, so transparent pixels do not darken the edges).
art::Picture resized(const art::Picture& picture, int width, int height);

} // namespace baker
