// The ground obstacles: stones and their breaking, holes in the walking surface in both sceneries and
// their crumbling, and the spiked obstacle's two parts.
#include "tools/baker/art/Pictures.h"
#include "tools/baker/art/Style.h"

#include <cmath>

namespace art {

namespace {

constexpr Color ROCK = Color::hex(0xaab2c6);
constexpr Color ROCK_SHADE = Color::hex(0x363c58);
constexpr Color MOSS = Color::hex(0x6fc64a);
constexpr int HOLE_H = 150;

// A boulder standing on `base`, `w` wide and `h` high.
void drawBoulder(Canvas& canvas, Vec2 base, float w, float h, int seed) {
    std::vector<Vec2> pts;
    const int n = 9;
    for (int i = 0; i < n; ++i) {
        const float a = PI + PI * static_cast<float>(i) / (n - 1); // over the top, left to right
        const float r = 0.88f + 0.14f * scatter(seed, i);
        pts.push_back({base.x + std::cos(a) * w / 2 * r, base.y - 4 + std::sin(a) * (h - 4) * r});
    }
    pts.push_back({base.x + w / 2 * 0.9f, base.y});
    pts.push_back({base.x - w / 2 * 0.9f, base.y});
    canvas.fill(Path::ellipse({base.x, base.y}, w * 0.55f, 4), Color{0, 0, 0, 0.25f});
    inked(canvas, Path::smoothClosed(pts),
          Paint::radial({base.x - w * 0.2f, base.y - h * 0.75f}, h * 1.1f,
                        {{0, ROCK.shade(0.4f)}, {0.35f, ROCK}, {0.75f, ROCK_SHADE}, {1, ROCK_SHADE}}),
          2);
    // Cracks, a few facets of light and a cap of moss.
    canvas.stroke(Path::polyline({{base.x + w * 0.1f, base.y - h * 0.85f},
                                  {base.x + w * 0.02f, base.y - h * 0.6f},
                                  {base.x + w * 0.14f, base.y - h * 0.45f}}),
                  1.4f, INK.withAlpha(0.6f));
    canvas.fill(Path::ellipse({base.x - w * 0.2f, base.y - h * 0.7f}, w * 0.12f, h * 0.07f),
                Color::hex(0xffffff, 0.45f));
    canvas.fill(Path::smoothClosed({{base.x - w * 0.3f, base.y - h * 0.86f},
                                    {base.x - w * 0.05f, base.y - h * 1.0f},
                                    {base.x + w * 0.25f, base.y - h * 0.9f},
                                    {base.x + w * 0.1f, base.y - h * 0.82f},
                                    {base.x - w * 0.1f, base.y - h * 0.86f}}),
                MOSS.withAlpha(0.9f));
}

void drawStoneBreak(Canvas& canvas, const Frame& frame) {
    // The boulder bursts into chunks that fly apart and drop, in a cloud of dust.
    const float p = frame.progress();
    const Vec2 base{48, 110};
    if (frame.index == 0) {
        // The blow lands: the boulder cracks through before it flies apart.
        drawBoulder(canvas, base, 86, 70, 2);
        canvas.stroke(Path::polyline({{base.x - 4, base.y - 70},
                                      {base.x + 4, base.y - 50},
                                      {base.x - 6, base.y - 30},
                                      {base.x + 3, base.y}}),
                      3, INK);
        sparkle(canvas, {base.x, base.y - 50}, 16, Color::hex(0xffffff));
        return;
    }
    glow(canvas, {base.x, base.y - 30}, 30 + 30 * p, Color::hex(0xe8dcc8, 0.7f * (1 - p)));
    for (int i = 0; i < 7; ++i) {
        const float dir = -PI / 2 + (scatter(i, 3) - 0.5f) * 2.6f;
        const float speed = 22 + 30 * scatter(i, 4);
        const Vec2 at{base.x + std::cos(dir) * speed * p,
                      base.y - 30 + std::sin(dir) * speed * p + 40 * p * p};
        const float size = (7 + 8 * scatter(i, 5)) * (1 - 0.3f * p);
        canvas.save();
        canvas.translate(at.x, at.y);
        canvas.rotate(p * (scatter(i, 6) - 0.5f) * 6);
        inked(canvas,
              Path::polygon({{-size, -size * 0.6f},
                             {size * 0.2f, -size},
                             {size, -size * 0.1f},
                             {size * 0.4f, size * 0.8f},
                             {-size * 0.7f, size * 0.6f}}),
              Paint::linear({0, -size}, {0, size}, ROCK.shade(0.4f), ROCK), 1.5f);
        canvas.restore();
    }
}

struct HoleLook {
    Color soil, soilShade, lip, lipShade, deep;
};

HoleLook holeLook(bool meadow) {
    if (meadow)
        return {Color::hex(0xa8683a), Color::hex(0x6e3e22), Color::hex(0x7cd24e), Color::hex(0x3f9a34),
                Color::hex(0x1e120c)};
    return {Color::hex(0x5b3f86), Color::hex(0x33225a), Color::hex(0x8a5cc8), Color::hex(0x4c2f8a),
            Color::hex(0x0c0716)};
}

// A gap in the ground, as tall as the ground strip it lies over: a dark chasm across the middle,
// between the two broken ends of the floor. The sides stay clear so the strip itself shows there.
// `crumble` 0 to 1 shakes the ends loose, clods falling in.
void drawHole(Canvas& canvas, float w, float h, bool meadow, float crumble, int frame) {
    const HoleLook look = holeLook(meadow);
    const float shake = crumble > 0 ? (frame % 2 ? 1.5f : -1.5f) : 0;
    const float left = w * 0.16f, right = w * 0.84f;
    constexpr float WALK = 35;
    // The chasm, dimly lit at the top, black below, with a jagged edge on each side.
    std::vector<Vec2> chasm;
    for (int i = 0; i <= 10; ++i) {
        const float y = h * static_cast<float>(i) / 10;
        chasm.push_back({left + 5 * scatter(i, 1, meadow) - 2 + shake, y});
    }
    for (int i = 10; i >= 0; --i) {
        const float y = h * static_cast<float>(i) / 10;
        chasm.push_back({right - 5 * scatter(i, 2, meadow) + 2 - shake, y});
    }
    inked(canvas, Path::polygon(chasm),
          Paint::linear({0, 0}, {0, h},
                        {{0, look.soilShade.mix(look.deep, 0.45f)}, {0.45f, look.deep}, {1, look.deep}}),
          1.6f);
    // Soil walls fall away into the dark on either side.
    for (int side = 0; side < 2; ++side) {
        const float edge = side == 0 ? left : right;
        const float dir = side == 0 ? 1.f : -1.f;
        canvas.fill(Path::polygon({{edge + dir * 2 + shake * dir, WALK + 10},
                                   {edge + dir * 14 + shake * dir, WALK + 26},
                                   {edge + dir * 10, h},
                                   {edge, h},
                                   {edge, WALK + 10}}),
                    Paint::linear({edge, 0}, {edge + dir * 14, 0}, look.soilShade, look.deep));
        // The broken end of the floor: its grass or moss cap curls over the edge.
        const float cx = edge + dir * 2 + shake * dir;
        Path cap = Path::smoothClosed({{cx - dir * 22, 4},
                                       {cx - dir * 6, 3},
                                       {cx + dir * 5, 12},
                                       {cx + dir * 3, WALK + 4},
                                       {cx - dir * 4, WALK + 12},
                                       {cx - dir * 22, WALK + 10}});
        inked(canvas, cap, Paint::linear({0, 4}, {0, WALK + 12}, look.lip, look.lipShade), 1.6f);
        canvas.stroke(Path::smoothOpen({{cx - dir * 16, 10}, {cx - dir * 4, 9}, {cx + dir * 1, 16}}), 2,
                      Color::hex(0xffffff, 0.35f));
    }
    // Clods dropping in as the ends give way.
    if (crumble > 0) {
        for (int i = 0; i < 6; ++i) {
            const float x = left + 12 + (right - left - 24) * scatter(i, 11);
            const float y = 20 + (h - 20) * std::fmod(crumble + scatter(i, 12) * 0.5f, 1.f);
            inked(canvas, Path::circle({x, y}, 2.5f + 2.5f * scatter(i, 13)), i % 2 ? look.soil : look.lip,
                  1.2f);
        }
    }
}

void drawObstacleBase(Canvas& canvas) {
    // A banded wooden block the spike is set on.
    inked(canvas, Path::roundedRect(4, 6, 62, 34, 6),
          Paint::linear({0, 6}, {0, 40}, Color::hex(0xc98a4a), Color::hex(0x8a5428)), 2);
    for (int i = 0; i < 3; ++i)
        canvas.stroke(
            Path::polyline({{8, 14 + 9.f * static_cast<float>(i)}, {62, 14 + 9.f * static_cast<float>(i)}}),
            1.2f, INK.withAlpha(0.35f));
    inked(canvas, Path::roundedRect(2, 2, 66, 8, 3), Color::hex(0x9aa3b8), 1.5f);
}

void drawObstacleSpike(Canvas& canvas) {
    for (int i = 0; i < 3; ++i) {
        const float x = 8 + 13 * static_cast<float>(i);
        inked(canvas, Path::polygon({{x - 7, 56}, {x, 4 + 6 * static_cast<float>(i % 2)}, {x + 7, 56}}),
              Paint::linear({x - 7, 0}, {x + 7, 0}, Color::hex(0xe6ecf5), Color::hex(0x7a86a0)), 1.5f);
    }
}

} // namespace

void addObstaclePictures(Catalog& catalog) {
    // Stones stand on the walking surface, 35 below the centre of their frame.
    catalog.add("smallstone.png", 56, 80, [](Canvas& canvas) { drawBoulder(canvas, {28, 75}, 50, 40, 1); });
    catalog.add("bigstone.png", 96, 150, [](Canvas& canvas) { drawBoulder(canvas, {48, 110}, 90, 75, 2); });
    catalog.addFrames("stonebreak", 1, 4, 1, ".png", 96, 150, drawStoneBreak);
    // Holes stand on the bottom edge and are as tall as the ground strip.
    catalog.add("smallhole.png", 100, HOLE_H,
                [](Canvas& canvas) { drawHole(canvas, 100, HOLE_H, false, 0, 0); });
    catalog.add("smallholegreen.png", 100, HOLE_H,
                [](Canvas& canvas) { drawHole(canvas, 100, HOLE_H, true, 0, 0); });
    const auto bigHole = [](bool meadow) {
        return [meadow](Canvas& canvas, const Frame& frame) {
            drawHole(canvas, 170, HOLE_H, meadow, frame.index == 0 ? 0 : frame.progress(), frame.index);
        };
    };
    catalog.addFrames("bighole", 1, 5, 1, ".png", 170, HOLE_H, bigHole(false));
    catalog.addFrames("bigholegreen", 1, 5, 1, ".png", 170, HOLE_H, bigHole(true));
    catalog.add("obstaclebase.png", 70, 44, drawObstacleBase);
    catalog.add("obstacleci.png", 42, 58, drawObstacleSpike);
}

} // namespace art
