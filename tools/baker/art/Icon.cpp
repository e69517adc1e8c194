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
// The head of the maskable icon, smaller than the tile's so that it keeps inside the safe circle.
constexpr float MASKABLE_HEAD_SCALE = 3.6f;

// A sky fading to the horizon, then the meadow, from `top` to `bottom`: the two stops at the horizon make
// its edge sharp.
Paint land(float top, float bottom) {
    return Paint::linear({0, top}, {0, bottom},
                         {{0, Color::hex(0x4fb6f5)},
                          {0.66f, Color::hex(0xc4ecff)},
                          {0.665f, Color::hex(0x7ad65c)},
                          {1, Color::hex(0x3f9a3c)}});
}

// `rim`: the width of the tile's dark edge, in units; the tile keeps it inside the square.
void drawTile(ShapeSink& sink, float rim) {
    const float margin = std::max(10.f, rim + 2);
    const Path tile = Path::roundedRect(margin, margin, UNITS - 2 * margin, UNITS - 2 * margin, 52);
    inked(sink, tile, land(margin, UNITS - margin), rim);
    sparkle(sink, {204, 58}, 16, Color::hex(0xfff6b0));
    sparkle(sink, {54, 62}, 9, Color::hex(0xffffff, 0.9f));
}

// The head spans about 45 x 30 units around (-8, -3) at scale 1 (the ponytail streams to the left): it is
// drawn `scale` times that, centred on the middle of the tile.
void drawHead(ShapeSink& sink, float scale) {
    sink.translate(128 + 8.5f * scale, 134 + 3 * scale);
    sink.scale(scale);
    drawHeroineHead(sink, Outfit::HERO, Face::HAPPY, 0.1f);
}

} // namespace

void drawIcon(ShapeSink& sink, float size) {
    sink.save();
    sink.scale(size / UNITS);
    // The tile's edge stays at least a pixel wide, so the smallest sizes keep their shape.
    drawTile(sink, std::max(5.f, UNITS / size));
    drawHead(sink, 4.6f);
    sink.restore();
}

void drawMaskableIcon(ShapeSink& sink, float size) {
    sink.save();
    sink.scale(size / UNITS);
    sink.fill(Path::rect(0, 0, UNITS, UNITS), land(0, UNITS));
    drawHead(sink, MASKABLE_HEAD_SCALE);
    sink.restore();
}

Picture maskableIconPicture(int size) {
    Canvas canvas(size, size);
    drawMaskableIcon(canvas, static_cast<float>(size));
    return canvas.picture();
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
