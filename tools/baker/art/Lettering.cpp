/*
 * Lays out a text twice over, first adding up the letter widths to centre it and then gathering
 * the strokes into one path, which is stroked as rim, fill and glint.
 */
#include "tools/baker/art/Lettering.h"

#include "tools/baker/art/Style.h"

#include <map>
#include <vector>

namespace art {

namespace {

using Strokes = std::vector<std::vector<Vec2>>;

// Each letter in a box 0.62 wide and 1 high, y downwards.
const std::map<char, Strokes>& letters() {
    static const std::map<char, Strokes> table = {
        {'A', {{{0, 1}, {0.31f, 0}, {0.62f, 1}}, {{0.12f, 0.62f}, {0.5f, 0.62f}}}},
        {'F', {{{0.6f, 0}, {0, 0}, {0, 1}}, {{0, 0.48f}, {0.46f, 0.48f}}}},
        {'I', {{{0.31f, 0}, {0.31f, 1}}}},
        {'K', {{{0, 0}, {0, 1}}, {{0.6f, 0}, {0.02f, 0.55f}}, {{0.2f, 0.4f}, {0.62f, 1}}}},
        {'L', {{{0, 0}, {0, 1}, {0.58f, 1}}}},
        {'N', {{{0, 1}, {0, 0}, {0.62f, 1}, {0.62f, 0}}}},
    };
    return table;
}

float advance(char c) { return c == 'I' ? 0.42f : 0.86f; }

} // namespace

void drawLettering(Canvas& canvas, const std::string& text, Vec2 centre, float height, const Paint& paint) {
    float width = 0;
    for (char c : text)
        width += advance(c) * height;
    // No gap follows the last letter, so it must not count towards the centring.
    width -= 0.24f * height;
    Path all;
    float x = centre.x - width / 2;
    for (char c : text) {
        const auto it = letters().find(c);
        const float offset = c == 'I' ? -0.22f * height : 0;
        if (it != letters().end()) {
            for (const auto& stroke : it->second) {
                std::vector<Vec2> pts;
                for (const Vec2& p : stroke)
                    pts.push_back({x + offset + p.x * height, centre.y - height / 2 + p.y * height});
                all.add(Path::polyline(pts));
            }
        }
        x += advance(c) * height;
    }
    const float weight = height * 0.2f;
    // The rim shows 0.08 of the height on either side, 8 at height 100. Stroking the whole text at
    // once keeps one letter's rim off its neighbour's fill.
    canvas.stroke(all, weight + height * 0.16f, INK);
    canvas.stroke(all, weight, paint);
    // A glint along the upper strokes.
    canvas.save();
    canvas.translate(-weight * 0.12f, -weight * 0.18f);
    canvas.stroke(all, weight * 0.25f, Color::hex(0xffffff, 0.55f));
    canvas.restore();
}

} // namespace art
