// The sceneries: the two far backgrounds, the picture that joins them, and the two ground strips.
#include "tools/baker/art/Landscape.h"
#include "tools/baker/art/Pictures.h"
#include "tools/baker/art/Style.h"

#include <cmath>

namespace art {

namespace {

constexpr int BACKGROUND_W = 2164;
constexpr int SCREEN_H = 540;
constexpr int JOIN_W = 600;
constexpr int GROUND_W = 1280;
constexpr int GROUND_H = 150;
// The ground tiles are laid this far apart, so the strip repeats with this period.
constexpr float GROUND_PERIOD = 790;
// Her feet and everything standing on the ground meet the strip this far below its top.
constexpr float WALK_Y = 35;

// Where the join picture stands against its neighbours when the change of scenery begins: its left
// edge over the meadow picture's x 2014, its right edge 30 into the forest picture.
constexpr float JOIN_MEADOW_LEFT = BACKGROUND_W - 150;
constexpr float JOIN_FOREST_LEFT = 30 - JOIN_W;

struct GroundLook {
    Color top, topShade, lip, lipShade, soil, soilShade, stone, ink;
    Color sprinkle[3];
};

GroundLook groundLook(bool meadow) {
    if (meadow)
        return {Color::hex(0x9be35a),
                Color::hex(0x6cc444),
                Color::hex(0x58b63c),
                Color::hex(0x3a8a30),
                Color::hex(0xb87440),
                Color::hex(0x7a4424),
                Color::hex(0xc8bca8),
                Color::hex(0x3a2418),
                {Color::hex(0xffffff), Color::hex(0xffe14a), Color::hex(0xff8ac8)}};
    return {Color::hex(0x8a66d0),
            Color::hex(0x6446aa),
            Color::hex(0x5a3c9a),
            Color::hex(0x3c2474),
            Color::hex(0x4a2e72),
            Color::hex(0x26153e),
            Color::hex(0x7a6aa8),
            Color::hex(0x120a22),
            {Color::hex(0x5ae8ff), Color::hex(0xff7ad8), Color::hex(0xfff27a)}};
}

// A wave that repeats exactly once every `GROUND_PERIOD` / `waves` units. Curves built from it are
// sampled every 5 units, a step that divides the period, so that every copy is cut the same way.
float periodicWave(float x, int waves, float phase) {
    return std::sin(TAU * static_cast<float>(waves) * x / GROUND_PERIOD + phase);
}

// Calls draw(x) for every copy of a feature at `x0` (0 to the period) that can show on the strip.
template <typename Draw> void repeated(float x0, Draw draw) {
    for (int k = -1; k <= 2; ++k)
        draw(x0 + static_cast<float>(k) * GROUND_PERIOD);
}

void drawGround(Canvas& canvas, bool meadow) {
    const GroundLook look = groundLook(meadow);
    const float w = GROUND_W, h = GROUND_H;
    // Soil face, with wavy darker strata.
    canvas.fill(Path::rect(0, WALK_Y, w, h - WALK_Y),
                Paint::linear({0, WALK_Y}, {0, h}, look.soil, look.soilShade));
    for (int band = 0; band < 3; ++band) {
        std::vector<Vec2> pts;
        const float y0 = 70 + 26 * static_cast<float>(band);
        for (float x = 0; x <= w; x += 10)
            pts.push_back({x, y0 + 5 * periodicWave(x, 3 + band, static_cast<float>(band))});
        for (float x = w; x >= 0; x -= 10)
            pts.push_back({x, y0 + 9 + 4 * periodicWave(x, 5 + band, static_cast<float>(band) + 1)});
        canvas.fill(Path::polygon(pts), look.soilShade.withAlpha(0.45f));
    }
    // Stones and roots set in the soil.
    for (int i = 0; i < 9; ++i) {
        const float x0 = GROUND_PERIOD * (static_cast<float>(i) + scatter(i, 40, meadow)) / 9;
        const float y = 62 + 76 * scatter(i, 41, meadow);
        const float r = 5 + 7 * scatter(i, 42, meadow);
        repeated(x0, [&](float x) {
            canvas.outlined(
                Path::ellipse({x, y}, r * 1.4f, r),
                Paint::linear({0, y - r}, {0, y + r}, look.stone.shade(0.2f), look.stone.shade(-0.3f)), 1.4f,
                look.ink);
            canvas.fill(Path::ellipse({x - r * 0.4f, y - r * 0.4f}, r * 0.4f, r * 0.2f),
                        Color::hex(0xffffff, 0.35f));
        });
    }
    for (int i = 0; i < 5; ++i) {
        const float x0 = GROUND_PERIOD * (static_cast<float>(i) + scatter(i, 43, meadow)) / 5;
        repeated(x0, [&](float x) {
            canvas.stroke(Path::smoothOpen({{x, 46}, {x + 8, 64}, {x + 2, 82}, {x + 14, 96}}), 2.4f,
                          look.soilShade.shade(-0.3f));
        });
    }
    // The floor's top, seen from just above: the grass or moss she runs on.
    std::vector<Vec2> top;
    for (float x = 0; x <= w; x += 5)
        top.push_back({x, 6 + 1.5f * periodicWave(x, 20, 0)});
    for (float x = w; x >= 0; x -= 5)
        top.push_back({x, 46 + 3.5f * periodicWave(x, 40, 0.5f) + 2 * periodicWave(x, 9, 1)});
    canvas.fill(Path::polygon(top), Paint::linear({0, 6}, {0, 46}, look.top, look.topShade));
    // The lip's rim: a darker band of scallops hanging over the soil.
    std::vector<Vec2> lip;
    for (float x = 0; x <= w; x += 5)
        lip.push_back({x, 38 + 2 * periodicWave(x, 9, 1)});
    for (float x = w; x >= 0; x -= 5)
        lip.push_back({x, 46 + 3.5f * periodicWave(x, 40, 0.5f) + 2 * periodicWave(x, 9, 1)});
    canvas.fill(Path::polygon(lip), Paint::linear({0, 38}, {0, 50}, look.lip, look.lipShade));
    std::vector<Vec2> rimPts;
    for (float x = -10; x <= w + 10; x += 5)
        rimPts.push_back({x, 46 + 3.5f * periodicWave(x, 40, 0.5f) + 2 * periodicWave(x, 9, 1)});
    canvas.stroke(Path::polyline(rimPts), 2, look.ink);
    // Blades and tufts along the top edge, and small flowers or glowing sprouts on the floor.
    for (int i = 0; i < 60; ++i) {
        const float x0 = GROUND_PERIOD * (static_cast<float>(i) + scatter(i, 44, meadow)) / 60;
        const float tall = 6 + 8 * scatter(i, 45, meadow);
        repeated(x0, [&](float x) {
            canvas.fill(Path::polygon({{x - 3, 9}, {x + 1, 9 - tall}, {x + 3, 9}}), look.top.shade(0.1f));
            canvas.fill(Path::polygon({{x + 2, 9}, {x + 6, 11 - tall * 0.7f}, {x + 7, 10}}), look.topShade);
        });
    }
    for (int i = 0; i < 26; ++i) {
        const float x0 = GROUND_PERIOD * (static_cast<float>(i) + scatter(i, 46, meadow)) / 26;
        const float y = 14 + 18 * scatter(i, 47, meadow);
        const Color color = look.sprinkle[i % 3];
        repeated(x0, [&](float x) {
            if (meadow) {
                canvas.fill(Path::star({x, y}, 3.6f, 1.7f, 5), color);
                canvas.fill(Path::circle({x, y}, 1.1f), Color::hex(0xffa020));
            } else {
                glow(canvas, {x, y}, 7, color.withAlpha(0.6f));
                canvas.fill(Path::circle({x, y}, 1.6f), color);
            }
        });
    }
    // Light grass streaks give the floor a sense of speed.
    for (int i = 0; i < 12; ++i) {
        const float x0 = GROUND_PERIOD * (static_cast<float>(i) + scatter(i, 48, meadow)) / 12;
        const float y = 16 + 16 * scatter(i, 49, meadow);
        repeated(x0, [&](float x) {
            canvas.fill(Path::roundedRect(x, y, 26, 2.5f, 1.2f), Color::hex(0xffffff, 0.2f));
        });
    }
}

void drawJoin(Canvas& canvas) {
    // The meadow's end fades into the forest's beginning; the meadow's far left fades out too, over
    // the meadow picture it lies on.
    drawForest(canvas, JOIN_FOREST_LEFT);
    canvas.beginLayer();
    drawMeadow(canvas, JOIN_MEADOW_LEFT);
    canvas.maskLayer(Paint::linear({180, 0}, {430, 0}, Color::hex(0, 1), Color::hex(0, 0)));
    canvas.endLayer();
}

} // namespace

void addSceneryPictures(Catalog& catalog) {
    catalog.add("background.jpg", BACKGROUND_W, SCREEN_H, [](Canvas& canvas) { drawMeadow(canvas, 0); });
    catalog.add("background1.jpg", BACKGROUND_W, SCREEN_H, [](Canvas& canvas) { drawForest(canvas, 0); });
    catalog.add("middlebackground.png", JOIN_W, SCREEN_H, drawJoin);
    catalog.add("dimian1.png", GROUND_W, GROUND_H, [](Canvas& canvas) { drawGround(canvas, true); });
    catalog.add("dimian2.png", GROUND_W, GROUND_H, [](Canvas& canvas) { drawGround(canvas, false); });
}

} // namespace art
