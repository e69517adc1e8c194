// The ordinary monsters: beetles, deer, the dart-shooting flower and its dart, the light ball and the
// shell's shield bubble.
#include "tools/baker/art/Creatures.h"
#include "tools/baker/art/Pictures.h"
#include "tools/baker/art/Style.h"

#include <cmath>

namespace art {

namespace {

// Deer stand on the walking surface, 35 below the centre of their frame.
constexpr int DEER_W = 110;
constexpr int DEER_H = 130;
// Comes to 100, measured from the top of the frame.
constexpr float STAND = DEER_H / 2.f + 35;

void drawDeerFrame(Canvas& canvas, const Frame& frame, DeerCoat coat) {
    // Moving before scaling keeps the offset in frame pixels; the other way round the standing
    // height would shrink to 85.
    canvas.translate(DEER_W / 2.f + 2, STAND);
    canvas.scale(0.85f);
    drawDeer(canvas, frame.phase(), coat);
}

void drawPetals(Canvas& canvas, Vec2 centre, float open, float sway, Color petal, Color shade) {
    // Petals fan out from folded (open 0) to wide (open 1).
    const int count = 7;
    for (int i = 0; i < count; ++i) {
        // The fan is centred on straight up and widens with `open`: at 1 the outer petals lean
        // 2.55 radians to either side, at 0.75 about 2.03.
        const float spread = (static_cast<float>(i) / (count - 1) - 0.5f) * (0.9f + 4.2f * open);
        const float angle = -PI / 2 + spread + sway;
        // Each petal is drawn along the x axis and turned into place, so the state has to be
        // restored or the turns would add up.
        canvas.save();
        canvas.translate(centre.x, centre.y);
        canvas.rotate(angle);
        const float len = 24 + 4 * open;
        inked(canvas, Path::smoothClosed({{4, -6}, {len * 0.6f, -9}, {len, 0}, {len * 0.6f, 9}, {4, 6}}),
              Paint::linear({4, 0}, {len, 0}, petal.shade(0.25f), shade));
        canvas.restore();
    }
}

void drawFlower(Canvas& canvas, const Frame& frame) {
    // 1-2 closed and swaying, 3 flung open to shoot, 4-5 open and swaying.
    const int n = frame.index + 1;
    // The value also picks the branch below: 0.1 gives the bud, while 1 and 0.75 give the open
    // flower.
    const float open = n <= 2 ? 0.1f : (n == 3 ? 1.0f : 0.75f);
    // Odd and even frames lean to opposite sides by 0.12 radians.
    const float sway = (n % 2 ? 1.f : -1.f) * 0.12f;
    const Vec2 centre{45, 42};
    const Color petal = Color::hex(0xf08aff), shade = Color::hex(0xc062ee);
    // Leaf wings beat below the head.
    for (int side = -1; side <= 1; side += 2) {
        canvas.save();
        canvas.translate(centre.x, centre.y + 16);
        // Side -1 mirrors the wing, which also reverses how its rotation looks. The beat is
        // therefore the same for both and moves them symmetrically, while the sway is multiplied
        // by `side` so that both wings tilt the same way.
        canvas.scale(static_cast<float>(side), 1);
        canvas.rotate(0.25f * sway * static_cast<float>(side) + (n % 2 ? 0.2f : -0.15f));
        inked(canvas, Path::smoothClosed({{0, 0}, {14, -8}, {30, -6}, {22, 6}, {8, 6}}),
              Paint::linear({0, 0}, {30, 0}, Color::hex(0x86ec62), Color::hex(0x3fa040)));
        canvas.stroke(Path::polyline({{2, 0}, {24, -3}}), 1, Color::hex(0x1e5e24));
        canvas.restore();
    }
    inked(
        canvas,
        Path::taper({{centre.x, centre.y + 10}, {centre.x - 2, centre.y + 32}, {centre.x + 3, centre.y + 42}},
                    5, 3),
        Color::hex(0x3fa03a));
    if (open > 0.5f) {
        // The petals go first so that the disc of radius 13 covers their inner ends, which start 4
        // from the centre.
        drawPetals(canvas, centre, open, sway, petal, shade);
        inked(canvas, Path::circle(centre, 13),
              Paint::radial(centre + Vec2{-3, -3}, 15, Color::hex(0xfff07a), Color::hex(0xf2a81e)));
        // Angry eyes and, when shooting, a wide mouth full of teeth.
        for (int side = -1; side <= 1; side += 2) {
            // Shifting both eyes 2 to the left, like the mouth, turns the face to the left.
            const Vec2 e = centre + Vec2{static_cast<float>(side) * 5 - 2, -4};
            canvas.fill(Path::ellipse(e, 2.3f, 2.8f), INK);
            // The term with `side` lowers the inner end of either brow to -2.5 and lifts the outer
            // one to -5.5, which makes the frown.
            canvas.stroke(Path::polyline({e + Vec2{-3, -4.f + side * 1.5f}, e + Vec2{3, -4.f - side * 1.5f}}),
                          1.3f, INK);
        }
        const float mouth = n == 3 ? 5.5f : 3;
        inked(canvas, Path::ellipse(centre + Vec2{-2, 5}, 6, mouth), Color::hex(0x8a1538), 1.1f);
        // The teeth hang from the upper lip, so they follow `mouth`: they span 0.5 to 3.5 below
        // the centre when it is 5.5 and 3 to 6 when it is 3.
        canvas.fill(Path::polygon({centre + Vec2{-7, 5 - mouth + 1}, centre + Vec2{-5, 5 - mouth + 4},
                                   centre + Vec2{-3, 5 - mouth + 1}, centre + Vec2{-1, 5 - mouth + 4},
                                   centre + Vec2{1, 5 - mouth + 1}, centre + Vec2{3, 5 - mouth + 4},
                                   centre + Vec2{4, 5 - mouth + 1}}),
                    Color::hex(0xffffff));
        if (n == 3)
            glow(canvas, centre + Vec2{-2, 8}, 16, Color::hex(0xfff2a0, 0.5f));
    } else {
        // Closed: a fat bud of folded petals with a sly face peeking out.
        canvas.save();
        // The bud turns about a point near its foot, so the tip 36 above swings by about 4 while
        // the foot hardly moves.
        canvas.translate(centre.x, centre.y + 6);
        canvas.rotate(sway);
        inked(canvas,
              Path::smoothClosed(
                  {{-16, 4}, {-18, -14}, {-6, -30}, {0, -36}, {6, -30}, {18, -14}, {16, 4}, {0, 10}}),
              Paint::linear({-16, 0}, {16, 0}, petal.shade(0.2f), shade));
        canvas.stroke(Path::smoothOpen({{-6, 6}, {-8, -14}, {0, -34}}), 1.2f, INK.withAlpha(0.7f));
        canvas.stroke(Path::smoothOpen({{6, 6}, {8, -14}, {0, -34}}), 1.2f, INK.withAlpha(0.7f));
        canvas.fill(Path::ellipse({-8, -8}, 2.2f, 2.8f), Color::hex(0xfff07a));
        canvas.fill(Path::ellipse({-1, -8}, 2.2f, 2.8f), Color::hex(0xfff07a));
        // The pupils sit half a pixel left of the eyes' middles, so the bud glances to the left
        // like the open flower.
        canvas.fill(Path::circle({-8.5f, -7.5f}, 1.1f), INK);
        canvas.fill(Path::circle({-1.5f, -7.5f}, 1.1f), INK);
        canvas.restore();
    }
}

void drawDart(Canvas& canvas) {
    // A thorn flying down and to the left, its point at the lower left.
    canvas.translate(15, 15);
    // The thorn is drawn pointing along x, and this turn carries its tip from 14 right of the
    // middle to about (5, 25) in the frame.
    canvas.rotate(degrees(135));
    // Drawn before the thorn, which covers the near end and leaves a short trail behind it.
    canvas.stroke(Path::polyline({{-4, 0}, {-13, 0}}), 2.4f, Color::hex(0xffffff, 0.5f));
    inked(canvas, Path::smoothClosed({{-9, -4}, {2, -3.5f}, {14, 0}, {2, 3.5f}, {-9, 4}, {-7, 0}}),
          Paint::linear({-9, 0}, {14, 0}, Color::hex(0x6fd048), Color::hex(0x9c2f6e)), 1.3f);
    canvas.fill(Path::ellipse({0, -1.5f}, 6, 1), Color::hex(0xffffff, 0.5f));
}

void drawLightBall(Canvas& canvas) {
    // A ball of light to catch: a bright orb in a crown of golden rays, held in a dark violet aura that
    // sets it off against a daylight sky.
    const Vec2 c{40, 40};
    const Color aura = Color::hex(0x34105e);
    // Nearly solid out to three quarters of the radius, about 25, then fading to nothing at 34 so
    // that no hard edge shows.
    canvas.fill(Path::circle(c, 34),
                Paint::radial(c, 34, {{0, aura}, {0.75f, aura.withAlpha(0.95f)}, {1, aura.withAlpha(0)}}));
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(i) * TAU / 10;
        // Long rays end 2 short of the frame's edge and poke out of the aura; the short ones stay
        // inside it.
        const float len = i % 2 ? 30 : 38;
        canvas.fill(Path::polygon({polar(c, 14, a - 0.2f), polar(c, len, a), polar(c, 14, a + 0.2f)}),
                    Color::hex(0xffc83a, 0.85f));
    }
    // Covers the roots of the rays, which begin at 14, inside this radius of 20.
    inked(canvas, Path::circle(c, 20),
          Paint::radial(c + Vec2{-6, -6}, 24, Color::hex(0xffffff), Color::hex(0xffc83a)), 1.6f);
    canvas.fill(Path::star(c, 12, 5, 5, -PI / 2), Color::hex(0xffffff, 0.95f));
    canvas.fill(Path::ellipse(c + Vec2{-8, -9}, 4, 2.5f), Color::hex(0xffffff, 0.9f));
}

void drawShield(Canvas& canvas) {
    // A soap-bubble shield: bright rim, clear middle, a glint, a faint hexagon pattern.
    const Vec2 c{65, 65};
    // The colour peaks at 0.93 of the radius, about 58, right under the rim stroke, and is gone at
    // 62, before the frame ends at 65.
    canvas.fill(Path::circle(c, 62), Paint::radial(c, 62,
                                                   {{0, Color::hex(0x9fe8ff, 0.10f)},
                                                    {0.75f, Color::hex(0x7fd4ff, 0.22f)},
                                                    {0.93f, Color::hex(0x5ab8ff, 0.7f)},
                                                    {1, Color::hex(0x5ab8ff, 0.0f)}}));
    canvas.stroke(Path::circle(c, 58), 2.2f, Color::hex(0xe8fbff, 0.85f));
    for (int i = 0; i < 6; ++i) {
        // The ring of hexagons reaches at most 45 from the centre, well inside the rim.
        const Vec2 h = polar(c, 34, static_cast<float>(i) * TAU / 6 + 0.5f);
        Path hex;
        for (int k = 0; k < 6; ++k)
            hex.lineTo(polar(h, 11, static_cast<float>(k) * TAU / 6));
        canvas.stroke(hex.close(), 1.2f, Color::hex(0xffffff, 0.25f));
    }
    // With y pointing down, 200 to 250 degrees is the upper left, where the small round glint sits
    // as well.
    canvas.fill(Path::arcBand(c, 44, 52, degrees(200), degrees(250)), Color::hex(0xffffff, 0.75f));
    canvas.fill(Path::circle(c + Vec2{-30, -32}, 4), Color::hex(0xffffff, 0.85f));
}

} // namespace

// The sizes given here must agree with the fixed centres in the drawing functions, such as 65, 65
// for the 130 wide shield.
void addMonsterPictures(Catalog& catalog) {
    catalog.addFrames("plan", 1, 4, 4, ".png", 80, 80, [](Canvas& canvas, const Frame& frame) {
        canvas.translate(42, 46);
        drawBeetle(canvas, frame.phase());
    });
    catalog.addFrames("deer", 1, 6, 1, ".png", DEER_W, DEER_H, [](Canvas& canvas, const Frame& frame) {
        drawDeerFrame(canvas, frame, DeerCoat::MEADOW);
    });
    catalog.addFrames("blackDeer", 1, 6, 1, ".png", DEER_W, DEER_H, [](Canvas& canvas, const Frame& frame) {
        drawDeerFrame(canvas, frame, DeerCoat::DUSK);
    });
    // drawFlower gives meaning to each of the five frames, so changing the count means changing
    // its cases too.
    catalog.addFrames("flower", 1, 5, 1, ".png", 90, 90, drawFlower);
    catalog.add("dart.png", 30, 30, drawDart);
    catalog.add("lightBall.png", 80, 80, drawLightBall);
    catalog.add("sheld.png", 130, 130, drawShield);
}

} // namespace art
