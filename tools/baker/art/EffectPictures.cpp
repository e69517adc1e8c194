// One-shot effects: explosions, the coin burst, the jump puffs, the light circles, and the call book's
// eagle.
#include "tools/baker/art/Pictures.h"
#include "tools/baker/art/Style.h"
#include "tools/baker/art/Wing.h"

#include <cmath>

namespace art {

namespace {

void drawBomb(Canvas& canvas, const Frame& frame) {
    // A flash, a growing ball of fire with smoke puffs around it, fading out at the end.
    const float p = frame.progress();
    const Vec2 c{60, 60};
    // The square root makes the blast leap out and then slow: a quarter of the way through, the
    // size is already 34, half of its growth from 14 to 54.
    const float size = 14 + 40 * std::sqrt(p);
    // The last frame keeps a faint wisp: the finished effect stays on the boss until it goes.
    const float fade = p < 0.6f ? 1 : 1 - 0.9f * (p - 0.6f) / 0.4f;
    // Everything goes into one layer, so the fade applies to the finished explosion as a whole and
    // not to each overlapping shape.
    canvas.beginLayer();
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * TAU / 8 + 0.3f;
        // The puffs sit at three quarters of the fireball's size and are drawn first, so only
        // their outer parts show around it.
        const Vec2 at = polar(c, size * 0.75f, a);
        inked(canvas, Path::circle(at, size * (0.3f + 0.12f * scatter(i, 1))),
              Color::hex(0x6b5a78).mix(Color::hex(0xb9a8c8), p), 1.6f);
    }
    canvas.outlined(Path::star(c, size, size * 0.7f, 10, p),
                    Paint::radial(c, size, Color::hex(0xfff6c0), Color::hex(0xff5a1e)), 1.8f,
                    Color::hex(0x7a1410));
    canvas.fill(Path::circle(c, size * 0.5f),
                Paint::radial(c, size * 0.5f, Color::hex(0xffffff), Color::hex(0xffe060, 0)));
    if (frame.index == 0)
        sparkle(canvas, c, 30, Color::hex(0xffffff));
    for (int i = 0; i < 6; ++i) {
        // The sparks keep just outside the ball, turn 2 radians over the animation and shrink from
        // radius 3 to 0.5.
        const Vec2 spark = polar(c, size * 1.05f + 6, static_cast<float>(i) * TAU / 6 + p * 2);
        canvas.fill(Path::circle(spark, 2.5f * (1 - p) + 0.5f), Color::hex(0xffd23a));
    }
    canvas.endLayer(fade);
}

void drawCoin(Canvas& canvas, Vec2 c, float r, float turn) {
    // A gold coin seen edge-on as it spins: its width follows the cosine of the turn.
    const float w = std::max(0.12f, std::fabs(std::cos(turn)));
    canvas.save();
    canvas.translate(c.x, c.y);
    canvas.scale(w, 1);
    // Dividing by w undoes the horizontal squeeze on the outline: at w 0.5 the line is 2.8 wide
    // here and 1.4 on the coin's left and right edges.
    inked(canvas, Path::circle({0, 0}, r),
          Paint::linear({-r, -r}, {r, r}, Color::hex(0xfff08a), Color::hex(0xe89a12)), 1.4f / w);
    canvas.stroke(Path::circle({0, 0}, r * 0.68f), 1.3f, Color::hex(0xc97a0a));
    canvas.fill(Path::star({0, 0}, r * 0.45f, r * 0.2f, 5, -PI / 2), Color::hex(0xfff6c0));
    canvas.restore();
}

void drawCoinBurst(Canvas& canvas, const Frame& frame) {
    // A coin springs up spinning while a ring of glitter bursts and fades.
    const float p = frame.progress();
    // The 0.8 stops the sine before it returns to 0: the coin climbs from y 52 to 22 at p 0.625
    // and has sunk only to about 34 at the end.
    const Vec2 c{40, 52 - 30 * std::sin(p * PI * 0.8f)};
    // Full strength until 0.7, then down to 0.15, so the last frame is faint but not empty.
    const float fade = p < 0.7f ? 1 : 1 - 0.85f * (p - 0.7f) / 0.3f;
    canvas.beginLayer();
    for (int i = 0; i < 8; ++i) {
        // The glitter spreads from a fixed centre and does not follow the coin upwards.
        const Vec2 s = polar({40, 50}, 8 + 30 * p, static_cast<float>(i) * TAU / 8);
        sparkle(canvas, s, 5 * (1 - p) + 2, Color::hex(0xfff2a0));
    }
    // Two whole turns, so the coin is face-on in both the first and the last frame.
    drawCoin(canvas, c, 12, p * TAU * 2);
    canvas.endLayer(fade);
}

void drawPuff(Canvas& canvas, const Frame& frame, bool ring) {
    // Air pushed out under her feet, 37 below the frame's centre like hers.
    const float p = frame.progress();
    // The 50 is half the frame's height of 100, so a change of that height in the catalog must be
    // made here too.
    const Vec2 feet{45, 50 + 37};
    canvas.beginLayer();
    for (int i = 0; i < 5; ++i) {
        const float x = (static_cast<float>(i) - 2) * (8 + 4 * p);
        // The middle puff is the largest: at p 0 the radii run 8, 11, 14, 11, 8, and each grows by
        // 4.
        const float r = 8 + 3 * (2 - std::fabs(static_cast<float>(i) - 2)) + 4 * p;
        inked(canvas, Path::circle(feet + Vec2{x, -r * 0.4f}, r),
              Paint::radial(feet + Vec2{x - 2, -r}, r * 1.6f, Color::hex(0xffffff), Color::hex(0xcfe6f5)),
              1.3f);
    }
    // The ring is drawn inside the layer, so it fades with the puffs.
    if (ring)
        canvas.stroke(Path::ellipse(feet + Vec2{0, -4}, 30 + 10 * p, 7 + 3 * p), 2.5f,
                      Color::hex(0xffffff, 0.9f));
    canvas.endLayer(1 - 0.45f * p);
}

void drawLightCircle(Canvas& canvas) {
    // A magic circle of light: rings, runes of dots and a star at its heart.
    const Vec2 c{100, 100};
    glow(canvas, c, 100, Color::hex(0xfff2b0, 0.6f));
    canvas.stroke(Path::circle(c, 86), 4, Color::hex(0xffffff, 0.9f));
    canvas.stroke(Path::circle(c, 74), 2, Color::hex(0xffe27a, 0.9f));
    // Radius 80 lies midway between the two rings at 74 and 86.
    for (int i = 0; i < 24; ++i)
        canvas.fill(Path::circle(polar(c, 80, static_cast<float>(i) * TAU / 24), 2.2f), Color::hex(0xffffff));
    canvas.stroke(Path::star(c, 72, 30, 6, -PI / 2), 2.5f, Color::hex(0xffffff, 0.85f));
    canvas.stroke(Path::circle(c, 30), 2, Color::hex(0xffe27a));
}

void drawPrincessLightCircle(Canvas& canvas) {
    const Vec2 c{80, 80};
    // The gradient's stops are fractions of 78, so the white peak falls at about 62, near the
    // middle of the band from 52 to 76, and both edges are dimmer. The sweep ends 0.001 short of a
    // full turn so that its start and end angles stay distinct.
    canvas.fill(Path::arcBand(c, 52, 76, 0, TAU - 0.001f), Paint::radial(c, 78,
                                                                         {{0.6f, Color::hex(0xffd0ec, 0)},
                                                                          {0.8f, Color::hex(0xffffff, 0.95f)},
                                                                          {1, Color::hex(0xff9ad2, 0)}}));
    for (int i = 0; i < 8; ++i)
        sparkle(canvas, polar(c, 64, static_cast<float>(i) * TAU / 8), 7, Color::hex(0xffffff));
}

void drawEagle(Canvas& canvas) {
    // The call book's eagle flying right, wings spread wide.
    const Vec2 c{95, 100};
    const Color brown = Color::hex(0x8a5a32), gold = Color::hex(0xf2c94a);
    canvas.save();
    canvas.translate(c.x - 8, c.y - 6);
    // The far wing is mirrored so that it opens the other way from the near one. The restore below
    // must come before the body, whose points are in frame coordinates.
    canvas.scale(-1, 1);
    drawFeatherWing(canvas, 76, 0.5f, brown.shade(-0.25f), INK.shade(0.2f));
    canvas.restore();
    inked(canvas,
          Path::polygon({{c.x - 30, c.y + 2},
                         {c.x - 62, c.y - 6},
                         {c.x - 66, c.y + 10},
                         {c.x - 60, c.y + 18},
                         {c.x - 30, c.y + 12}}),
          brown.shade(-0.1f));
    // The body covers the root of the tail and of the far wing, and the head in turn covers the
    // front of the body.
    inked(canvas,
          Path::smoothClosed({{c.x - 36, c.y + 4},
                              {c.x - 6, c.y - 10},
                              {c.x + 30, c.y - 8},
                              {c.x + 40, c.y + 4},
                              {c.x + 10, c.y + 16},
                              {c.x - 30, c.y + 14}}),
          Paint::linear({0, c.y - 10}, {0, c.y + 16}, brown.shade(0.15f), brown.shade(-0.2f)), 2);
    inked(canvas,
          Path::smoothClosed({{c.x + 26, c.y - 6},
                              {c.x + 40, c.y - 16},
                              {c.x + 56, c.y - 12},
                              {c.x + 58, c.y - 2},
                              {c.x + 40, c.y + 4}}),
          Color::hex(0xffffff), 1.8f);
    inked(
        canvas,
        Path::smoothClosed({{c.x + 54, c.y - 12}, {c.x + 68, c.y - 8}, {c.x + 66, c.y}, {c.x + 56, c.y - 2}}),
        gold, 1.6f);
    canvas.fill(Path::circle({c.x + 50, c.y - 9}, 2.4f), INK);
    canvas.stroke(Path::polyline({{c.x + 44, c.y - 13}, {c.x + 54, c.y - 14}}), 1.8f, INK);
    inked(canvas, Path::taper({{c.x + 6, c.y + 14}, {c.x + 2, c.y + 26}}, 5, 4), gold, 1.4f);
    // The near wing comes last so that it lies over the body.
    canvas.save();
    canvas.translate(c.x + 4, c.y - 8);
    drawFeatherWing(canvas, 88, 0.2f, brown, INK.shade(0.25f));
    canvas.restore();
}

} // namespace

void addEffectPictures(Catalog& catalog) {
    catalog.addFrames("bomb", 1, 9, 1, ".png", 120, 120, drawBomb);
    catalog.addFrames("collectcoin", 1, 11, 2, ".png", 80, 80, drawCoinBurst);
    // The two jumps share one drawing, and the lambdas settle whether it has the ring. With two
    // frames, progress is only ever 0 or 1.
    catalog.addFrames("jumponeair", 1, 2, 1, ".png", 90, 100,
                      [](Canvas& canvas, const Frame& frame) { drawPuff(canvas, frame, false); });
    catalog.addFrames("jumptwoair", 1, 2, 1, ".png", 90, 100,
                      [](Canvas& canvas, const Frame& frame) { drawPuff(canvas, frame, true); });
    catalog.add("lightCircle.png", 200, 200, drawLightCircle);
    catalog.add("princessLisghtCircle.png", 160, 160, drawPrincessLightCircle);
    catalog.add("callBookEagle.png", 200, 170, drawEagle);
}

} // namespace art
