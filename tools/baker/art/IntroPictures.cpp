// The intro's pictures: the heroine swimming, the beach and its waves, the mermaid waving, the boss
// that carries her off, and the front end's backdrop.
#include "tools/baker/art/Bosses.h"
#include "tools/baker/art/Heroine.h"
#include "tools/baker/art/Landscape.h"
#include "tools/baker/art/Pictures.h"
#include "tools/baker/art/Style.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

constexpr int SCREEN_W = 960;
constexpr int SCREEN_H = 540;
constexpr Color SEA = Color::hex(0x2fb0e0);
constexpr Color SAND = Color::hex(0xffe0a0);
constexpr Color TAIL = Color::hex(0x2fd0b0);
constexpr Color TAIL_SHADE = Color::hex(0x178a8a);

void drawSwim(Canvas& canvas, const Frame& frame) {
    // Front crawl to the right: arms wheel, legs flutter, bubbles and ripples trail behind.
    const float t = frame.phase() * TAU;
    canvas.stroke(
        Path::smoothOpen(
            {{10, 64}, {50, 60 + 3 * std::sin(t)}, {100, 64}, {150, 60 - 3 * std::sin(t)}, {190, 64}}),
        3, Color::hex(0xffffff, 0.6f));
    for (int i = 0; i < 5; ++i) {
        const float drift = std::fmod(frame.phase() + scatter(i, 51), 1.f);
        canvas.stroke(
            Path::circle({40 - 30 * drift + 12 * static_cast<float>(i), 70 - 40 * drift * scatter(i, 52)},
                         2.5f + 2 * scatter(i, 53)),
            1.2f, Color::hex(0xffffff, 0.8f * (1 - drift)));
    }
    HeroPose pose;
    pose.frontShoulder = PI / 2 + t;
    pose.backShoulder = PI / 2 + t + PI;
    pose.frontElbow = 0.2f;
    pose.backElbow = 0.2f;
    pose.frontHip = 0.25f * std::sin(t * 2);
    pose.backHip = -0.25f * std::sin(t * 2);
    pose.frontKnee = 0.15f;
    pose.backKnee = 0.15f;
    pose.capeLift = 0.05f; // lying prone, a hanging cape trails behind her
    pose.wave = frame.phase() * 2;
    pose.face = Face::HAPPY;
    pose.headTilt = -0.5f;
    canvas.save();
    canvas.translate(96, 62);
    canvas.rotate(PI / 2 - 0.1f);
    drawHeroine(canvas, pose);
    canvas.restore();
    // The water she swims in laps over her lower half, with foam where she cuts through it.
    std::vector<Vec2> surface;
    for (float x = 0; x <= 200; x += 8)
        surface.push_back({x, 70 + 3 * std::sin(x * 0.06f + t)});
    canvas.beginLayer();
    std::vector<Vec2> water = surface;
    water.push_back({200, 104});
    water.push_back({0, 104});
    canvas.fill(Path::polygon(water),
                Paint::linear({0, 66}, {0, 104}, Color::hex(0x4ac8f0, 0.75f), Color::hex(0x2a8ad0, 0)));
    canvas.stroke(Path::polyline(surface), 2.5f, Color::hex(0xffffff, 0.85f));
    for (int i = 0; i < 4; ++i) {
        const Vec2 foam{40 + 32 * static_cast<float>(i) + 6 * std::sin(t + static_cast<float>(i)), 70};
        canvas.fill(Path::ellipse(foam, 9 - static_cast<float>(i), 3), Color::hex(0xffffff, 0.8f));
    }
    // The patch of water travels with her, so it fades out towards both ends.
    canvas.maskLayer(Paint::linear(
        {0, 0}, {200, 0},
        {{0, Color::hex(0, 0)}, {0.3f, Color::hex(0, 1)}, {0.8f, Color::hex(0, 1)}, {1, Color::hex(0, 0)}}));
    canvas.endLayer();
}

void drawWaves(Canvas& canvas, const Frame& frame) {
    // Translucent surf lapping over the lower screen, shifted a little in every frame.
    const float shift = static_cast<float>(frame.index) * 40;
    for (int band = 0; band < 4; ++band) {
        const float y0 = 330 + 55 * static_cast<float>(band);
        std::vector<Vec2> pts;
        for (float x = -20; x <= SCREEN_W + 20; x += 10)
            pts.push_back({x, y0 + 10 * std::sin((x + shift * static_cast<float>(band + 1)) * 0.018f +
                                                 static_cast<float>(band))});
        pts.push_back({SCREEN_W + 20, y0 + 40});
        pts.push_back({-20, y0 + 40});
        canvas.fill(Path::polygon(pts), Paint::linear({0, y0 - 10}, {0, y0 + 40}, Color::hex(0x9fe8ff, 0.55f),
                                                      Color::hex(0x2fb0e0, 0)));
        std::vector<Vec2> crest(pts.begin(), pts.end() - 2);
        canvas.stroke(Path::polyline(crest), 3, Color::hex(0xffffff, 0.7f));
    }
    for (int i = 0; i < 14; ++i)
        sparkle(canvas, {SCREEN_W * scatter(i, 60, frame.index), 340 + 180 * scatter(i, 61, frame.index)}, 5,
                Color::hex(0xffffff, 0.8f));
}

void palm(Canvas& canvas, Vec2 foot, float height) {
    const Vec2 top = foot + Vec2{34, -height};
    inked(canvas, Path::taper({foot, foot + Vec2{6, -height * 0.5f}, top}, 18, 10),
          Paint::linear(foot, top, Color::hex(0xa86a3a), Color::hex(0xd0945a)), 2);
    for (int ring = 1; ring < 6; ++ring) {
        const Vec2 at = lerp(foot, top, static_cast<float>(ring) / 6) + Vec2{-2, 0};
        canvas.stroke(Path::smoothOpen({at + Vec2{-7, 0}, at + Vec2{0, 3}, at + Vec2{7, 0}}), 1.4f,
                      INK.withAlpha(0.5f));
    }
    // Fronds arch out from the crown and droop at their tips.
    for (int i = 0; i < 7; ++i) {
        const float side = i % 2 ? 1.f : -1.f;
        const float reach = 70 + 30 * scatter(i, 80);
        const float lift = -30 + 16 * static_cast<float>(i / 2);
        const Vec2 mid = top + Vec2{side * reach * 0.5f, lift - 18};
        const Vec2 tip = top + Vec2{side * reach, lift + 24};
        // A leaf along the curve from the crown over `mid` to the tip, widest in its middle.
        std::vector<Vec2> upper, lower;
        for (int k = 0; k <= 10; ++k) {
            const float t = static_cast<float>(k) / 10;
            const Vec2 at = lerp(lerp(top, mid, t), lerp(mid, tip, t), t);
            const Vec2 ahead = lerp(mid, tip, t) - lerp(top, mid, t);
            const Vec2 normal = Vec2{-ahead.y, ahead.x} * (1 / std::max(length(ahead), 1e-3f));
            const float half = 1 + 11 * std::sin(PI * t);
            upper.push_back(at + normal * half);
            lower.push_back(at - normal * half);
        }
        upper.insert(upper.end(), lower.rbegin(), lower.rend());
        inked(canvas, Path::polygon(upper),
              Paint::linear(top, tip, Color::hex(0x6ae05a), Color::hex(0x2f8a34)), 1.8f);
        canvas.stroke(Path::smoothOpen({top, mid, tip}), 1.2f, Color::hex(0x2f8a34));
    }
    for (int i = 0; i < 3; ++i)
        inked(canvas, Path::circle(top + Vec2{-6.f + 6 * static_cast<float>(i), 6}, 6), Color::hex(0x8a5a32),
              1.4f);
}

void starfish(Canvas& canvas, Vec2 at, float size, float turn) {
    inked(canvas, Path::star(at, size, size * 0.45f, 5, turn), Color::hex(0xff8a5a), 1.4f);
    for (int i = 0; i < 5; ++i)
        canvas.fill(Path::circle(polar(at, size * 0.45f, turn + static_cast<float>(i) * TAU / 5), 1.2f),
                    Color::hex(0xffe0c0));
}

// Sky, sun, clouds and gulls over the sea, from the top down to `seaBottom`, the horizon at `horizon`.
void drawSkyAndSea(Canvas& canvas, float horizon, float seaBottom) {
    canvas.fill(Path::rect(0, 0, SCREEN_W, horizon + 10),
                Paint::linear({0, 0}, {0, horizon + 10}, Color::hex(0x5ac0ff), Color::hex(0xcff0ff)));
    glow(canvas, {760, 80}, 90, Color::hex(0xfff6c0, 0.9f));
    canvas.fill(Path::circle({760, 80}, 34), Color::hex(0xfff2a0));
    drawCloud(canvas, {180, 70}, 34);
    drawCloud(canvas, {470, 120}, 26);
    // A far island on the horizon, then the sea with glints.
    inked(canvas,
          Path::smoothClosed({{560, horizon + 2},
                              {600, horizon - 20},
                              {640, horizon - 26},
                              {690, horizon - 10},
                              {720, horizon + 2}}),
          Color::hex(0x7ac08a), 1.2f);
    canvas.fill(Path::rect(0, horizon, SCREEN_W, seaBottom - horizon),
                Paint::linear({0, horizon}, {0, seaBottom}, SEA.shade(-0.2f), SEA.shade(0.3f)));
    for (int i = 0; i < 18 * static_cast<int>((seaBottom - horizon) / 140); ++i)
        canvas.fill(Path::roundedRect(SCREEN_W * scatter(i, 70),
                                      horizon + 10 + (seaBottom - horizon - 30) * scatter(i, 71),
                                      30 + 40 * scatter(i, 72), 2.5f, 1),
                    Color::hex(0xffffff, 0.5f));
    for (int i = 0; i < 3; ++i) { // gulls
        const Vec2 g{300 + 130 * static_cast<float>(i), 150 - 25 * static_cast<float>(i % 2)};
        canvas.stroke(Path::smoothOpen({g + Vec2{-9, 0}, g + Vec2{-4, -4}, g}), 1.8f, INK.withAlpha(0.7f));
        canvas.stroke(Path::smoothOpen({g, g + Vec2{4, -4}, g + Vec2{9, 0}}), 1.8f, INK.withAlpha(0.7f));
    }
}

// The open sea she swims across before the beach: the horizon low under the captions, swells below.
void drawOpenSea(Canvas& canvas) {
    const float horizon = 200;
    drawSkyAndSea(canvas, horizon, SCREEN_H);
    for (int band = 0; band < 5; ++band) {
        const float y0 = horizon + 40 + 62 * static_cast<float>(band);
        std::vector<Vec2> crest;
        for (float x = -20; x <= SCREEN_W + 20; x += 12)
            crest.push_back({x, y0 + 6 * std::sin(x * 0.02f + 1.7f * static_cast<float>(band))});
        canvas.stroke(Path::polyline(crest), 2.5f,
                      Color::hex(0xffffff, 0.35f + 0.08f * static_cast<float>(band)));
    }
}

void drawBeach(Canvas& canvas) {
    drawSkyAndSea(canvas, 210, 350);
    // Wet sand and a line of foam where the waves run out, then the dry beach.
    std::vector<Vec2> shore;
    for (float x = -10; x <= SCREEN_W + 10; x += 20)
        shore.push_back({x, 330 + 16 * std::sin(x * 0.01f)});
    std::vector<Vec2> sand = shore;
    sand.push_back({SCREEN_W + 10, SCREEN_H + 10});
    sand.push_back({-10, SCREEN_H + 10});
    canvas.fill(
        Path::polygon(sand),
        Paint::linear({0, 320}, {0, SCREEN_H},
                      {{0, SAND.shade(-0.25f)}, {0.12f, SAND.shade(0.15f)}, {1, SAND.shade(-0.12f)}}));
    canvas.stroke(Path::polyline(shore), 6, Color::hex(0xffffff, 0.85f));
    for (int i = 0; i < 10; ++i) {
        const Vec2 shell{SCREEN_W * scatter(i, 73), 390 + 130 * scatter(i, 74)};
        inked(canvas, Path::arcBand(shell, 0, 7, PI, TAU), Color::hex(0xffb0c8), 1.2f);
    }
    starfish(canvas, {520, 470}, 14, 0.3f);
    starfish(canvas, {660, 420}, 10, 1.1f);
    inked(canvas, Path::smoothClosed({{880, 440}, {900, 410}, {940, 404}, {960, 430}, {950, 450}}),
          Paint::linear({0, 404}, {0, 450}, Color::hex(0xb8b0c8), Color::hex(0x7a7090)), 2);
    palm(canvas, {780, 470}, 240);
}

void drawMermaid(Canvas& canvas, const Frame& frame) {
    // Sitting on the sand, tail curled to the left, waving with her hand raised in front of her. No rock
    // under her: the boss carries this same picture off upside down.
    canvas.translate(0, 16);
    inked(canvas, Path::taper({{124, 128}, {96, 146}, {62, 142}, {38, 124}}, 34, 12),
          Paint::linear({124, 0}, {38, 0}, TAIL, TAIL_SHADE), 1.8f);
    inked(canvas, Path::polygon({{42, 126}, {14, 100}, {26, 126}, {8, 142}, {40, 132}}), TAIL.shade(0.2f),
          1.6f);
    for (int i = 0; i < 4; ++i)
        canvas.stroke(Path::arcBand({106.f - 16 * static_cast<float>(i), 136}, 6, 7.5f, 0, PI), 1.2f,
                      TAIL_SHADE);
    HeroPose pose;
    pose.outfit = Outfit::PRINCESS;
    pose.frontShoulder = 2.0f;
    pose.frontElbow = -0.6f + 0.35f * static_cast<float>(frame.index);
    pose.backShoulder = 0.5f;
    pose.backElbow = 0.9f;
    pose.capeLift = 0;
    pose.face = Face::HAPPY;
    pose.wave = frame.phase();
    canvas.save();
    canvas.translate(124, 118);
    canvas.scale(1.4f);
    // The tail takes the place of her legs: only the part above her hips is kept.
    canvas.beginLayer();
    drawHeroine(canvas, pose);
    canvas.maskLayer(Paint::linear({0, -4}, {0, 0}, Color::hex(0, 1), Color::hex(0, 0)));
    canvas.endLayer();
    canvas.restore();
    inked(canvas, Path::smoothClosed({{106, 114}, {142, 114}, {140, 130}, {108, 130}}), TAIL, 1.5f);
}

void drawBackdrop(Canvas& canvas) {
    drawMeadow(canvas, 40);
    // A rainbow over the meadow and a soft frame that keeps the eye on the middle.
    const Color bows[6] = {Color::hex(0xff5a5a), Color::hex(0xffa03a), Color::hex(0xfff04a),
                           Color::hex(0x6ae05a), Color::hex(0x4ab0ff), Color::hex(0x9a6aff)};
    for (int i = 0; i < 6; ++i) {
        const float r = 420 - 14 * static_cast<float>(i);
        canvas.fill(Path::arcBand({480, 470}, r - 14, r, PI, TAU), bows[i].withAlpha(0.45f));
    }
    canvas.fill(
        Path::rect(0, 0, SCREEN_W, SCREEN_H),
        Paint::radial({480, 270}, 620, {{0.55f, Color::hex(0x2a1b33, 0)}, {1, Color::hex(0x2a1b33, 0.45f)}}));
}

} // namespace

void addIntroPictures(Catalog& catalog) {
    catalog.addFrames("swim_cycle_", 1, 20, 1, ".jpg", 200, 120, drawSwim);
    catalog.addFrames("water", 1, 3, 1, ".png", SCREEN_W, SCREEN_H, drawWaves);
    catalog.add("ui/story/sea_bg.jpg", SCREEN_W, SCREEN_H, drawOpenSea);
    catalog.add("ui/story/beach_bg.jpg", SCREEN_W, SCREEN_H, drawBeach);
    catalog.addFrames("ui/story/yu", 1, 3, 1, ".png", 225, 178, drawMermaid);
    catalog.add("ui/story/boss.png", 240, 210, [](Canvas& canvas) {
        canvas.translate(120, 112);
        drawCabrite(canvas, 0.6f, 0);
    });
    catalog.add("ui/story/bt_bg.png", SCREEN_W, SCREEN_H, drawBackdrop);
}

} // namespace art
