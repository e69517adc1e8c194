/*
 * Draws the cabrite by stacking shapes from back to front, so the order of the calls decides what
 * covers what. drawCabrite places the far wing, the far legs, the body, the near legs, the head
 * and the near wing, in that order, under one tilt. `flap` and `hurt` feed the joint angles, so a
 * pose depends on nothing but these two values. The head is a function of its own with its own
 * origin, so it can also be drawn without the body.
 */
#include "tools/baker/art/Bosses.h"
#include "tools/baker/art/Style.h"
#include "tools/baker/art/Wing.h"

#include <cmath>

namespace art {

namespace {

constexpr Color FUR = Color::hex(0x8a5fb0);
constexpr Color FUR_SHADE = Color::hex(0x563680);
constexpr Color BELLY = Color::hex(0xd8c2ea);
constexpr Color HORN = Color::hex(0xf2e2b8);
constexpr Color HORN_SHADE = Color::hex(0xb89a62);
constexpr Color MEMBRANE = Color::hex(0xe0506a);

// `side` is 1 or -1 and mirrors the curve to the right or left of the root. The curve's points
// serve twice: stroked in ink as a rim, then filled over it as a horn tapering from 9 to 3.
void horn(Canvas& canvas, Vec2 root, float side) {
    Path h = Path::smoothOpen({root, root + Vec2{8 * side, -14}, root + Vec2{22 * side, -14},
                               root + Vec2{26 * side, -2}, root + Vec2{18 * side, 4}});
    canvas.stroke(h.stroked(8.5f), 3.2f, INK);
    canvas.fill(Path::taper(h.contours().front().points, 9, 3),
                Paint::linear(root, root + Vec2{24 * side, 0}, HORN, HORN_SHADE));
}

void goatLeg(Canvas& canvas, Vec2 hip, float angle) {
    const Vec2 knee = hip + Vec2{std::sin(angle), std::cos(angle)} * 14.f;
    const Vec2 hoof = knee + Vec2{std::sin(angle + 1.2f), std::cos(angle + 1.2f)} * 12.f;
    inkedParts(canvas,
               {{Path::taper({hip, knee}, 11, 7), FUR_SHADE},
                {Path::taper({knee, hoof}, 7, 6), FUR_SHADE},
                {Path::ellipse(hoof, 4.5f, 3.5f), INK.shade(0.2f)}},
               1.8f);
}

} // namespace

void drawCabriteHead(Canvas& canvas, bool hurt) {
    // Long goat face looking down-left: horns, ears, a beard and glowing eyes.
    horn(canvas, {6, -16}, 1);
    inked(canvas, Path::smoothClosed({{10, -12}, {26, -18}, {20, -6}}), FUR_SHADE, 1.8f); // ear
    inked(canvas,
          Path::smoothClosed(
              {{12, -14}, {-4, -20}, {-16, -12}, {-24, 4}, {-20, 12}, {-8, 12}, {8, 6}, {14, -4}}),
          Paint::radial({-2, -10}, 28, FUR.shade(0.2f), FUR_SHADE), 1.8f);
    horn(canvas, {-2, -17}, -1);
    inked(canvas, Path::smoothClosed({{-14, 10}, {-10, 24}, {-4, 12}}), BELLY, 1.6f); // beard
    canvas.fill(Path::ellipse({-19, 7}, 6, 4.5f), BELLY.shade(-0.1f));
    canvas.fill(Path::ellipse({-22, 6}, 1.4f, 1), INK);
    for (int i = 0; i < 2; ++i) {
        const Vec2 e{-12.f + static_cast<float>(i) * 9, -6};
        if (hurt) {
            // Both strokes of the cross go into one path and are inked in one call.
            Path x;
            x.add(Path::polyline({e + Vec2{-3, -3}, e + Vec2{3, 3}}));
            x.add(Path::polyline({e + Vec2{3, -3}, e + Vec2{-3, 3}}));
            canvas.stroke(x, 1.8f, INK);
        } else {
            glow(canvas, e, 7, Color::hex(0xff3b3b, 0.6f));
            canvas.fill(Path::ellipse(e, 3.4f, 2.6f), Color::hex(0xffe04a));
            canvas.fill(Path::ellipse(e, 1, 2.4f), INK);
            // The brows slant towards each other: the left one drops from 4 to 2 above its eye
            // going right, the right one rises from 3 to 4, which gives the scowl.
            canvas.stroke(Path::polyline({e + Vec2{-4, -4.f + static_cast<float>(i)},
                                          e + Vec2{4, -2.f - static_cast<float>(i) * 2}}),
                          1.8f, INK);
        }
    }
}

void drawCabrite(Canvas& canvas, float flap, float hurt) {
    canvas.save();
    canvas.rotate(hurt * 0.5f);
    // `hurt` fades the beat out and pulls the wings to a fixed droop: at 0 the result is `flap`,
    // at 1 it is -0.8 whatever `flap` is, and at 0.5 with a `flap` of 1 it is 0.1.
    const float wingFlap = flap * (1 - hurt) - hurt * 0.8f;
    canvas.save();
    canvas.translate(22, -22);
    canvas.scale(0.9f);
    // The far wing is smaller and darker, and its 0.15 offset keeps it from moving as an exact
    // copy of the near one.
    drawBatWing(canvas, 78, wingFlap + 0.15f, MEMBRANE.shade(-0.25f), FUR_SHADE);
    canvas.restore();
    // Tail, legs, body and belly.
    inked(canvas, Path::smoothClosed({{38, -6}, {52, -16}, {56, -6}, {44, 2}}), FUR_SHADE, 1.8f);
    // The two far legs swing against each other, and each near leg below swings against the far
    // one beside it.
    goatLeg(canvas, {24, 16}, -0.9f + flap * 0.2f);
    goatLeg(canvas, {-16, 16}, -0.6f - flap * 0.2f);
    inked(canvas,
          Path::smoothClosed({{-30, -10}, {-10, -28}, {24, -26}, {44, -8}, {36, 18}, {4, 28}, {-24, 18}}),
          Paint::radial({0, -14}, 44, FUR.shade(0.15f), FUR_SHADE), 2);
    canvas.fill(Path::smoothClosed({{-18, 6}, {6, 0}, {28, 8}, {16, 20}, {-8, 22}}), BELLY.withAlpha(0.9f));
    for (int i = 0; i < 5; ++i) // tufts of fur along the back
        canvas.stroke(Path::polyline({{-14 + 10.f * static_cast<float>(i), -24},
                                      {-10 + 10.f * static_cast<float>(i), -30},
                                      {-6 + 10.f * static_cast<float>(i), -24}}),
                      1.4f, INK.withAlpha(0.5f));
    goatLeg(canvas, {16, 20}, -0.7f - flap * 0.25f);
    goatLeg(canvas, {-22, 18}, -0.4f + flap * 0.25f);
    canvas.save();
    canvas.translate(-36, -20);
    canvas.rotate(-0.1f * flap + hurt * 0.4f);
    drawCabriteHead(canvas, hurt > 0.3f);
    canvas.restore();
    canvas.save();
    canvas.translate(6, -24);
    drawBatWing(canvas, 80, wingFlap, MEMBRANE, FUR_SHADE);
    canvas.restore();
    canvas.restore();
}

} // namespace art
