/*
 * Draws a deer and a beetle, both facing left, as shapes stacked from back to front, so the order
 * of the calls decides what hides what. The moving parts follow sines of `phase` times TAU, so
 * phase 1 gives the same pose as phase 0 and the frames loop. The deer looks up one palette for
 * its coat and hands it to the leg and antler helpers, while the palette's moonlit flag switches
 * on extra pale shapes. Canvas states nest, the head's inside the whole body's, so saves and
 * restores must stay paired.
 */
#include "tools/baker/art/Creatures.h"

#include "tools/baker/art/Style.h"

#include <cmath>

namespace art {

namespace {

struct DeerColours {
    Color body, shade, belly, antler, antlerShade, eye, hoof;
    Color sock, farSock; // the lower legs, near and far
    bool moonlit;        // a pale rim of light along the back and a glow on the antlers
};

// The colours fill DeerColours by position, so a field added or moved there must be added or moved
// in both lists.
DeerColours deerColours(DeerCoat coat) {
    // A dark coat under the moon: its pale belly, socks, mane and glowing antlers carry it against the
    // night forest.
    if (coat == DeerCoat::DUSK)
        return {Color::hex(0x4b3a70), Color::hex(0x2e2150),
                Color::hex(0xe4dcff), Color::hex(0xf6f0ff),
                Color::hex(0xc8b4ff), Color::hex(0xffd84a),
                Color::hex(0x1c1430), Color::hex(0xe4dcff),
                Color::hex(0xb8a8e8), true};
    // The day coat is the fall-through for a coat that is not DUSK. Its socks repeat the body and
    // shade colours, so the lower legs show no separate marking.
    return {Color::hex(0xd08a4e), Color::hex(0xa05e2e),
            Color::hex(0xf8e2c0), Color::hex(0xf4e6c8),
            Color::hex(0xbfa27a), Color::hex(0x2a1b33),
            Color::hex(0x5a3420), Color::hex(0xd08a4e),
            Color::hex(0xa05e2e), false};
}

// One leg from the hip to the hoof, swung by `swing` radians (positive forwards, to the left).
void deerLeg(Canvas& canvas, Vec2 hip, float swing, float bend, float length, Color fill, Color sock,
             Color hoof) {
    // Each half of the leg is half of `length`. With y downwards, swing 0 points straight down and
    // the minus on the sine sends a positive swing to the left.
    const Vec2 knee = hip + Vec2{-std::sin(swing), std::cos(swing)} * (length * 0.5f);
    // A positive bend turns the shin back to the right: with swing 0, bend 0.3 and length 40 the
    // foot lands about 5.9 right of the hip.
    const float lower = swing - bend;
    const Vec2 foot = knee + Vec2{-std::sin(lower), std::cos(lower)} * (length * 0.5f);
    inkedParts(canvas, {{Path::taper({hip, knee}, 8, 5), fill},
                        {Path::taper({knee, foot}, 5, 4), sock},
                        {Path::ellipse(foot + Vec2{-0.5f, -1}, 3.2f, 2.6f), hoof}});
}

// `side` is 1 or -1 and multiplies the x offsets only, which mirrors the antler without touching
// its height.
void antler(Canvas& canvas, Vec2 base, float side, const DeerColours& c) {
    Path a;
    // The beam and its two tines share one path, so the whole ink stroke goes down before any
    // colour and no ink line cuts across a fork.
    a.add(Path::smoothOpen(
        {base, base + Vec2{2 * side, -9}, base + Vec2{-1 * side, -18}, base + Vec2{3 * side, -26}}));
    a.add(Path::smoothOpen(
        {base + Vec2{1 * side, -9}, base + Vec2{8 * side, -15}, base + Vec2{10 * side, -21}}));
    a.add(Path::smoothOpen({base + Vec2{0, -17}, base + Vec2{-6 * side, -22}}));
    // The 5.6 wide ink under the 2.6 wide colour leaves a rim of 1.5 on either side.
    canvas.stroke(a, 5.6f, INK);
    canvas.stroke(a, 2.6f, Paint::linear(base, base + Vec2{0, -26}, c.antlerShade, c.antler));
}

} // namespace

void drawDeer(Canvas& canvas, float phase, DeerCoat coat) {
    const DeerColours c = deerColours(coat);
    const float t = phase * TAU;
    // The absolute sine gives two rises per stride, and the minus sign makes them go up, by 1.5 at
    // most.
    const float bob = -1.5f * std::fabs(std::sin(t));
    canvas.save();
    canvas.translate(0, bob);
    // Far legs, darker, half a stride behind.
    deerLeg(canvas, {-15, -40}, 0.45f * std::sin(t + PI), 0.3f + 0.4f * std::max(0.f, std::sin(t)), 40,
            c.shade, c.farSock, c.hoof);
    // Legs move in diagonal pairs: this far hind leg shares its swing with the near front one. The
    // hind bend falls from 0.2 to -0.3 as the leg trails, so the joint folds the opposite way from
    // a front leg's, which grows from 0.3 to 0.7.
    deerLeg(canvas, {17, -40}, 0.45f * std::sin(t), 0.2f - 0.5f * std::max(0.f, std::sin(t + PI)), 40,
            c.shade, c.farSock, c.hoof);
    // Tail, body, belly, spots.
    inked(canvas, Path::smoothClosed({{25, -52}, {33, -58}, {32, -50}}), c.belly);
    Path body = Path::smoothClosed(
        {{-24, -54}, {-8, -60}, {14, -60}, {28, -54}, {28, -44}, {14, -37}, {-10, -37}, {-24, -43}});
    inked(canvas, body, Paint::linear({0, -60}, {0, -37}, c.body, c.shade));
    if (c.moonlit) {
        canvas.fill(Path::smoothClosed({{-22, -44}, {-8, -47}, {12, -47}, {26, -45}, {14, -38}, {-10, -38}}),
                    c.belly);
        canvas.stroke(Path::smoothOpen({{-20, -55}, {-8, -58}, {14, -58}, {26, -53}}), 4, c.belly);
    } else {
        canvas.fill(Path::ellipse({0, -41}, 18, 4), c.belly.withAlpha(0.9f));
    }
    // Five spots run from x -8 to 22, and the i % 2 term drops every second one by 4 so they
    // zigzag.
    for (int i = 0; i < 5; ++i)
        canvas.fill(
            Path::circle({-8 + static_cast<float>(i) * 7.5f, -53 + (i % 2) * 4.f}, c.moonlit ? 2.6f : 1.7f),
            c.belly.withAlpha(0.85f));
    // Near legs.
    deerLeg(canvas, {-17, -42}, 0.45f * std::sin(t), 0.3f + 0.4f * std::max(0.f, std::sin(t + PI)), 42,
            c.body, c.sock, c.hoof);
    // The near hips sit 2 higher than the far ones and the legs are 2 longer, so a straight leg of
    // either pair ends at y 0, the ground.
    deerLeg(canvas, {15, -42}, 0.45f * std::sin(t + PI), 0.2f - 0.5f * std::max(0.f, std::sin(t)), 42, c.body,
            c.sock, c.hoof);
    // Neck and head, nodding with the stride.
    canvas.save();
    // The origin moves to the base of the neck, so the neck, antlers, head and face nod together
    // around that point, twice per stride. Their coordinates below are relative to it.
    canvas.translate(-20, -54);
    canvas.rotate(0.06f * std::sin(t * 2));
    inked(canvas, Path::smoothClosed({{-2, 4}, {8, -2}, {-4, -18}, {-14, -16}}),
          Paint::linear({0, 4}, {-10, -18}, c.shade, c.body));
    if (c.moonlit) // a pale throat
        canvas.fill(Path::smoothClosed({{-1, 3}, {-6, -4}, {-12, -15}, {-7, -12}, {0, -2}}), c.belly);
    // Both antlers come before the head, whose shape then covers their roots.
    antler(canvas, {-9, -24}, 1, c);
    antler(canvas, {-15, -24}, -1, c);
    inked(canvas, Path::smoothClosed({{-2, -16}, {-6, -26}, {-16, -27}, {-28, -20}, {-26, -15}, {-12, -13}}),
          Paint::linear({0, -27}, {0, -13}, c.body, c.shade));
    inked(canvas, Path::ellipse({-4, -26}, 3.6f, 5.5f), c.body); // ear
    canvas.fill(Path::ellipse({-4, -26}, 1.6f, 3.5f), c.belly);
    if (c.moonlit) // a pale muzzle
        canvas.fill(Path::smoothClosed({{-17, -16}, {-22, -22}, {-28, -20}, {-26, -15}}), c.belly);
    canvas.fill(Path::circle({-27, -18}, 2.1f), INK); // nose
    canvas.fill(Path::ellipse({-14, -21}, 2.1f, 2.6f), c.eye);
    if (coat == DeerCoat::DUSK)
        glow(canvas, {-14, -21}, 6, c.eye.withAlpha(0.6f));
    else
        canvas.fill(Path::circle({-14.6f, -22}, 0.8f), Color::hex(0xffffff));
    canvas.restore();
    canvas.restore();
}

void drawBeetle(Canvas& canvas, float phase) {
    const float flap = std::sin(phase * TAU);
    const Color shell = Color::hex(0x40d4a4), shellShade = Color::hex(0x1c8068),
                wing = Color::hex(0xd8f4ff, 0.55f);
    // Far wing behind, legs dangling, the shell, the head and horn, the near wing over it.
    auto wingPath = [&](float angle, float scale) {
        // Draws one wing at once, despite the name, hinged at (6, -10) on the back. The scale
        // comes after the rotation, so it stretches the wing along its own length and not across
        // the screen.
        canvas.save();
        canvas.translate(6, -10);
        canvas.rotate(angle);
        canvas.scale(scale, 1);
        Path w = Path::smoothClosed({{0, 0}, {10, -14}, {22, -26}, {28, -22}, {20, -6}});
        canvas.outlined(w, Paint::linear({0, 0}, {26, -24}, wing, Color::hex(0x9fd6ff, 0.45f)), 1.1f,
                        INK.withAlpha(0.8f));
        canvas.stroke(Path::smoothOpen({{2, -2}, {14, -14}, {24, -22}}), 0.8f, INK.withAlpha(0.35f));
        canvas.restore();
    };
    // The far wing turns between -1.1 and 0.1 radians and the near one, drawn last, between -0.95
    // and 0.55, so the two never quite overlap in step. Negative angles raise them.
    wingPath(-0.5f + 0.6f * flap, 1.0f);
    for (int i = 0; i < 3; ++i) {
        // Adding i radians puts each leg a little ahead of the one before it, so they dangle
        // loosely.
        const float x = -8 + static_cast<float>(i) * 8,
                    swing = 0.3f * std::sin(phase * TAU + static_cast<float>(i));
        // Ink first, then a thinner stroke of the same line. The tops at y 8 go under the shell
        // drawn next.
        canvas.stroke(Path::polyline({{x, 8}, {x - 3 + 4 * swing, 15}, {x - 5 + 5 * swing, 19}}), 4.2f, INK);
        canvas.stroke(Path::polyline({{x, 8}, {x - 3 + 4 * swing, 15}, {x - 5 + 5 * swing, 19}}), 1.6f,
                      shellShade);
    }
    inked(canvas,
          Path::smoothClosed({{-14, -4}, {-2, -14}, {16, -13}, {25, -2}, {20, 10}, {2, 13}, {-12, 8}}),
          Paint::radial({4, -8}, 26, shell.shade(0.35f), shellShade));
    canvas.stroke(Path::smoothOpen({{-2, -13}, {4, 0}, {2, 12}}), 1.2f, INK.withAlpha(0.7f));
    canvas.fill(Path::ellipse({9, -8}, 6, 2.5f), Color::hex(0xffffff, 0.45f));
    // Head with its curved horn, and a cross little eye.
    inked(canvas, Path::smoothClosed({{-12, -6}, {-22, -8}, {-26, 0}, {-20, 7}, {-11, 6}}),
          Color::hex(0x1f5f50));
    inked(canvas, Path::smoothClosed({{-20, -6}, {-27, -14}, {-32, -22}, {-28, -12}, {-24, -4}}),
          Color::hex(0xffe27a), 1.2f);
    canvas.fill(Path::circle({-19, -1}, 3), Color::hex(0xffffff));
    canvas.fill(Path::circle({-20, -0.6f}, 1.6f), INK);
    canvas.stroke(Path::polyline({{-23, -5}, {-16, -3.5f}}), 1.2f, INK);
    wingPath(-0.2f + 0.75f * flap, 1.1f);
}

} // namespace art
