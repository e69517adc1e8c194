/*
 * Paints a sunny meadow or a dusk forest for a chosen stretch of the world, working from the sky
 * forward through hills and trees to the floor, so that later layers cover what lies behind them.
 * Both painters place repeated features through eachCell, which numbers cells along the world and
 * not along the picture, and take hill heights from ridge. The numbers that draw a hill with
 * fillRidge are passed to ridge again to stand trees, flowers or mushrooms on it. No state is kept
 * between calls.
 */
#include "tools/baker/art/Landscape.h"

#include "tools/baker/art/Style.h"

#include <cmath>

namespace art {

namespace {

// Features sit one to a cell of the world's x axis, jittered inside it.
template <typename DrawOne>
void eachCell(const Canvas& canvas, float left, float cell, float margin, int salt, DrawOne drawOne) {
    // Cells count from world x 0 and are negative to the left of it. With left 40, width 960, cell
    // 340 and margin 200 the loop runs from cell -1 to cell 4. The margin keeps features whose
    // middle is off the picture but whose edge still shows, so it must be at least their half
    // width.
    const int first = static_cast<int>(std::floor((left - margin) / cell));
    const int last = static_cast<int>(std::ceil((left + static_cast<float>(canvas.width()) + margin) / cell));
    for (int i = first; i <= last; ++i)
        drawOne(i, static_cast<float>(i) * cell - left + cell * scatter(i, salt));
}

// A rolling skyline: the y of a hill line at world x, made of a few slow waves.
float ridge(float worldX, float base, float height, float seed) {
    // The two waves add at most 0.5 either way, so y stays between base - height and base: base
    // 360 with height 110 gives 250 to 360. The seed shifts the waves so that stacked hills differ
    // in shape.
    return base - height * (0.5f + 0.3f * std::sin(worldX * 0.0021f + seed) +
                            0.2f * std::sin(worldX * 0.0057f + seed * 2.3f));
}

void fillRidge(Canvas& canvas, float left, float base, float height, float seed, const Paint& paint,
               float line, Color ink) {
    std::vector<Vec2> pts;
    const float w = static_cast<float>(canvas.width());
    // Sampled at fixed world positions, so that neighbouring pictures cut the curve the same way.
    constexpr float STEP = 12;
    // Starts at the last multiple of STEP at or before left - 20, then turns it into picture x.
    // With left 40 that is world x 12, picture x -28.
    for (float x = std::floor((left - 20) / STEP) * STEP - left; x <= w + 20; x += STEP)
        pts.push_back({x, ridge(x + left, base, height, seed)});
    // The sides and bottom close outside the picture, so an outline shows only along the crest.
    pts.push_back({w + 20, static_cast<float>(canvas.height()) + 10});
    pts.push_back({-20, static_cast<float>(canvas.height()) + 10});
    if (line > 0)
        canvas.outlined(Path::polygon(pts), paint, line, ink);
    else
        canvas.fill(Path::polygon(pts), paint);
}

} // namespace

void drawCloud(Canvas& canvas, Vec2 at, float size) {
    const Color color = Color::hex(0xffffff);
    // Four overlapping puffs share one path, so a single gradient runs through the whole cloud.
    // They reach from 1.3 size above `at` to 0.55 size below it.
    Path puff;
    puff.add(Path::ellipse(at, size * 1.5f, size * 0.55f));
    puff.add(Path::circle(at + Vec2{-size * 0.6f, -size * 0.35f}, size * 0.6f));
    puff.add(Path::circle(at + Vec2{size * 0.2f, -size * 0.55f}, size * 0.75f));
    puff.add(Path::circle(at + Vec2{size * 0.9f, -size * 0.25f}, size * 0.5f));
    canvas.outlined(
        puff,
        Paint::linear(at + Vec2{0, -size * 1.2f}, at + Vec2{0, size * 0.5f}, color, color.shade(-0.12f)),
        1.5f, Color::hex(0x8fb8e0));
    canvas.fill(Path::ellipse(at + Vec2{-size * 0.1f, -size * 0.6f}, size * 0.45f, size * 0.18f),
                Color::hex(0xffffff, 0.8f));
}

namespace {

// `foot` is the bottom of the trunk, and the crown tops out 1.8 size above it. The trunk goes
// first because the crown has to cover its upper end.
void roundTree(Canvas& canvas, Vec2 foot, float size, Color leaf, Color ink) {
    canvas.outlined(Path::taper({foot, foot + Vec2{0, -size * 0.9f}}, size * 0.22f, size * 0.15f),
                    Color::hex(0x8a5a32), 1.6f, ink);
    Path crown;
    crown.add(Path::circle(foot + Vec2{0, -size * 1.25f}, size * 0.55f));
    crown.add(Path::circle(foot + Vec2{-size * 0.42f, -size * 0.95f}, size * 0.4f));
    crown.add(Path::circle(foot + Vec2{size * 0.45f, -size * 0.98f}, size * 0.42f));
    canvas.outlined(crown,
                    Paint::radial(foot + Vec2{-size * 0.25f, -size * 1.5f}, size * 1.1f, leaf.shade(0.3f),
                                  leaf.shade(-0.2f)),
                    1.6f, ink);
    canvas.fill(Path::circle(foot + Vec2{-size * 0.18f, -size * 1.42f}, size * 0.16f),
                Color::hex(0xffffff, 0.25f));
}

void pine(Canvas& canvas, Vec2 foot, float size, Color color, Color ink, float line) {
    Path tree;
    // Tiers start 0.28 size apart but are 0.42 size tall, so they overlap. At size 100 their bases
    // lie 25, 53 and 81 above the foot and the tip at 123.
    for (int tier = 0; tier < 3; ++tier) {
        const float y = foot.y - size * (0.25f + 0.28f * static_cast<float>(tier));
        const float half = size * (0.36f - 0.08f * static_cast<float>(tier));
        tree.add(Path::polygon({{foot.x - half, y}, {foot.x, y - size * 0.42f}, {foot.x + half, y}}));
    }
    tree.add(Path::rect(foot.x - size * 0.05f, foot.y - size * 0.3f, size * 0.1f, size * 0.3f));
    if (line > 0)
        canvas.outlined(tree, color, line, ink);
    else
        canvas.fill(tree, color);
}

} // namespace

// Heights and gradient ends are fixed y values made for a picture 540 high; only x follows `left`.
void drawMeadow(Canvas& canvas, float left) {
    const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    canvas.fill(
        Path::rect(0, 0, w, h),
        Paint::linear({0, 0}, {0, 330},
                      {{0, Color::hex(0x4fb4ff)}, {0.7f, Color::hex(0x9fdcff)}, {1, Color::hex(0xe8f8ff)}}));
    // The sun hangs over the start of the meadow.
    const Vec2 sun{380 - left, 90};
    // The rays reach 190 from the sun, so beyond 200 outside either edge nothing of them would
    // show.
    if (sun.x > -200 && sun.x < w + 200) {
        for (int i = 0; i < 16; ++i) {
            const float a = static_cast<float>(i) * TAU / 16;
            canvas.fill(Path::polygon({sun, polar(sun, 190, a - 0.07f), polar(sun, 190, a + 0.07f)}),
                        Color::hex(0xffffff, 0.16f));
        }
        glow(canvas, sun, 110, Color::hex(0xfff6c0, 0.8f));
        canvas.outlined(Path::circle(sun, 42),
                        Paint::radial(sun + Vec2{-10, -10}, 50, Color::hex(0xfffbe0), Color::hex(0xffd24a)),
                        2, Color::hex(0xf0a020));
    }
    eachCell(canvas, left, 340, 200, 1, [&](int i, float x) {
        drawCloud(canvas, {x, 60 + 120 * scatter(i, 2)}, 30 + 22 * scatter(i, 3));
    });
    // Far blue hills, then nearer green ones with trees on their crests, then the meadow floor.
    fillRidge(canvas, left, 320, 130, 1.0f,
              Paint::linear({0, 190}, {0, 330}, Color::hex(0xa6cfe8), Color::hex(0xc8e6f0)), 0, INK);
    fillRidge(canvas, left, 360, 110, 4.0f,
              Paint::linear({0, 250}, {0, 380}, Color::hex(0x8fd86a), Color::hex(0x6cbf52)), 1.5f,
              Color::hex(0x3f8a3a));
    eachCell(canvas, left, 150, 80, 5, [&](int i, float x) {
        // The choice hangs on the cell number alone, so a gap in the trees is the same gap in a
        // neighbouring picture.
        if (scatter(i, 6) < 0.35f)
            return;
        // Base, height and seed must match the fillRidge call above, or the trees would float or
        // sink. Adding `left` turns picture x back into world x, and the extra 6 plants the foot
        // just below the crest.
        const float y = ridge(x + left, 360, 110, 4.0f) + 6;
        roundTree(canvas, {x, y}, 26 + 18 * scatter(i, 7), Color::hex(0x4fb848), Color::hex(0x2f6a34));
    });
    fillRidge(canvas, left, 420, 60, 7.0f,
              Paint::linear({0, 350}, {0, 440}, Color::hex(0x7fd458), Color::hex(0x58b040)), 1.5f,
              Color::hex(0x2f7a34));
    eachCell(canvas, left, 110, 60, 8, [&](int i, float x) {
        // The height is taken once for the clump of four. The hill rises less than 5 over the
        // clump's 42 width, so starting 14 below the crest keeps the last flower on the grass too.
        const float y = ridge(x + left, 420, 60, 7.0f) + 14 + 20 * scatter(i, 9);
        const Color petals[3] = {Color::hex(0xffffff), Color::hex(0xffe14a), Color::hex(0xff8ac8)};
        for (int k = 0; k < 4; ++k) {
            const Vec2 f{x + 14 * static_cast<float>(k), y + 6 * scatter(i, k)};
            // The remainder is negative for negative cells, hence the second step: cell -1 with k
            // 0 gives -1, then 2, a valid index.
            canvas.fill(Path::star(f, 4, 2, 5), petals[((i + k) % 3 + 3) % 3]);
            canvas.fill(Path::circle(f, 1.2f), Color::hex(0xffb020));
        }
    });
    // The nearest hill's gradient ends at y 440 in this same green, so no edge shows where the
    // floor begins.
    canvas.fill(Path::rect(0, 440, w, h - 440), Color::hex(0x58b040));
}

void drawForest(Canvas& canvas, float left) {
    const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
    canvas.fill(Path::rect(0, 0, w, h), Paint::linear({0, 0}, {0, 360},
                                                      {{0, Color::hex(0x2a1850)},
                                                       {0.55f, Color::hex(0x6a3a8a)},
                                                       {0.85f, Color::hex(0xd86a8a)},
                                                       {1, Color::hex(0xffa07a)}}));
    eachCell(canvas, left, 60, 10, 11, [&](int i, float x) {
        const Vec2 star{x, 10 + 180 * scatter(i, 12)};
        canvas.fill(Path::circle(star, 0.8f + 1.2f * scatter(i, 13)),
                    Color::hex(0xfff6d0, 0.5f + 0.5f * scatter(i, 14)));
    });
    const Vec2 moon{1500 - left, 95};
    // There is one moon, at world x 1500: left 1000 puts it at x 500, while left 2000 gives -500
    // and skips it.
    if (moon.x > -150 && moon.x < w + 150) {
        glow(canvas, moon, 100, Color::hex(0xffe6f6, 0.55f));
        canvas.fill(Path::circle(moon, 36), Color::hex(0xfff2e0));
        canvas.fill(Path::circle(moon + Vec2{-10, 6}, 6), Color::hex(0xe8d2d8));
        canvas.fill(Path::circle(moon + Vec2{8, 12}, 4), Color::hex(0xe8d2d8));
    }
    // Far violet hills with a fringe of pines, nearer dark woods, then the forest floor.
    fillRidge(canvas, left, 330, 120, 2.0f,
              Paint::linear({0, 200}, {0, 340}, Color::hex(0x6a4a9a), Color::hex(0x8a5a9a)), 0, INK);
    eachCell(canvas, left, 46, 40, 15, [&](int i, float x) {
        const float y = ridge(x + left, 330, 120, 2.0f) + 10;
        pine(canvas, {x, y}, 40 + 30 * scatter(i, 16), Color::hex(0x4e3680), INK, 0);
    });
    fillRidge(canvas, left, 380, 80, 5.0f,
              Paint::linear({0, 300}, {0, 400}, Color::hex(0x4a2f78), Color::hex(0x3a2464)), 1.5f,
              Color::hex(0x1e1238));
    eachCell(canvas, left, 120, 100, 17, [&](int i, float x) {
        // The feet stand 30 below this hill's crest, and the front ridge drawn next hides whatever
        // falls behind it.
        const float y = ridge(x + left, 380, 80, 5.0f) + 30;
        pine(canvas, {x, y}, 90 + 60 * scatter(i, 18),
             Color::hex(0x35215e).mix(Color::hex(0x2a6a6a), 0.2f * scatter(i, 19)), Color::hex(0x150b2a),
             1.6f);
    });
    fillRidge(canvas, left, 430, 40, 8.0f,
              Paint::linear({0, 380}, {0, 450}, Color::hex(0x3a2868), Color::hex(0x2a1a50)), 1.5f,
              Color::hex(0x150b2a));
    // Glowing mushrooms and fireflies.
    eachCell(canvas, left, 130, 40, 20, [&](int i, float x) {
        const float y = ridge(x + left, 430, 40, 8.0f) + 12 + 10 * scatter(i, 21);
        const Color cap = scatter(i, 22) < 0.5f ? Color::hex(0x5ae8ff) : Color::hex(0xff7ad8);
        glow(canvas, {x, y - 8}, 18, cap.withAlpha(0.45f));
        // The stem goes before the cap, whose flat underside at y - 7 covers the stem's top at y -
        // 8.
        canvas.outlined(Path::rect(x - 1.5f, y - 8, 3, 8), Color::hex(0xe8e0ff), 1, Color::hex(0x150b2a));
        canvas.outlined(Path::arcBand({x, y - 7}, 0, 7, PI, TAU), cap, 1, Color::hex(0x150b2a));
    });
    eachCell(canvas, left, 70, 20, 23, [&](int i, float x) {
        glow(canvas, {x, 220 + 180 * scatter(i, 24)}, 6, Color::hex(0xfff27a, 0.8f));
    });
    // Continues the colour in which the front ridge's gradient ends at y 450.
    canvas.fill(Path::rect(0, 450, w, h - 450), Color::hex(0x2a1a50));
}

} // namespace art
