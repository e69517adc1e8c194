#include "tools/baker/art/AppIcon.h"

#include "tools/baker/art/Canvas.h"
#include "tools/baker/art/Heroine.h"

namespace art {

namespace {

// Drawn on a 100-unit square, then scaled to the size asked for.
constexpr float UNITS = 100;
// The head is about 34 units across at scale 1 (art/Heroine.h): here about 56, well inside the middle
// 80 % a masking launcher keeps.
constexpr float HEAD_SCALE = 1.65f;

void drawBackdrop(Canvas& canvas) {
    canvas.fill(Path::rect(0, 0, UNITS, UNITS), Paint::linear({0, 0}, {0, UNITS},
                                                              {{0, Color::hex(0x7cc8ff)},
                                                               {0.62f, Color::hex(0xd8f1ff)},
                                                               {0.63f, Color::hex(0x7ad35a)},
                                                               {1, Color::hex(0x3f9b3a)}}));
    canvas.fill(Path::circle({UNITS / 2, UNITS * 0.47f}, 33), Color::hex(0xffffff, 0.35f));
}

} // namespace

Picture drawAppIcon(int size) {
    Canvas canvas(size, size);
    canvas.scale(static_cast<float>(size) / UNITS);
    drawBackdrop(canvas);
    canvas.translate(UNITS / 2, UNITS * 0.5f);
    canvas.scale(HEAD_SCALE);
    drawHeroineHead(canvas, Outfit::HERO, Face::HAPPY, 0);
    return canvas.picture();
}

} // namespace art
