// The heroine's animations: running, jumping, dying, riding and her super princess forms.
#include <cmath>

#include "tools/baker/art/Heroine.h"
#include "tools/baker/art/Pictures.h"
#include "tools/baker/art/Style.h"

namespace art {

namespace {

// Her frames are 84 x 104 with her feet two pixels above the bottom edge.
constexpr int HERO_W = 84;
constexpr int HERO_H = 104;
constexpr Vec2 HIPS{40, HERO_H - 2 - 36};

void drawRun(Canvas& canvas, const Frame& frame) {
    const float t = frame.phase() * TAU;
    canvas.translate(HIPS.x, HIPS.y - 2.5f * std::fabs(std::sin(t)) + 1);
    drawHeroine(canvas, runningPose(frame.phase()));
}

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
    const HeroPose pose = tuckPose(amounts[frame.index % 4]);
    canvas.translate(HIPS.x, HIPS.y - 6);
    canvas.save();
    canvas.translate(0, -3);
    canvas.rotate(-0.1f * amounts[frame.index % 4]);
    drawHeroine(canvas, pose);
    canvas.restore();
}

void drawJumpTwo(Canvas& canvas, const Frame& frame) {
    // A full forward somersault, tucked tight; streaks trail the turn.
    const float turn = frame.phase() * TAU;
    const Vec2 centre{HERO_W / 2.f, HERO_H / 2.f + 4};
    for (int i = 1; i <= 3; ++i) {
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
    canvas.translate(centre.x, centre.y);
    canvas.rotate(turn);
    canvas.translate(0, 16);
    canvas.scale(0.92f);
    drawHeroine(canvas, pose);
}

void drawDead(Canvas& canvas, const Frame& frame) {
    // She topples backwards over her heels and ends lying on the ground.
    const float p = frame.progress();
    const float angle = -PI / 2 * (1 - std::cos(p * PI)) / 2;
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
    canvas.translate(feetX, HERO_H - 2);
    canvas.rotate(angle);
    canvas.translate(0, -36);
    drawHeroine(canvas, pose);
}

} // namespace

void addHeroPictures(Catalog& catalog) {
    catalog.addFrames("supermanrun", 1, 10, 2, ".png", HERO_W, HERO_H, drawRun);
    catalog.addFrames("jumpone", 1, 4, 1, ".png", HERO_W, HERO_H, drawJumpOne);
    catalog.addFrames("jumptwo", 1, 6, 1, ".png", HERO_W, HERO_H, drawJumpTwo);
    catalog.addFrames("supermandead", {1, 3, 5, 7, 9}, 4, ".png", 110, HERO_H, drawDead);
}

} // namespace art
