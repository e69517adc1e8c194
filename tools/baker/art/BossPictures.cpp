// The bosses' animations: the cabrite's flight and fall, the dragon's flight and death throes, and the
// dark princess drawing her sword.
#include "tools/baker/art/Bosses.h"
#include "tools/baker/art/Pictures.h"
#include "tools/baker/art/Style.h"

#include <cmath>

namespace art {

namespace {

// Her frames leave room above her for the sword raised overhead.
constexpr int PRINCESS_W = 180;
// With the centre at y 124 and her feet 80 below it, she stands at y 204, six above the bottom
// edge. Change height and centre together, as all her frames share them.
constexpr int PRINCESS_H = 210;
constexpr Vec2 PRINCESS_CENTRE{104, 124};

// Spaces `count` stars evenly round a flat ellipse, 22 by 7, which reads as a ring seen from the
// side. Each star also turns with its place on it. `count` must be above zero.
void dizzyStars(Canvas& canvas, Vec2 centre, float turn, int count) {
    for (int i = 0; i < count; ++i) {
        const float a = turn + static_cast<float>(i) * TAU / static_cast<float>(count);
        const Vec2 p{centre.x + std::cos(a) * 22, centre.y + std::sin(a) * 7};
        inked(canvas, Path::star(p, 6, 2.6f, 5, -PI / 2 + a), Color::hex(0xffe44a), 1.2f);
    }
}

void drawFlyingSword(Canvas& canvas) {
    // Thrown point first to the left, glowing with the speed.
    glow(canvas, {56, 20}, 40, Color::hex(0xd0e8ff, 0.5f));
    canvas.translate(101, 20);
    canvas.scale(1.25f);
    drawPrincessSword(canvas, {0, 0}, PI);
}

void drawSwordGas(Canvas& canvas) {
    // The wind the sword drags: streaks trailing right from its middle, and a crescent of air ahead.
    const float h = 70;
    for (int i = 0; i < 5; ++i) {
        const float y = 16 + 9 * static_cast<float>(i);
        const float len = 90 + 60 * scatter(i, 1);
        // Each gradient ends at its own streak's length, so short and long streaks both fade out
        // exactly at their tips.
        canvas.fill(
            Path::roundedRect(110, y, len, 4.5f, 2.2f),
            Paint::linear({110, 0}, {110 + len, 0}, Color::hex(0xffffff, 0.95f), Color::hex(0x8ac0ff, 0.1f)));
    }
    // 110 to 250 degrees is centred on 180, so the crescent bulges to the left, ahead of the
    // sword. Its outer radius of 34 puts the front at x 116, where the gradient starts.
    canvas.fill(Path::arcBand({150, h / 2}, 28, 34, degrees(110), degrees(250)),
                Paint::linear({116, 0}, {150, 0}, Color::hex(0xffffff, 0.8f), Color::hex(0xb8dcff, 0.1f)));
}

} // namespace

void addBossPictures(Catalog& catalog) {
    // A cosine over a full turn has the same value at phase 0 and 1, so the wingbeat can loop
    // without a jump.
    catalog.addFrames("flight", 1, 4, 2, ".png", 200, 180, [](Canvas& canvas, const Frame& frame) {
        canvas.translate(100, 122);
        drawCabrite(canvas, std::cos(frame.phase() * TAU), 0);
    });
    catalog.addFrames("die", 1, 4, 2, ".png", 200, 180, [](Canvas& canvas, const Frame& frame) {
        canvas.translate(100, 122);
        // `hurt` starts at 0.4, already past the 0.3 at which drawCabrite crosses the eyes, so
        // they are crossed from the first frame.
        drawCabrite(canvas, 0.3f * std::cos(frame.phase() * TAU * 2), 0.4f + 0.6f * frame.progress());
        dizzyStars(canvas, {-40, -56}, frame.phase() * TAU, 3);
    });
    catalog.addFrames("dragonfly", 1, 9, 1, ".png", 220, 190, [](Canvas& canvas, const Frame& frame) {
        canvas.translate(118, 124);
        drawDragon(canvas, frame.phase(), 0);
    });
    catalog.addFrames("dragonDie", 1, 3, 1, ".png", 220, 190, [](Canvas& canvas, const Frame& frame) {
        canvas.translate(118, 124);
        // The frame index counts from 0, not from the number in the name: the three frames get
        // `hurt` 0.6, 0.8 and 1, and phase 0, 0.2 and 0.4.
        drawDragon(canvas, 0.2f * static_cast<float>(frame.index),
                   0.6f + 0.2f * static_cast<float>(frame.index));
        dizzyStars(canvas, {-64, -44}, frame.phase() * TAU, 3);
    });
    catalog.addFrames("princess", 1, 9, 2, ".png", PRINCESS_W, PRINCESS_H,
                      [](Canvas& canvas, const Frame& frame) {
                          canvas.translate(PRINCESS_CENTRE.x, PRINCESS_CENTRE.y);
                          drawPrincessBoss(canvas, frame.progress(), 0);
                      });
    catalog.add("sword.png", 120, 40, drawFlyingSword);
    catalog.add("swordGas.png", 260, 70, drawSwordGas);
    // A single still, so the sword position, `hurt` and the turn of the stars are constants. It
    // shares size and centre with the princess frames, so she stays in place when one replaces the
    // other.
    catalog.add("princessDie1.png", PRINCESS_W, PRINCESS_H, [](Canvas& canvas) {
        canvas.translate(PRINCESS_CENTRE.x, PRINCESS_CENTRE.y);
        drawPrincessBoss(canvas, 0, 1);
        dizzyStars(canvas, {-4, -84}, 0.6f, 3);
    });
}

} // namespace art
