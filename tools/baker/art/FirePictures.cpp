// The dragon stage's fire: a flame rising, the pillar burning, and the fire ball.
#include "tools/baker/art/Flame.h"
#include "tools/baker/art/Pictures.h"
#include "tools/baker/art/Style.h"

#include <cmath>

namespace art {

namespace {

// The pillar stands on the walking surface, 35 below the centre of its frame.
constexpr int PILLAR_W = 84;
constexpr int PILLAR_H = 210;
constexpr Vec2 PILLAR_BASE{PILLAR_W / 2.f, PILLAR_H / 2.f + 35};

void drawScorch(Canvas& canvas, float size) {
    canvas.fill(Path::ellipse(PILLAR_BASE, 30 * size, 5 * size),
                Paint::radial(PILLAR_BASE, 30 * size, Color::hex(0xfff0a0, 0.9f), Color::hex(0xff6a1e, 0)));
}

} // namespace

void addFirePictures(Catalog& catalog) {
    catalog.addFrames("fireOut", 1, 6, 1, ".png", PILLAR_W, PILLAR_H, [](Canvas& canvas, const Frame& frame) {
        const float grow = 0.2f + 0.8f * frame.progress();
        drawScorch(canvas, grow);
        drawFlame(canvas, PILLAR_BASE, 24 + 36 * grow, 26 + 104 * grow * grow, frame.phase(), frame.index);
    });
    catalog.addFrames("fire", 1, 6, 1, ".png", PILLAR_W, PILLAR_H, [](Canvas& canvas, const Frame& frame) {
        drawScorch(canvas, 1);
        drawFlame(canvas, PILLAR_BASE + Vec2{-12, 0}, 30, 80, frame.phase() + 0.5f, 20);
        drawFlame(canvas, PILLAR_BASE + Vec2{12, 0}, 30, 90, frame.phase() + 0.2f, 30);
        drawFlame(canvas, PILLAR_BASE, 60, 126 + 6 * std::sin(frame.phase() * TAU), frame.phase(), 7);
    });
    catalog.addFrames("fireBall", 1, 5, 1, ".png", 70, 70, [](Canvas& canvas, const Frame& frame) {
        drawFireBall(canvas, {30, 40}, 18, frame.phase());
    });
}

} // namespace art
