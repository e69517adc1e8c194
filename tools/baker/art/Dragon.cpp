/*
 * Paints the dragon facing left, from the far wing through tail, body and head to the near wing,
 * which must come last to lie over the back. The head is a separate function with its own origin,
 * which the body places at the end of the neck and turns. `phase` drives the flap, bob, tail and
 * jaw through sines and cosines, so the animation loops. `hurt` tilts the body and weakens the
 * flap by degrees, but switches the face over at a threshold.
 */
#include "tools/baker/art/Bosses.h"
#include "tools/baker/art/Style.h"
#include "tools/baker/art/Wing.h"

#include <cmath>

namespace art {

namespace {

constexpr Color SCALES = Color::hex(0xe2463a);
constexpr Color SCALES_SHADE = Color::hex(0x9a1f2e);
constexpr Color BELLY = Color::hex(0xffd36a);
constexpr Color MEMBRANE = Color::hex(0xff9a3a);
constexpr Color HORN = Color::hex(0xfff1c8);

} // namespace

void drawDragonHead(Canvas& canvas, bool hurt, float jaw) {
    // Snout to the left; horns sweep back to the right.
    for (int i = 0; i < 2; ++i) {
        // The second horn sits 5 lower and is painted over the first, so it reads as the nearer
        // one.
        const float y = -12 + static_cast<float>(i) * 5;
        inked(canvas, Path::smoothClosed({{6, y}, {24, y - 10}, {36, y - 12}, {22, y - 2}, {10, y + 4}}),
              Paint::linear({6, 0}, {36, 0}, HORN, HORN.shade(-0.3f)), 1.6f);
    }
    // Lower jaw, opening with `jaw`.
    canvas.save();
    // The jaw turns around its hinge at (4, 6). A negative angle lowers the snout end: with jaw 1
    // the tip, 30 to the left, drops about 14.
    canvas.translate(4, 6);
    canvas.rotate(-0.5f * jaw);
    // The dark mouth lies in the jaw's turned frame and under it. Below this opening it is left
    // out, and at jaw 1 it is 6 high either side of its middle.
    if (jaw > 0.2f)
        canvas.fill(Path::ellipse({-16, -2}, 14, 5 * jaw + 1), Color::hex(0x7a0f22));
    inked(canvas, Path::smoothClosed({{4, -2}, {-30, 0}, {-32, 5}, {-10, 8}, {6, 6}}),
          Paint::linear({0, -2}, {0, 8}, BELLY, BELLY.shade(-0.2f)), 1.6f);
    canvas.restore();
    // The skull follows the jaw so that it hides the hinge.
    inked(
        canvas,
        Path::smoothClosed({{14, -8}, {2, -16}, {-16, -14}, {-34, -6}, {-38, 2}, {-30, 7}, {-8, 6}, {12, 8}}),
        Paint::linear({0, -16}, {0, 8}, SCALES.shade(0.15f), SCALES_SHADE), 1.8f);
    canvas.fill(Path::polygon({{-30, 6}, {-27, 10}, {-24, 6}, {-20, 10}, {-17, 6}}), Color::hex(0xffffff));
    canvas.fill(Path::ellipse({-33, -3}, 2, 1.3f), INK);
    const Vec2 eye{-10, -8};
    if (hurt) {
        Path x;
        x.add(Path::polyline({eye + Vec2{-3, -3}, eye + Vec2{3, 3}}));
        x.add(Path::polyline({eye + Vec2{3, -3}, eye + Vec2{-3, 3}}));
        canvas.stroke(x, 1.8f, INK);
    } else {
        canvas.fill(Path::ellipse(eye, 4, 3), Color::hex(0xfff27a));
        canvas.fill(Path::ellipse(eye + Vec2{-0.5f, 0}, 1.2f, 2.8f), INK);
        canvas.stroke(Path::polyline({eye + Vec2{-6, -3}, eye + Vec2{5, -6}}), 2, INK);
    }
}

void drawDragon(Canvas& canvas, float phase, float hurt) {
    const float t = phase * TAU;
    // At hurt 1 the wings keep only 30% of their beat.
    const float flap = std::sin(t) * (1 - hurt * 0.7f);
    const float bob = std::cos(t) * 4;
    canvas.save();
    canvas.translate(0, bob);
    // A clockwise turn lifts the left side, so a hurt dragon rears its head up and back.
    canvas.rotate(hurt * 0.25f);
    // Far wing.
    canvas.save();
    canvas.translate(18, -18);
    drawBatWing(canvas, 84, flap + 0.2f, MEMBRANE.shade(-0.3f), SCALES_SHADE.shade(-0.2f));
    canvas.restore();
    // Tail curling back, with a spade at its end.
    std::vector<Vec2> tail;
    for (int i = 0; i <= 8; ++i) {
        const float s = static_cast<float>(i) / 8;
        // The wave's height grows with s, from 0 at the root to 8 at the tip, so the tail stays
        // joined to the body while its end swings. The s * 4 term bends it along its length.
        tail.push_back({30 + 60 * s, 14 + 10 * s + std::sin(t + s * 4) * 8 * s});
    }
    inked(canvas, Path::taper(tail, 22, 6), Paint::linear({30, 0}, {90, 0}, SCALES, SCALES_SHADE), 1.8f);
    // Taken from the finished curve, so the spade rides on the moving tip.
    const Vec2 tip = tail.back();
    inked(canvas,
          Path::polygon({tip + Vec2{-2, -4}, tip + Vec2{12, -10}, tip + Vec2{8, 2}, tip + Vec2{14, 10},
                         tip + Vec2{-2, 4}}),
          BELLY, 1.6f);
    // Hind leg, body with belly plates, fore leg.
    inked(canvas, Path::taper({{20, 14}, {24, 30}, {16, 38}}, 14, 8), SCALES_SHADE, 1.8f);
    inked(canvas,
          Path::smoothClosed(
              {{-34, -12}, {-12, -24}, {20, -22}, {40, -6}, {36, 16}, {10, 26}, {-20, 20}, {-36, 6}}),
          Paint::radial({0, -14}, 46, SCALES.shade(0.2f), SCALES_SHADE), 2);
    for (int i = 0; i < 5; ++i) {
        const float x = -22 + 11 * static_cast<float>(i);
        // The plates follow the curve of the belly: their centres lie at y 11, 12.5, 14, 12.5 and
        // 11.
        inked(canvas, Path::ellipse({x, 14 - std::fabs(static_cast<float>(i) - 2) * 1.5f}, 6, 5), BELLY,
              1.1f);
    }
    for (int i = 0; i < 5; ++i) { // spines
        const float x = -16 + 12 * static_cast<float>(i);
        inked(canvas, Path::polygon({{x - 4, -20}, {x + 2, -30}, {x + 4, -20}}), BELLY, 1.2f);
    }
    inked(canvas, Path::taper({{-22, 10}, {-28, 26}, {-36, 30}}, 12, 7), SCALES, 1.8f);
    // Neck and head reaching forward and down.
    inked(canvas, Path::taper({{-24, -6}, {-42, -18}, {-56, -14}}, 24, 18),
          Paint::linear({-20, 0}, {-56, 0}, SCALES_SHADE, SCALES), 1.8f);
    canvas.save();
    canvas.translate(-62, -14);
    // The head's own tilt adds to the body's, 0.5 on top of 0.25 at hurt 1.
    canvas.rotate(0.12f * std::sin(t + 1) + hurt * 0.5f);
    // Above 0.3 the eye becomes a cross and the jaw stays at 0.8; at exactly 0.3 the calm face
    // still shows and the jaw opens and closes between 0 and 1.
    drawDragonHead(canvas, hurt > 0.3f, hurt > 0.3f ? 0.8f : 0.5f + 0.5f * std::sin(t));
    canvas.restore();
    // Near wing over the back.
    canvas.save();
    canvas.translate(0, -20);
    drawBatWing(canvas, 86, flap, MEMBRANE, SCALES_SHADE);
    canvas.restore();
    canvas.restore();
}

} // namespace art
