/*
 * Draws a gowned figure with a sword from vector shapes laid back to front around the canvas
 * origin. drawPrincessBoss paints the cape, gown and far arm, has drawPrincessBossHead add the
 * head, then poses the sword from a table of keys and partly covers it with the sheath and near
 * arm. Two inputs drive the pose: draw carries the sword from the sheath to its final level aim,
 * while hurt tilts the body, changes the eyes and takes the sword away.
 */
#include "tools/baker/art/Bosses.h"
#include "tools/baker/art/Style.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace art {

namespace {

constexpr Color SKIN = Color::hex(0xf3d6e6);
constexpr Color HAIR = Color::hex(0xe8ecff);
constexpr Color HAIR_SHADE = Color::hex(0x9aa2d8);
constexpr Color GOWN = Color::hex(0x4a2a7a);
constexpr Color GOWN_SHADE = Color::hex(0x26124a);
constexpr Color TRIM = Color::hex(0xff4fa0);
constexpr Color GOLD = Color::hex(0xffd23a);
constexpr Color STEEL = Color::hex(0xe6f0ff);

} // namespace

// Moves the origin to the hilt and turns +x along the blade, so the parts can be drawn lying flat.
// The tip ends 80 units from the hilt, a length drawPrincessBoss repeats when it places the
// sparkle.
void drawPrincessSword(Canvas& canvas, Vec2 hilt, float angle) {
    canvas.save();
    canvas.translate(hilt.x, hilt.y);
    canvas.rotate(angle);
    // Blade along +x from the guard.
    inked(canvas, Path::polygon({{6, -3.5f}, {70, -3}, {80, 0}, {70, 3}, {6, 3.5f}}),
          Paint::linear({0, -3}, {0, 3}, STEEL, STEEL.shade(-0.35f)), 1.5f);
    canvas.stroke(Path::polyline({{8, 0}, {70, 0}}), 0.8f, Color::hex(0xffffff, 0.8f));
    inked(canvas, Path::roundedRect(2, -10, 5, 20, 2), GOLD, 1.4f);
    inked(canvas, Path::roundedRect(-10, -2.5f, 12, 5, 2), TRIM.shade(-0.3f), 1.4f);
    inked(canvas, Path::circle({-11, 0}, 3), GOLD, 1.2f);
    canvas.restore();
}

namespace {

void sparkleAt(Canvas& canvas, Vec2 p) { sparkle(canvas, p, 12, Color::hex(0xffffff)); }

} // namespace

// Drawn around the origin, so the caller positions it by translating the canvas. The order
// matters: back hair, face, fringe, tiara, then the features on top.
void drawPrincessBossHead(Canvas& canvas, bool hurt) {
    // Long white hair behind, the face turned left, a dark tiara.
    inked(canvas, Path::smoothClosed({{-12, -12}, {4, -20}, {18, -10}, {20, 14}, {24, 34}, {8, 30}, {2, 8}}),
          Paint::linear({0, -20}, {0, 34}, HAIR, HAIR_SHADE), 1.6f);
    inked(canvas, Path::smoothClosed({{-14, -4}, {-8, -14}, {6, -14}, {10, 0}, {4, 12}, {-6, 12}, {-14, 6}}),
          Paint::radial({-4, -2}, 18, SKIN, SKIN.shade(-0.15f)), 1.6f);
    inked(canvas,
          Path::smoothClosed(
              {{-15, -4}, {-10, -16}, {6, -18}, {12, -6}, {6, -8}, {0, -11}, {-6, -7}, {-12, -8}}),
          HAIR, 1.4f);
    inked(canvas, Path::polygon({{-10, -14}, {-8, -24}, {-3, -17}, {1, -26}, {5, -17}, {9, -23}, {9, -13}}),
          GOWN.shade(0.2f), 1.2f);
    canvas.fill(Path::circle({1, -17}, 1.8f), TRIM);
    for (int i = 0; i < 2; ++i) {
        const Vec2 e{-9.f + static_cast<float>(i) * 7, -3};
        if (hurt) {
            // Two separate polylines, so that no line links the strokes of the cross.
            Path x;
            x.add(Path::polyline({e + Vec2{-2.4f, -2.4f}, e + Vec2{2.4f, 2.4f}}));
            x.add(Path::polyline({e + Vec2{2.4f, -2.4f}, e + Vec2{-2.4f, 2.4f}}));
            canvas.stroke(x, 1.4f, INK);
        } else {
            canvas.fill(Path::ellipse(e, 2.1f, 2.6f), Color::hex(0xd81e5b));
            canvas.fill(Path::circle(e + Vec2{-0.6f, -0.9f}, 0.7f), Color::hex(0xffffff));
            // The brows slope down towards each other: the left one drops from -4.6 to -3.6 above
            // the eye centre, the right one rises from -3.2 to -4.2.
            canvas.stroke(Path::polyline({e + Vec2{-3, -4.6f + static_cast<float>(i) * 1.4f},
                                          e + Vec2{3, -3.6f - static_cast<float>(i) * 0.6f}}),
                          1.2f, INK);
        }
    }
    canvas.stroke(Path::polyline({{-10, 6}, {-7, 5.2f}, {-4, 6}}), 1.1f, INK);
}

void drawPrincessBoss(Canvas& canvas, float draw, float hurt) {
    canvas.save();
    canvas.rotate(hurt * 0.35f);
    // Cape and gown, wide at the hem.
    inked(canvas, Path::smoothClosed({{-6, -40}, {14, -42}, {34, 30}, {40, 78}, {14, 74}}),
          Paint::linear({0, -40}, {30, 78}, TRIM.shade(-0.2f), TRIM.shade(-0.55f)), 1.8f);
    inked(canvas,
          Path::smoothClosed(
              {{-10, -10}, {10, -10}, {20, 40}, {30, 78}, {6, 80}, {-16, 80}, {-34, 76}, {-22, 36}}),
          Paint::linear({-30, 0}, {30, 0}, GOWN.shade(0.15f), GOWN_SHADE), 2);
    for (int i = 0; i < 3; ++i)
        canvas.stroke(Path::smoothOpen({{-4 + 6.f * static_cast<float>(i), -6},
                                        {-8 + 8.f * static_cast<float>(i), 40},
                                        {-16 + 14.f * static_cast<float>(i), 78}}),
                      1.2f, INK.withAlpha(0.4f));
    canvas.fill(Path::rect(-28, 70, 56, 5), TRIM.withAlpha(0.8f));
    inked(canvas, Path::smoothClosed({{-10, -40}, {10, -40}, {12, -24}, {8, -8}, {-8, -8}, {-12, -24}}),
          Paint::linear({0, -40}, {0, -8}, GOWN.shade(0.25f), GOWN), 1.8f);
    canvas.fill(Path::roundedRect(-10, -12, 20, 4, 2), GOLD);
    // Far arm steadies the sheath at her hip.
    const Vec2 sheathTop{12, -8};
    inked(canvas, Path::taper({{6, -36}, {12, -22}, {13, -10}}, 7, 5), SKIN.shade(-0.1f), 1.5f);
    canvas.save();
    canvas.translate(2, -52);
    // Undoes part of the body's tilt: at hurt = 1 the head keeps 0.35 - 0.15 = 0.2 radians.
    canvas.rotate(-0.15f * hurt);
    drawPrincessBossHead(canvas, hurt > 0.3f);
    canvas.restore();
    // The sword slides out of its sheath along the sheath's line, goes up over her head, then sweeps
    // forward until it points left at the heroine.
    struct Key {
        // Position within the draw, rising strictly from 0 to 1, since the gap between neighbours
        // is a divisor below.
        float at;
        Vec2 hand;
        float blade; // direction of the blade, radians
    };
    // The first two keys share an angle, and the hand moves along that same line, so the blade
    // slides straight out. The last angle is -180 rather than 180 because angles are mixed as
    // plain numbers, and 180 would swing the blade the long way round from -160.
    const Key keys[] = {{0, {10, -12}, degrees(62)},
                        {0.25f, {-4, -38}, degrees(62)},
                        {0.5f, {-8, -60}, degrees(-120)},
                        {0.75f, {-26, -52}, degrees(-160)},
                        {1, {-32, -38}, degrees(-180)}};
    const float d = std::clamp(draw, 0.f, 1.f);
    std::size_t k = 0;
    // Stops at the last pair of keys, so k + 1 stays valid and d = 1 gives u = 1. For d = 0.6, k
    // is 2 and u is 0.4, which puts the hand at (-15.2, -56.8) and the blade at -136 degrees.
    while (k + 2 < std::size(keys) && d > keys[k + 1].at)
        ++k;
    const float u = (d - keys[k].at) / (keys[k + 1].at - keys[k].at);
    const Vec2 hand = lerp(keys[k].hand, keys[k + 1].hand, u);
    const float blade = keys[k].blade + (keys[k + 1].blade - keys[k].blade) * u;
    if (hurt <= 0)
        drawPrincessSword(canvas, hand, blade);
    // Painted after the sword to hide the part of the blade still inside.
    inked(canvas,
          Path::polygon({sheathTop + Vec2{-2, -2}, sheathTop + Vec2{26, 50}, sheathTop + Vec2{21, 52},
                         sheathTop + Vec2{-5, 2}}),
          GOWN_SHADE.shade(0.2f), 1.4f);
    const Vec2 shoulder{-6, -36};
    // Comes last so that the arm and hand lie over the grip; it follows the keyed hand even when
    // no sword is drawn.
    inked(canvas, Path::taper({shoulder, hand}, 7, 5), SKIN, 1.5f);
    canvas.fill(Path::circle(hand, 3.6f), SKIN);
    // Marks the tip once the sword is fully drawn: hand (-32, -38) plus 80 units to the left gives
    // (-112, -38).
    if (d >= 1 && hurt <= 0)
        sparkleAt(canvas, hand + Vec2{std::cos(blade), std::sin(blade)} * 80.f);
    canvas.restore();
}

} // namespace art
