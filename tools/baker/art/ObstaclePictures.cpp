// The ground obstacles: stones and their breaking, holes in the walking surface in both sceneries and
// their crumbling, and the spiked obstacle's two parts.
#include <cmath>

#include "tools/baker/art/Pictures.h"
#include "tools/baker/art/Style.h"

namespace art {

namespace {

constexpr Color ROCK = Color::hex(0x9aa3b8);
constexpr Color ROCK_SHADE = Color::hex(0x5d6580);
constexpr Color MOSS = Color::hex(0x6fc64a);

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
    inked(canvas, Path::smoothClosed(pts), Paint::radial({base.x - w * 0.2f, base.y - h * 0.75f}, h * 1.1f, ROCK.shade(0.35f), ROCK_SHADE),
          2);
    // Cracks, a few facets of light and a cap of moss.
    canvas.stroke(Path::polyline({{base.x + w * 0.1f, base.y - h * 0.85f}, {base.x + w * 0.02f, base.y - h * 0.6f},
                                  {base.x + w * 0.14f, base.y - h * 0.45f}}),
                  1.4f, INK.withAlpha(0.6f));
    canvas.fill(Path::ellipse({base.x - w * 0.2f, base.y - h * 0.7f}, w * 0.12f, h * 0.07f), Color::hex(0xffffff, 0.45f));
    canvas.fill(Path::smoothClosed({{base.x - w * 0.3f, base.y - h * 0.86f}, {base.x - w * 0.05f, base.y - h * 1.0f},
                                    {base.x + w * 0.25f, base.y - h * 0.9f}, {base.x + w * 0.1f, base.y - h * 0.82f},
                                    {base.x - w * 0.1f, base.y - h * 0.86f}}),
                MOSS.withAlpha(0.9f));
}

void drawStoneBreak(Canvas& canvas, const Frame& frame) {
    // The boulder bursts into chunks that fly apart and drop, in a cloud of dust.
    const float p = frame.progress();
    const Vec2 base{48, 110};
    glow(canvas, {base.x, base.y - 30}, 30 + 30 * p, Color::hex(0xe8dcc8, 0.7f * (1 - p)));
    for (int i = 0; i < 7; ++i) {
        const float dir = -PI / 2 + (scatter(i, 3) - 0.5f) * 2.6f;
        const float speed = 22 + 30 * scatter(i, 4);
        const Vec2 at{base.x + std::cos(dir) * speed * p, base.y - 30 + std::sin(dir) * speed * p + 40 * p * p};
        const float size = (7 + 8 * scatter(i, 5)) * (1 - 0.3f * p);
        canvas.save();
        canvas.translate(at.x, at.y);
        canvas.rotate(p * (scatter(i, 6) - 0.5f) * 6);
        inked(canvas, Path::polygon({{-size, -size * 0.6f}, {size * 0.2f, -size}, {size, -size * 0.1f}, {size * 0.4f, size * 0.8f},
                                     {-size * 0.7f, size * 0.6f}}),
              Paint::linear({0, -size}, {0, size}, ROCK.shade(0.2f), ROCK_SHADE), 1.5f);
        canvas.restore();
    }
}

struct HoleLook {
    Color soil, soilShade, lip, lipShade, deep;
};

HoleLook holeLook(bool meadow) {
    if (meadow)
        return {Color::hex(0xa8683a), Color::hex(0x6e3e22), Color::hex(0x7cd24e), Color::hex(0x3f9a34), Color::hex(0x1e120c)};
    return {Color::hex(0x5b3f86), Color::hex(0x33225a), Color::hex(0x8a5cc8), Color::hex(0x4c2f8a), Color::hex(0x0c0716)};
}

// A gap in the walking surface, the full height of the picture: its mouth at the top, opening onto
// darkness all the way down. `crumble` 0 to 1 shakes the rims loose, pebbles falling in.
void drawHole(Canvas& canvas, float w, float h, bool meadow, float crumble, int frame) {
    const HoleLook look = holeLook(meadow);
    const float shake = crumble > 0 ? (frame % 2 ? 1.5f : -1.5f) : 0;
    const float mouthY = 8;
    const float left = 10, right = w - 10;
    // The pit: dark, a little lighter at its walls.
    Path pit = Path::rect(0, mouthY, w, h);
    canvas.fill(pit, Paint::linear({0, mouthY}, {0, h}, look.soilShade.mix(look.deep, 0.6f), look.deep));
    canvas.fill(Path::rect(left + 8, mouthY + 6, right - left - 16, h), Paint::linear({left, 0}, {right, 0},
                {{0, look.deep.withAlpha(0)}, {0.5f, look.deep}, {1, look.deep.withAlpha(0)}}));
    // Jagged soil walls on both sides, shaken by the crumble.
    for (int side = 0; side < 2; ++side) {
        const float x0 = side == 0 ? 0.f : w;
        const float edge = side == 0 ? left : right;
        const float dir = side == 0 ? 1.f : -1.f;
        std::vector<Vec2> wall{{x0, 0}, {x0, h}};
        for (int i = 8; i >= 0; --i) {
            const float y = h * static_cast<float>(i) / 8;
            wall.push_back({edge + dir * (6 * scatter(side, i) - 2) + shake * dir, y});
        }
        inked(canvas, Path::polygon(wall), Paint::linear({x0, 0}, {edge, 0}, look.soil, look.soilShade), 1.5f);
        // Grass or moss lip over the rim.
        Path lip = Path::smoothClosed({{x0 - dir * 4, -2}, {edge + dir * 6 + shake * dir, 0}, {edge + dir * 4 + shake * dir, mouthY + 4},
                                       {x0 - dir * 4, mouthY + 6}});
        inked(canvas, lip, Paint::linear({0, -2}, {0, mouthY + 6}, look.lip, look.lipShade), 1.5f);
    }
    // Pebbles dropping in as the rims give way.
    if (crumble > 0) {
        for (int i = 0; i < 6; ++i) {
            const float x = left + 10 + (right - left - 20) * scatter(i, 11);
            const float y = mouthY + (h - mouthY) * std::fmod(crumble + scatter(i, 12) * 0.5f, 1.f);
            inked(canvas, Path::circle({x, y}, 2.5f + 2 * scatter(i, 13)), look.soil, 1.2f);
        }
    }
}

void drawObstacleBase(Canvas& canvas) {
    // A banded wooden block the spike is set on.
    inked(canvas, Path::roundedRect(4, 6, 62, 34, 6), Paint::linear({0, 6}, {0, 40}, Color::hex(0xc98a4a), Color::hex(0x8a5428)), 2);
    for (int i = 0; i < 3; ++i)
        canvas.stroke(Path::polyline({{8, 14 + 9.f * static_cast<float>(i)}, {62, 14 + 9.f * static_cast<float>(i)}}), 1.2f,
                      INK.withAlpha(0.35f));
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
    // Holes are as tall as the ground up to the walking surface.
    catalog.add("smallhole.png", 100, 122, [](Canvas& canvas) { drawHole(canvas, 100, 122, false, 0, 0); });
    catalog.add("smallholegreen.png", 100, 122, [](Canvas& canvas) { drawHole(canvas, 100, 122, true, 0, 0); });
    const auto bigHole = [](bool meadow) {
        return [meadow](Canvas& canvas, const Frame& frame) {
            drawHole(canvas, 170, 122, meadow, frame.index == 0 ? 0 : frame.progress(), frame.index);
        };
    };
    catalog.addFrames("bighole", 1, 5, 1, ".png", 170, 122, bigHole(false));
    catalog.addFrames("bigholegreen", 1, 5, 1, ".png", 170, 122, bigHole(true));
    catalog.add("obstaclebase.png", 70, 44, drawObstacleBase);
    catalog.add("obstacleci.png", 42, 58, drawObstacleSpike);
}

} // namespace art
