// The heroine's animations: running, jumping, dying, riding and her super princess forms.
#include "tools/baker/art/Creatures.h"
#include "tools/baker/art/Heroine.h"
#include "tools/baker/art/Pictures.h"
#include "tools/baker/art/Style.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Her frames are 84 x 104 with her feet two pixels above the bottom edge.
constexpr int HERO_W = 84;
constexpr int HERO_H = 104;
// The heroine is drawn from her hips, 36 above her feet, so this puts them at y 66 and her feet at
// 102.
constexpr Vec2 HIPS{40, HERO_H - 2 - 36};

void drawRun(Canvas& canvas, const Frame& frame) {
    const float t = frame.phase() * TAU;
    // She bounces twice per cycle, once for each step, with the hips between y 67 and 64.5.
    canvas.translate(HIPS.x, HIPS.y - 2.5f * std::fabs(std::sin(t)) + 1);
    drawHeroine(canvas, runningPose(frame.phase()));
}

// Blends from an open leap at 0 to a tight ball at 1: the front knee, for one, goes from 0.3 to
// 2.2 radians. Callers may overwrite single joints afterwards.
HeroPose tuckPose(float amount) {
    HeroPose pose;
    pose.lean = 0.15f;
    pose.frontHip = 0.3f + 1.3f * amount;
    pose.backHip = -0.3f + 1.1f * amount;
    pose.frontKnee = 0.3f + 1.9f * amount;
    pose.backKnee = 0.5f + 1.8f * amount;
    pose.frontShoulder = 2.6f - 0.8f * amount;
    pose.backShoulder = 2.2f - 0.9f * amount;
    pose.frontElbow = 0.3f;
    pose.backElbow = 0.4f;
    pose.capeLift = 0.9f;
    pose.face = Face::HAPPY;
    return pose;
}

void drawJumpOne(Canvas& canvas, const Frame& frame) {
    // Take off, tuck, hold, open up for the landing.
    const float amounts[4] = {0.25f, 0.85f, 1.0f, 0.45f};
    // One amount per frame of the four in the catalog. The remainder keeps the index inside the
    // array, so a longer animation would repeat the sequence.
    const HeroPose pose = tuckPose(amounts[frame.index % 4]);
    canvas.translate(HIPS.x, HIPS.y - 6);
    canvas.save();
    canvas.translate(0, -3);
    canvas.rotate(-0.1f * amounts[frame.index % 4]);
    drawHeroine(canvas, pose);
    canvas.restore();
}

// With six frames the phase steps by a sixth, so each frame turns her 60 degrees further and the
// last leads back to the first.
void drawJumpTwo(Canvas& canvas, const Frame& frame) {
    // A full forward somersault, tucked tight; streaks trail the turn.
    const float turn = frame.phase() * TAU;
    const Vec2 centre{HERO_W / 2.f, HERO_H / 2.f + 4};
    for (int i = 1; i <= 3; ++i) {
        // Each streak starts further behind the direction of her head, on a smaller radius and
        // with a thinner line, so the trail dies away. They are drawn before the canvas turns
        // because their angles already include the turn.
        const float a = turn - PI / 2 - static_cast<float>(i) * 0.55f;
        Path streak;
        const float r = 40 - static_cast<float>(i) * 3;
        for (int k = 0; k <= 8; ++k)
            streak.lineTo(polar(centre, r, a - static_cast<float>(k) * 0.12f));
        streak.close(false);
        canvas.stroke(streak, 3.5f - static_cast<float>(i) * 0.8f, Color::hex(0xffffff, 0.75f));
    }
    HeroPose pose = tuckPose(1);
    pose.frontShoulder = 0.9f;
    pose.backShoulder = 0.7f;
    pose.frontElbow = 1.6f;
    pose.backElbow = 1.6f;
    // The calls act on her in reverse order: she is shrunk, moved 16 down, turned, then put at the
    // centre. The somersault therefore pivots above her hips and not on them.
    canvas.translate(centre.x, centre.y);
    canvas.rotate(turn);
    canvas.translate(0, 16);
    canvas.scale(0.92f);
    drawHeroine(canvas, pose);
}

void drawDead(Canvas& canvas, const Frame& frame) {
    // She topples backwards over her heels and ends lying on the ground.
    const float p = frame.progress();
    // The cosine eases the fall in and out: 0 at the start, 45 degrees halfway, 90 at the end, and
    // negative so that she falls to the left.
    const float angle = -PI / 2 * (1 - std::cos(p * PI)) / 2;
    // Her feet slide from x 55 to 99 as she goes down, which makes room in the 110 wide frame for
    // her body lying to their left.
    const float feetX = 55 + 44 * std::sin(-angle);
    HeroPose pose;
    pose.face = Face::HURT;
    pose.frontShoulder = 2.4f - 0.9f * p;
    pose.backShoulder = 2.8f - 0.6f * p;
    pose.frontElbow = 0.5f;
    pose.backElbow = 0.6f;
    pose.frontHip = 0.35f * (1 - p);
    pose.backHip = 0.1f;
    pose.frontKnee = 0.5f * (1 - p) + 0.1f;
    pose.backKnee = 0.3f;
    pose.capeLift = 0.1f + 0.4f * std::sin(p * PI);
    pose.lean = -0.15f;
    // The origin is put at her feet, the canvas turned there, and only then moved up 36 to the
    // hips, so she pivots on her heels. The 10 * p raises the pivot from y 102 to 92 as she comes
    // to lie flat.
    canvas.translate(feetX, HERO_H - 2 - 10 * p);
    canvas.rotate(angle);
    canvas.translate(0, -36);
    drawHeroine(canvas, pose);
}

HeroPose ridingPose(float phase) {
    // Seated astride, one hand forward on the reins, the other punching the air.
    HeroPose pose;
    pose.lean = 0.1f;
    pose.frontHip = 1.45f;
    pose.backHip = 1.3f;
    pose.frontKnee = 1.5f;
    pose.backKnee = 1.4f;
    pose.frontShoulder = 1.3f;
    pose.frontElbow = 0.3f;
    pose.backShoulder = 2.7f + 0.15f * std::sin(phase * TAU);
    pose.backElbow = 0.2f;
    pose.capeLift = 0.95f;
    pose.wave = phase * 2;
    pose.face = Face::HAPPY;
    return pose;
}

void drawDeerRide(Canvas& canvas, const Frame& frame) {
    // Frames are 130 x 150 with the hooves 70 below the centre: she is shown 20 above her run spot.
    canvas.save();
    canvas.translate(62, 145);
    // The negative x scale turns the left-facing deer to the right.
    canvas.scale(-0.95f, 0.95f);
    drawDeer(canvas, frame.phase(), DeerCoat::MEADOW);
    canvas.restore();
    // The same formula as in drawDeer, so rider and deer rise together; change one with the other.
    const float bob = -1.5f * std::fabs(std::sin(frame.phase() * TAU));
    canvas.translate(66, 78 + bob);
    drawHeroine(canvas, ridingPose(frame.phase()));
}

void drawBeetleRide(Canvas& canvas, const Frame& frame) {
    canvas.save();
    canvas.translate(66, 86);
    canvas.scale(-1.7f, 1.7f);
    drawBeetle(canvas, frame.phase());
    canvas.restore();
    // Her sway uses the same sine as the flap, so she is lowest when the wings are.
    canvas.translate(60, 62 + 2 * std::sin(frame.phase() * TAU));
    canvas.scale(0.9f);
    drawHeroine(canvas, ridingPose(frame.phase()));
}

// The shared base for the princess pictures. Negative shoulder angles put the arm behind her, and
// only the cape and wave depend on `phase`.
HeroPose princessPose(float phase, Face face) {
    HeroPose pose;
    pose.outfit = Outfit::PRINCESS;
    pose.face = face;
    // One hand reaches out to cast, the other is flung up behind her.
    pose.frontShoulder = 1.9f;
    pose.backShoulder = -2.3f;
    pose.frontElbow = 0.6f;
    pose.backElbow = -0.3f;
    pose.frontHip = 0.12f;
    pose.backHip = -0.1f;
    pose.frontKnee = 0.1f;
    pose.backKnee = 0.1f;
    pose.capeLift = 0.5f + 0.2f * std::sin(phase * TAU);
    pose.wave = phase;
    return pose;
}

// Sparkles circling her, `count` of them, turned by `turn`.
void sparkleRing(Canvas& canvas, Vec2 centre, float radius, float turn, int count, float size, Color color) {
    for (int i = 0; i < count; ++i) {
        const float a = turn + static_cast<float>(i) * TAU / static_cast<float>(count);
        // The height is cut to 0.6 of the radius, so the ring looks like a circle seen at a slant.
        sparkle(canvas, {centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius * 0.6f}, size,
                color);
    }
}

void drawPrincessSuper(Canvas& canvas, const Frame& frame) {
    // Light wraps the heroine, flashes, and leaves the super princess.
    const Vec2 c{60, 62};
    const float p = frame.progress();
    glow(canvas, c, 30 + 30 * std::sin(p * PI), Color::hex(0xfff6c0, 0.9f));
    canvas.save();
    canvas.translate(c.x - 2, c.y + 8);
    // The change of figure falls on frame index 2, where the white glow painted over her below
    // covers the switch.
    if (frame.index < 2)
        drawHeroine(canvas, tuckPose(0.1f));
    else
        drawHeroine(canvas, princessPose(p, Face::HAPPY));
    canvas.restore();
    if (frame.index == 2)
        glow(canvas, c, 60, Color::hex(0xffffff, 0.95f));
    // The ring makes one full turn while closing in from 44 to 34.
    sparkleRing(canvas, c, 44 - 10 * p, p * TAU, 6, 6, Color::hex(0xfff2a0));
}

void drawHeroAngry(Canvas& canvas, const Frame& frame) {
    // The angry super princess in a pulsing aura of flame-coloured light.
    const Vec2 c{65, 70};
    const float pulse = 0.5f + 0.5f * std::sin(frame.phase() * TAU);
    canvas.beginLayer();
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(i) * TAU / 10 + frame.phase();
        // Passing the frame index to scatter gives the rays new lengths in each frame, which makes
        // the aura flicker.
        const float len = 48 + 12 * pulse * scatter(i, frame.index);
        canvas.fill(Path::polygon({polar(c, 16, a - 0.3f), polar(c, len, a), polar(c, 16, a + 0.3f)}),
                    Color::hex(0xff6a3a, 0.8f));
    }
    // The blur must come before endLayer, while the rays are alone in their layer, so that the
    // glow and the heroine stay sharp.
    canvas.blur(5);
    canvas.endLayer(0.85f);
    glow(canvas, c, 48 + 8 * pulse, Color::hex(0xffd23a, 0.7f));
    canvas.translate(c.x - 2, c.y + 8);
    // Starts from the casting pose and replaces just the arms, with the back one set to the front
    // one's angles negated.
    HeroPose pose = princessPose(frame.phase(), Face::ANGRY);
    pose.frontShoulder = 1.2f;
    pose.frontElbow = 1.6f;
    pose.backShoulder = -1.2f;
    pose.backElbow = -1.6f;
    drawHeroine(canvas, pose);
}

void drawSuperLight(Canvas& canvas, const Frame& frame) {
    // A burst of light from her raised hands: rays and a ring spreading out and fading.
    const Vec2 c{100, 100};
    const float p = frame.progress();
    canvas.beginLayer();
    for (int i = 0; i < 16; ++i) {
        const float a = static_cast<float>(i) * TAU / 16 + p * 0.6f;
        // The second argument stays 9 in all frames, unlike the angry aura's, so each ray keeps
        // its own share of the length as it grows.
        const float len = 30 + 70 * p * (0.7f + 0.3f * scatter(i, 9));
        canvas.fill(Path::polygon({polar(c, 6, a - 0.2f), polar(c, len, a), polar(c, 6, a + 0.2f)}),
                    Color::hex(0xfff6c0, 0.8f));
    }
    // The ring widens from radius 20 to 95, just inside the 200 wide frame, as its line thins from
    // 7 to 1.
    canvas.stroke(Path::circle(c, 20 + 75 * p), 6 * (1 - p) + 1, Color::hex(0xffffff, 0.9f));
    canvas.endLayer(1 - 0.6f * p * p);
    // The glow and the figure come after endLayer, so the fade of the rays does not touch them.
    glow(canvas, c, 50 + 30 * p, Color::hex(0xffffff, 0.9f * (1 - 0.5f * p)));
    canvas.translate(c.x - 2, c.y + 10);
    drawHeroine(canvas, princessPose(p, Face::HAPPY));
}

void drawPrincessShow(Canvas& canvas, const Frame& frame) {
    // Played in order she dissolves into rising sparkles; backwards she gathers out of them.
    const Vec2 c{60, 62};
    const float p = frame.progress();
    canvas.beginLayer();
    canvas.translate(c.x - 2, c.y + 8);
    canvas.scale(1 - 0.25f * p, 1 + 0.1f * p);
    // The fixed 0.2 holds her pose still while she fades.
    drawHeroine(canvas, princessPose(0.2f, Face::HAPPY));
    // Reaches 0 at p of about 0.87, so the last two of the twelve frames show sparkles alone; the
    // max stops the opacity going negative after that.
    canvas.endLayer(std::max(0.f, 1 - p * 1.15f));
    for (int i = 0; i < 9; ++i) {
        const float x = c.x - 30 + 60 * scatter(i, 31);
        // The fmod sends a sparkle that has risen the full 90 back to the bottom. Its own scatter
        // offset keeps the nine from climbing in a row.
        const float y = c.y + 40 - 90 * std::fmod(p * 0.9f + scatter(i, 32) * 0.4f, 1.f);
        // The sine runs from 0.15 to 0.9 of a half turn, so the sparkles swell and shrink but have
        // some size in the first and last frames too.
        sparkle(canvas, {x, y}, (3 + 4 * scatter(i, 33)) * std::sin((0.15f + 0.75f * p) * PI),
                Color::hex(0xfff2c0));
    }
}

} // namespace

// Frame counts matter to the drawings: drawJumpOne has four amounts, and drawPrincessSuper
// switches figure by index.
void addHeroPictures(Catalog& catalog) {
    catalog.addFrames("supermanrun", 1, 10, 2, ".png", HERO_W, HERO_H, drawRun);
    catalog.addFrames("jumpone", 1, 4, 1, ".png", HERO_W, HERO_H, drawJumpOne);
    catalog.addFrames("jumptwo", 1, 6, 1, ".png", HERO_W, HERO_H, drawJumpTwo);
    // The numbers only name the files, supermandead0001.png to supermandead0009.png in steps of
    // two. The drawing sees indexes 0 to 4, so progress moves by quarters.
    catalog.addFrames("supermandead", {1, 3, 5, 7, 9}, 4, ".png", 110, HERO_H, drawDead);
    catalog.addFrames("superDeer", 1, 6, 1, ".png", 130, 150, drawDeerRide);
    catalog.addFrames("superBeetle", 1, 6, 1, ".png", 130, 124, drawBeetleRide);
    catalog.addFrames("princessSuper", 1, 5, 1, ".png", 120, 120, drawPrincessSuper);
    catalog.addFrames("heroAngry", 1, 5, 1, ".png", 130, 130, drawHeroAngry);
    catalog.addFrames("superLight", 1, 7, 1, ".png", 200, 200, drawSuperLight);
    catalog.addFrames("princessShow", 1, 12, 2, ".png", 120, 120, drawPrincessShow);
}

} // namespace art
