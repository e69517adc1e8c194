#include "tools/baker/art/Icon.h"

#include "tools/baker/art/Canvas.h"
#include "tools/baker/art/Heroine.h"
#include "tools/baker/art/Style.h"
#include "tools/baker/art/SvgShapes.h"

#include <algorithm>

namespace art {

namespace {

// The icon is laid out on a square of this many units, then scaled to the size asked for.
constexpr float UNITS = 256;

// `rim`: the width of the tile's dark edge, in units; the tile keeps it inside the square.
void drawTile(ShapeSink& sink, float rim) {
    const float margin = std::max(10.f, rim + 2);
    const Path tile = Path::roundedRect(margin, margin, UNITS - 2 * margin, UNITS - 2 * margin, 52);
    // A sky fading to the horizon, then the meadow: the two stops at the horizon make its edge sharp.
    const Paint land = Paint::linear({0, margin}, {0, UNITS - margin},
                                     {{0, Color::hex(0x4fb6f5)},
                                      {0.66f, Color::hex(0xc4ecff)},
                                      {0.665f, Color::hex(0x7ad65c)},
                                      {1, Color::hex(0x3f9a3c)}});
    inked(sink, tile, land, rim);
    sparkle(sink, {204, 58}, 16, Color::hex(0xfff6b0));
    sparkle(sink, {54, 62}, 9, Color::hex(0xffffff, 0.9f));
}

} // namespace

void drawIcon(ShapeSink& sink, float size) {
    sink.save();
    sink.scale(size / UNITS);
    // The tile's edge stays at least a pixel wide, so the smallest sizes keep their shape.
    drawTile(sink, std::max(5.f, UNITS / size));
    // The head spans about 45 x 30 units around (-8, -3) at scale 1 (the ponytail streams to the left).
    constexpr float HEAD_SCALE = 4.6f;
    sink.translate(128 + 8.5f * HEAD_SCALE, 134 + 3 * HEAD_SCALE);
    sink.scale(HEAD_SCALE);
    drawHeroineHead(sink, Outfit::HERO, Face::HAPPY, 0.1f);
    sink.restore();
}

Picture iconPicture(int size) {
    Canvas canvas(size, size);
    drawIcon(canvas, static_cast<float>(size));
    return canvas.picture();
}

std::string iconSvg(int size) {
    SvgShapes svg(size, size);
    drawIcon(svg, static_cast<float>(size));
    return svg.document();
}

} // namespace art
