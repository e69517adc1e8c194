/*
 * Builds flames from three nested tongues, dark, orange and pale, painted from the largest to the
 * smallest over a soft glow. One helper computes the outline for all three, and differing phases
 * and seeds keep the layers from moving as one. `phase` enters only through sines of whole turns,
 * so a flicker closes on itself from whatever phase it starts. The fire ball is the same flame,
 * tilted, with a bright core on top.
 */
#include "tools/baker/art/Flame.h"

#include "tools/baker/art/Style.h"

#include <cmath>

namespace art {

namespace {

Path tongue(Vec2 base, float width, float height, float phase, int seed) {
    // Up the left side to a wavering tip and down the right, with smaller licks along both sides.
    std::vector<Vec2> pts;
    const int n = 7;
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / n;
        // Half the width at height t: about 0.15 of `width` at the foot, 0.35 near t 2/7 and
        // almost nothing at the top.
        const float bulge = std::sin(t * PI * 0.9f + 0.3f) * width / 2 * (1 - t * 0.75f);
        // The factor t holds the foot still and lets the licks grow upwards.
        const float lick = std::sin(phase * TAU + t * 7 + static_cast<float>(seed)) * width * 0.08f * t;
        pts.push_back({base.x - bulge + lick, base.y - height * t * 0.95f});
    }
    const float sway = std::sin(phase * TAU + static_cast<float>(seed) * 1.7f) * width * 0.25f;
    pts.push_back({base.x + sway, base.y - height});
    // Going back down from the top keeps the outline running round in one direction. The changed
    // terms in the lick stop the two sides from mirroring each other.
    for (int i = n; i >= 0; --i) {
        const float t = static_cast<float>(i) / n;
        const float bulge = std::sin(t * PI * 0.9f + 0.3f) * width / 2 * (1 - t * 0.75f);
        const float lick = std::sin(phase * TAU + t * 6 + static_cast<float>(seed) + 2) * width * 0.08f * t;
        pts.push_back({base.x + bulge + lick, base.y - height * t * 0.92f});
    }
    return Path::smoothClosed(pts);
}

} // namespace

void drawFlame(Canvas& canvas, Vec2 base, float width, float height, float phase, int seed) {
    // An oval glow that stays within the flame's own width.
    canvas.save();
    canvas.translate(base.x, base.y - height * 0.42f);
    // Squeezes a round glow into an oval: width 60 and height 120 give radius 72 and a scale of
    // about 0.52, so it reaches 37 to each side. `height` must not be 0.
    canvas.scale(width * 0.62f / (height * 0.6f), 1);
    glow(canvas, {0, 0}, height * 0.6f, Color::hex(0xff8a2a, 0.35f));
    canvas.restore();
    canvas.outlined(tongue(base, width, height, phase, seed),
                    Paint::linear(base, base - Vec2{0, height}, Color::hex(0xa8180e), Color::hex(0xd83a1a)),
                    2.2f, Color::hex(0x5a0e0a));
    // The inner tongues start slightly above the base, which leaves a dark rim below them too.
    canvas.fill(
        tongue(base - Vec2{0, height * 0.02f}, width * 0.72f, height * 0.78f, phase + 0.3f, seed + 5),
        Paint::linear(base, base - Vec2{0, height * 0.8f}, Color::hex(0xff9a1e), Color::hex(0xffc43a)));
    canvas.fill(
        tongue(base - Vec2{0, height * 0.03f}, width * 0.42f, height * 0.5f, phase + 0.6f, seed + 9),
        Paint::linear(base, base - Vec2{0, height * 0.5f}, Color::hex(0xfffbe0), Color::hex(0xffe66a)));
}

void drawFireBall(Canvas& canvas, Vec2 centre, float radius, float phase) {
    canvas.save();
    canvas.translate(centre.x, centre.y);
    // The flame's "up" is its tail: away from where it flies.
    canvas.rotate(degrees(45));
    // The base lies below the centre before the turn, so it ends up at the lower left, with the
    // tip at the upper right.
    drawFlame(canvas, {0, radius * 0.95f}, radius * 2.1f, radius * 2.6f, phase, 3);
    canvas.restore();
    canvas.fill(Path::circle(centre, radius * 0.55f),
                Paint::radial(centre, radius * 0.6f, Color::hex(0xffffff), Color::hex(0xfff0a0, 0)));
}

} // namespace art
