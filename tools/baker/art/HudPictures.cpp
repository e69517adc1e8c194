// The HUD's pieces that are shapes: bars, markers, boss faces, buttons and panels.
#include "desktop/PlayerControls.h"
#include "tools/baker/art/Bosses.h"
#include "tools/baker/art/Heroine.h"
#include "tools/baker/art/Pictures.h"
#include "tools/baker/art/Style.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace art {

namespace {

constexpr Color PANEL = Color::hex(0x3a2a5a);
constexpr Color PANEL_LIGHT = Color::hex(0x6a52a0);
constexpr Color RIM = Color::hex(0xfff2d0);

// The light rim is stroked 2.5 inside the edge with a radius smaller by 2, so `radius` has to
// exceed 2: a 298 by 22 panel with radius 11 gets a 293 by 17 rim with radius 9.
void panel(Canvas& canvas, float x, float y, float w, float h, float radius) {
    inked(canvas, Path::roundedRect(x, y, w, h, radius),
          Paint::linear({0, y}, {0, y + h}, PANEL_LIGHT.withAlpha(0.92f), PANEL.withAlpha(0.92f)), 1.5f);
    canvas.stroke(Path::roundedRect(x + 2.5f, y + 2.5f, w - 5, h - 5, radius - 2), 1.5f, RIM.withAlpha(0.8f));
}

// The progress bar: a frame with a groove, and a fill that sits in the groove.
void drawProgressFrame(Canvas& canvas) {
    panel(canvas, 1, 1, 298, 22, 11);
    // This groove and the strip in drawProgressFill() share the size 288 by 12; change one and the
    // other must follow.
    canvas.fill(Path::roundedRect(6, 6, 288, 12, 6), Color::hex(0x1a1030, 0.75f));
}

void drawProgressFill(Canvas& canvas) {
    // Drawn so that, placed at (6, -0.5) on the frame, the bar fills its groove.
    canvas.fill(Path::roundedRect(0, 6.5f, 288, 12, 6),
                Paint::linear({0, 6}, {0, 18}, Color::hex(0xa8f06a), Color::hex(0x3fb840)));
    canvas.fill(Path::roundedRect(3, 8, 282, 3, 1.5f), Color::hex(0xffffff, 0.55f));
}

// The head is drawn last because the move and scale are not undone here. At 0.62 her 34 pixels
// become about 21, inside a badge 27 across.
void drawMarker(Canvas& canvas) {
    inked(canvas, Path::circle({15, 15}, 13.5f),
          Paint::radial({11, 10}, 16, Color::hex(0xffffff), Color::hex(0xbfe2ff)), 1.4f);
    canvas.translate(15, 16);
    canvas.scale(0.62f);
    drawHeroineHead(canvas, Outfit::HERO, Face::HAPPY, 0);
}

void drawFish(Canvas& canvas) {
    // The goal at the bar's end: a plump golden fish.
    inked(canvas, Path::polygon({{30, 15}, {40, 6}, {38, 15}, {40, 24}}), Color::hex(0xff9a2a), 1.4f);
    // The body reaches x = 33 and the tail starts at 30, so painting the body second hides the
    // join.
    inked(canvas, Path::smoothClosed({{4, 15}, {14, 5}, {28, 8}, {33, 15}, {28, 22}, {14, 25}}),
          Paint::linear({0, 5}, {0, 25}, Color::hex(0xffe27a), Color::hex(0xff9a2a)), 1.4f);
    canvas.fill(Path::circle({11, 13}, 2.4f), INK);
    canvas.fill(Path::circle({10.4f, 12.2f}, 0.8f), Color::hex(0xffffff));
    canvas.stroke(Path::smoothOpen({{18, 9}, {20, 15}, {18, 21}}), 1.2f, Color::hex(0xd0701a));
}

// The boss bar's groove lies where the fill lands when placed at (20, Hb/2 - 7).
void drawBossFrame(Canvas& canvas) {
    panel(canvas, 14, 9, 304, 24, 10);
    // The fill is 290 long and the groove 292, so at x = 20 it leaves one pixel free at either
    // end.
    canvas.fill(Path::roundedRect(19, 13, 292, 15, 6), Color::hex(0x1a1030, 0.8f));
}

// Both boss fills come from this one shape, so the two colours line up exactly when one is laid
// over the other.
void drawBossFill(Canvas& canvas, Color top, Color bottom) {
    canvas.fill(Path::roundedRect(0, 6, 290, 14, 5), Paint::linear({0, 6}, {0, 20}, top, bottom));
    canvas.fill(Path::roundedRect(3, 8, 284, 3, 1.5f), Color::hex(0xffffff, 0.45f));
}

// A boss's face framed in a round badge; the face is cut to the badge.
template <typename DrawFace> void bossBadge(Canvas& canvas, Color color, DrawFace drawFace) {
    inked(canvas, Path::circle({20, 20}, 18.5f),
          Paint::radial({14, 13}, 24, color.shade(0.4f), color.shade(-0.2f)), 1.5f);
    // The face gets a layer of its own so that the clip cuts the face and leaves the badge beneath
    // whole.
    canvas.beginLayer();
    // `drawFace` may move and scale the canvas. That is undone before clipLayer(), which reads its
    // path through the current transform and would otherwise cut in the wrong place.
    canvas.save();
    drawFace();
    canvas.restore();
    canvas.clipLayer(Path::circle({20, 20}, 17));
    canvas.endLayer();
    canvas.stroke(Path::circle({20, 20}, 17), 1.6f, RIM.withAlpha(0.9f));
}

void drawPauseButton(Canvas& canvas, bool pressed) {
    // Pressing shrinks the disc from radius 27 to 24, its shadow and ring with it; the two bars
    // keep their size.
    const float inset = pressed ? 3 : 0;
    const Vec2 c{30, 30};
    canvas.fill(Path::circle(c + Vec2{0, 2}, 27 - inset), Color{0, 0, 0, 0.3f});
    inked(canvas, Path::circle(c, 27 - inset),
          Paint::radial(c + Vec2{-8, -10}, 34, pressed ? Color::hex(0xc8a0ff) : Color::hex(0xffe27a),
                        pressed ? Color::hex(0x6a3ab0) : Color::hex(0xf08a1a)),
          1.8f);
    canvas.stroke(Path::circle(c, 23 - inset), 1.5f, Color::hex(0xffffff, 0.7f));
    // Side -1 and 1 give bars from x = 20.5 to 27.5 and 32.5 to 39.5, evenly about the middle at
    // 30.
    for (int side = -1; side <= 1; side += 2)
        inked(canvas, Path::roundedRect(c.x + static_cast<float>(side) * 6 - 3.5f, c.y - 10, 7, 20, 2.5f),
              Color::hex(0xffffff), 1.3f);
}

// Restores the transform it sets, which lets drawBookIcon() reuse it as part of a larger picture.
void drawCallBook(Canvas& canvas) {
    // A magic book lying open a little, with an eagle crest on the cover and a glow around it.
    glow(canvas, {40, 42}, 40, Color::hex(0xfff2a0, 0.6f));
    canvas.save();
    canvas.translate(40, 42);
    canvas.rotate(-0.12f);
    inked(canvas, Path::roundedRect(-24, -26, 48, 54, 5), Color::hex(0xfff6e0), 1.8f); // pages
    // The cover is the size of the pages but 3 further up and left, so the pages show along the
    // right and lower edges.
    inked(canvas, Path::roundedRect(-27, -29, 48, 54, 6),
          Paint::linear({-27, -29}, {21, 25}, Color::hex(0x9a3ae0), Color::hex(0x4a1a90)), 1.8f);
    canvas.stroke(Path::roundedRect(-22, -24, 38, 44, 4), 1.6f, Color::hex(0xffd23a));
    inked(canvas,
          Path::polygon({{-3, -14}, {10, -8}, {4, -6}, {8, 4}, {-3, 10}, {-14, 4}, {-10, -6}, {-16, -8}}),
          Color::hex(0xffd23a), 1.2f);
    canvas.fill(Path::circle({-3, -9}, 1.6f), INK);
    canvas.restore();
    sparkle(canvas, {64, 16}, 8, Color::hex(0xffffff));
}

void drawClockPanel(Canvas& canvas) {
    panel(canvas, 1, 1, 198, 38, 12);
    const Vec2 c{20, 20};
    inked(canvas, Path::circle(c, 12), Color::hex(0xfff6e0), 1.3f);
    canvas.stroke(Path::polyline({c + Vec2{0, -8}, c, c + Vec2{6, 3}}), 2, INK);
}

void drawScorePanel(Canvas& canvas) {
    panel(canvas, 1, 1, 198, 48, 14);
    inked(canvas, Path::star({24, 25}, 14, 6.5f, 5, -PI / 2),
          Paint::linear({0, 11}, {0, 39}, Color::hex(0xfff27a), Color::hex(0xf0a01a)), 1.4f);
}

// The shaft stops 10 short of the tip and the head is 16 long, so they overlap by 6 and the
// shaft's blunt end stays hidden. `from` and `to` must be distinct, since the direction divides by
// their distance, and more than 10 apart for the shaft to point forwards.
void arrow(Canvas& canvas, Vec2 from, Vec2 to) {
    const Vec2 d = to - from;
    const float len = length(d);
    const Vec2 u = d * (1 / len), n{-u.y, u.x};
    canvas.stroke(Path::polyline({from, to - u * 10}), 5, Color::hex(0xffffff));
    canvas.fill(Path::polygon({to, to - u * 16 + n * 9, to - u * 16 - n * 9}), Color::hex(0xffffff));
}

// The drawn pad: its middle, and where each of its buttons and its left stick sit from there.
constexpr Vec2 PAD_CENTRE{280, 200};
constexpr float FACE_BUTTON_RADIUS = 11;
constexpr Vec2 STICK_OFFSET{-58, 28};
constexpr float STICK_RADIUS = 15;

struct ButtonSpot {
    SDL_GameControllerButton button;
    Vec2 offset;
};

// These spots have to match the shapes in drawPad(): the BACK button's (-19, -9.5) is the middle
// of the 22 by 9 bar drawn from (-30, -14).
constexpr ButtonSpot BUTTON_SPOTS[] = {
    {SDL_CONTROLLER_BUTTON_A, {105, 22}},         {SDL_CONTROLLER_BUTTON_B, {127, 0}},
    {SDL_CONTROLLER_BUTTON_X, {83, 0}},           {SDL_CONTROLLER_BUTTON_Y, {105, -22}},
    {SDL_CONTROLLER_BUTTON_BACK, {-19, -9.5f}},   {SDL_CONTROLLER_BUTTON_START, {19, -9.5f}},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, {-105, -17}}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {-105, 19}},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {-123, 1}}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {-87, 1}},
};

// Empty for a button that the picture does not draw, which makes drawnControls() pass over it.
std::optional<Vec2> spotOf(SDL_GameControllerButton button) {
    for (const ButtonSpot& spot : BUTTON_SPOTS) {
        if (spot.button == button) {
            return PAD_CENTRE + spot.offset;
        }
    }
    return std::nullopt;
}

// What the picture shows, each in a ring: she jumps, the call book flies, the run pauses, the back key
// goes back (a ring beside each of its two buttons, so no arrow crosses the pad), the focus moves.
enum class Meaning { JUMP, CALL_BOOK, PAUSE, BACK, FOCUS };

struct Icon {
    Meaning meaning;
    Vec2 centre;
    float radius;
};

// Every Meaning needs an entry here, because iconFor() dereferences what it finds. Where one has
// several, a control points to the nearest.
constexpr Icon ICONS[] = {
    {Meaning::JUMP, {490, 246}, 42}, {Meaning::CALL_BOOK, {372, 62}, 42}, {Meaning::PAUSE, {284, 58}, 32},
    {Meaning::BACK, {196, 58}, 32},  {Meaning::BACK, {506, 122}, 32},     {Meaning::FOCUS, {62, 262}, 32},
};

// Folds the game's actions into the few signs shown; an action without a sign comes back empty and
// gets no arrow.
std::optional<Meaning> meaningOf(desktop::PlayerAction action) {
    switch (action) {
    case desktop::PlayerAction::JUMP:
    case desktop::PlayerAction::PRESS:
        return Meaning::JUMP;
    case desktop::PlayerAction::CALL_BOOK:
        return Meaning::CALL_BOOK;
    case desktop::PlayerAction::PAUSE:
    case desktop::PlayerAction::PAUSE_OR_HELP:
        return Meaning::PAUSE;
    case desktop::PlayerAction::BACK:
    case desktop::PlayerAction::LEAVE_FULL_SCREEN_OR_BACK:
        return Meaning::BACK;
    case desktop::PlayerAction::FOCUS_LEFT:
    case desktop::PlayerAction::FOCUS_RIGHT:
    case desktop::PlayerAction::FOCUS_UP:
    case desktop::PlayerAction::FOCUS_DOWN:
        return Meaning::FOCUS;
    default:
        return std::nullopt;
    }
}

// The icon of that meaning nearest `from`.
const Icon& iconFor(Meaning meaning, Vec2 from) {
    // From the B button's spot at (407, 200), the BACK icon at (506, 122) is about 126 away and
    // the one at (196, 58) about 254, so the former is chosen. A tie keeps the earlier entry.
    const Icon* nearest = nullptr;
    for (const Icon& icon : ICONS) {
        if (icon.meaning == meaning &&
            (!nearest || length(icon.centre - from) < length(nearest->centre - from))) {
            nearest = &icon;
        }
    }
    return *nearest;
}

// One control as the picture draws it: the d-pad's four buttons are one, as the stick's two axes are.
struct DrawnControl {
    // Rows of the button table with equal labels are merged into one control.
    std::string label;
    Vec2 spot;
    float reach; // how far from the spot its arrows start: clear of what is drawn there
    std::vector<Meaning> meanings;
};

// Keeps each meaning once, so that four directions all moving the focus give one arrow and not
// four.
void addMeaning(DrawnControl& control, Meaning meaning) {
    if (std::find(control.meanings.begin(), control.meanings.end(), meaning) == control.meanings.end()) {
        control.meanings.push_back(meaning);
    }
}

// Every pad control the controls tables give a meaning, placed on the drawn pad.
std::vector<DrawnControl> drawnControls() {
    std::vector<DrawnControl> controls;
    // Runs parallel to `controls` while the buttons are read: entry i counts the spots averaged
    // into control i.
    std::vector<int> spotsPerControl;
    for (const desktop::PadButton& row : desktop::PAD_BUTTONS) {
        const std::optional<Vec2> spot = spotOf(row.code);
        const std::optional<Meaning> meaning = meaningOf(row.action);
        if (!spot || !meaning) {
            continue;
        }
        auto control = std::find_if(controls.begin(), controls.end(),
                                    [&](const DrawnControl& c) { return c.label == row.label; });
        if (control == controls.end()) {
            controls.push_back({row.label, *spot, FACE_BUTTON_RADIUS + 4, {}});
            spotsPerControl.push_back(1);
            // push_back() may have moved the elements, so the iterator is taken afresh.
            control = controls.end() - 1;
        } else {
            // The middle of the control's buttons, and clear of all of them.
            int& count = spotsPerControl[static_cast<std::size_t>(control - controls.begin())];
            // A running mean. The d-pad's offsets taken up, down, left, right go from (-105, -17)
            // to (-105, 1), (-111, 1) and back to (-105, 1), the middle of the cross.
            control->spot = (control->spot * static_cast<float>(count) + *spot) * (1.0f / (count + 1));
            ++count;
            // The cross reaches 27 from its middle, so 30 clears it. The value is fitted to the
            // d-pad; a wider merged group would need more.
            control->reach = 30;
        }
        addMeaning(*control, *meaning);
    }
    // All rows of PAD_STICKS go into this one control under the first row's label, so the table
    // needs at least one row.
    DrawnControl stick{desktop::PAD_STICKS[0].label, PAD_CENTRE + STICK_OFFSET, STICK_RADIUS + 4, {}};
    for (const desktop::StickBinding& row : desktop::PAD_STICKS) {
        for (desktop::PlayerAction action : {row.pushedNegative, row.pushedPositive}) {
            if (const std::optional<Meaning> meaning = meaningOf(action)) {
                addMeaning(stick, *meaning);
            }
        }
    }
    controls.push_back(stick);
    return controls;
}

void drawPad(Canvas& canvas) {
    const Vec2 c = PAD_CENTRE;
    Path pad;
    pad.add(Path::roundedRect(c.x - 130, c.y - 55, 260, 100, 50));
    pad.add(Path::circle(c + Vec2{-105, 30}, 48));
    pad.add(Path::circle(c + Vec2{105, 30}, 48));
    inked(canvas, pad,
          Paint::linear({0, c.y - 55}, {0, c.y + 78}, Color::hex(0xf2f0ff), Color::hex(0xa8a0c8)), 2.5f);
    // Cross pad, the left stick, two small middle buttons, four face buttons in the usual colours.
    Path cross;
    cross.add(Path::roundedRect(c.x - 132, c.y - 8, 54, 18, 4));
    cross.add(Path::roundedRect(c.x - 114, c.y - 26, 18, 54, 4));
    inked(canvas, cross, Color::hex(0x4a4060), 1.5f);
    inked(canvas, Path::circle(c + STICK_OFFSET, STICK_RADIUS), Color::hex(0x6a6080), 1.5f);
    inked(canvas, Path::circle(c + STICK_OFFSET, STICK_RADIUS - 5), Color::hex(0x4a4060), 1.2f);
    inked(canvas, Path::roundedRect(c.x - 30, c.y - 14, 22, 9, 4), Color::hex(0x6a6080), 1.2f);
    inked(canvas, Path::roundedRect(c.x + 8, c.y - 14, 22, 9, 4), Color::hex(0x6a6080), 1.2f);
    const std::pair<SDL_GameControllerButton, Color> faces[] = {
        {SDL_CONTROLLER_BUTTON_A, Color::hex(0x4ad05a)},
        {SDL_CONTROLLER_BUTTON_B, Color::hex(0xf04a5a)},
        {SDL_CONTROLLER_BUTTON_X, Color::hex(0x4a9aff)},
        {SDL_CONTROLLER_BUTTON_Y, Color::hex(0xffd23a)},
    };
    for (const auto& [button, color] : faces) {
        // Placed from the table the arrows use, so buttons and arrows stay together; each button
        // listed above needs a row there, because the result is dereferenced.
        inked(canvas, Path::circle(*spotOf(button), FACE_BUTTON_RADIUS), color, 1.5f);
    }
}

// Knees drawn up and arms raised: a shoulder angle of 2.6 is past PI / 2, so the upper arm points
// up. At scale 0.62 her standing height of about 96 comes to about 60, inside a ring 84 across.
void drawJumpIcon(Canvas& canvas, Vec2 at, float radius) {
    inked(canvas, Path::circle(at, radius), Color::hex(0x4ad05a), 2);
    canvas.save();
    canvas.translate(at.x - 2, at.y + 4);
    canvas.scale(0.62f);
    HeroPose pose;
    pose.frontHip = 1.2f;
    pose.backHip = 0.8f;
    pose.frontKnee = 1.8f;
    pose.backKnee = 1.6f;
    pose.frontShoulder = 2.6f;
    pose.backShoulder = 2.2f;
    pose.capeLift = 0.9f;
    pose.face = Face::HAPPY;
    drawHeroine(canvas, pose);
    canvas.restore();
}

void drawBookIcon(Canvas& canvas, Vec2 at, float radius) {
    inked(canvas, Path::circle(at, radius), Color::hex(0x9a6af0), 2);
    canvas.save();
    // The book is drawn for an 80 by 80 picture, so its middle (40, 40) lands on `at`.
    canvas.translate(at.x - 40, at.y - 40);
    drawCallBook(canvas);
    canvas.restore();
}

// The HUD's own pause sign.
void drawPauseIcon(Canvas& canvas, Vec2 at, float radius) {
    inked(canvas, Path::circle(at, radius), Color::hex(0xf08a1a), 2);
    for (int side = -1; side <= 1; side += 2) {
        inked(canvas, Path::roundedRect(at.x + static_cast<float>(side) * 6 - 3.5f, at.y - 11, 7, 22, 2.5f),
              Color::hex(0xffffff), 1.3f);
    }
}

// A turn-back arrow: a bend on the right, its head pointing left at the top.
void drawBackIcon(Canvas& canvas, Vec2 at, float radius) {
    inked(canvas, Path::circle(at, radius), Color::hex(0xf04a5a), 2);
    const Vec2 bend = at + Vec2{3, 2};
    constexpr float BEND = 10;
    // The right half of a ring, 5 thick: angles from -PI / 2 to PI / 2 run clockwise from top to
    // bottom.
    canvas.fill(Path::arcBand(bend, BEND - 2.5f, BEND + 2.5f, -PI / 2, PI / 2), Color::hex(0xffffff));
    canvas.fill(Path::rect(bend.x - 9, bend.y + BEND - 2.5f, 9, 5), Color::hex(0xffffff));
    const Vec2 tip = bend + Vec2{-14, -BEND};
    canvas.fill(Path::polygon({tip, tip + Vec2{11, -8}, tip + Vec2{11, 8}}), Color::hex(0xffffff));
    // Bridges the gap between head and bend; it starts one pixel inside the head so no seam shows.
    canvas.fill(Path::rect(tip.x + 10, bend.y - BEND - 2.5f, 4, 5), Color::hex(0xffffff));
}

// A button in the focus frame, with the four ways the frame moves.
void drawFocusIcon(Canvas& canvas, Vec2 at, float radius) {
    inked(canvas, Path::circle(at, radius), Color::hex(0x4a9aff), 2);
    inked(canvas, Path::roundedRect(at.x - 10, at.y - 6, 20, 12, 4), Color::hex(0xf2f0ff), 1.2f);
    canvas.stroke(Path::roundedRect(at.x - 13, at.y - 9, 26, 18, 5), 2.5f, Color::hex(0xffd23a));
    for (int way = 0; way < 4; ++way) {
        // Quarter turns give right, down, left and up, as y grows downwards. Each tip is 24 from
        // the centre and its base 18, clear of the frame, which reaches 13 sideways.
        const float angle = static_cast<float>(way) * PI / 2;
        const Vec2 u{std::cos(angle), std::sin(angle)};
        const Vec2 n{-u.y, u.x};
        const Vec2 tip = at + u * 24;
        canvas.fill(Path::polygon({tip, tip - u * 6 + n * 5, tip - u * 6 - n * 5}), Color::hex(0xffffff));
    }
}

// A new Meaning needs a case here as well as an entry in ICONS.
void drawIcon(Canvas& canvas, const Icon& icon) {
    switch (icon.meaning) {
    case Meaning::JUMP:
        drawJumpIcon(canvas, icon.centre, icon.radius);
        break;
    case Meaning::CALL_BOOK:
        drawBookIcon(canvas, icon.centre, icon.radius);
        break;
    case Meaning::PAUSE:
        drawPauseIcon(canvas, icon.centre, icon.radius);
        break;
    case Meaning::BACK:
        drawBackIcon(canvas, icon.centre, icon.radius);
        break;
    case Meaning::FOCUS:
        drawFocusIcon(canvas, icon.centre, icon.radius);
        break;
    }
}

struct ArrowStart {
    Vec2 spot;
    float reach;
};

// The arrows into one icon come in side by side, from the left-most control to the right-most.
void arrowsInto(Canvas& canvas, const Icon& icon, std::vector<ArrowStart> from) {
    std::sort(from.begin(), from.end(),
              [](const ArrowStart& a, const ArrowStart& b) { return a.spot.x < b.spot.x; });
    constexpr float SPREAD = 30;
    for (std::size_t i = 0; i < from.size(); ++i) {
        // Offsets are spaced evenly about 0: three arrows get -30, 0 and 30, two get -15 and 15, a
        // single one 0.
        const float side = (static_cast<float>(i) - static_cast<float>(from.size() - 1) / 2) * SPREAD;
        // The spacing is set for a radius of 42; at 32, an offset of 30 shrinks to about 23.
        const Vec2 aim = icon.centre + Vec2{side * icon.radius / 42, 0};
        const Vec2 d = aim - from[i].spot;
        const Vec2 u = d * (1 / length(d));
        // Starts `reach` away from the control's spot, clear of its drawing, and stops the icon's
        // radius plus 2 short of the aim.
        arrow(canvas, from[i].spot + u * from[i].reach, aim - u * (icon.radius + 2));
    }
}

void drawPadHelp(Canvas& canvas) {
    // Pictures instead of words: an arrow from each of the pad's controls, by the tables the window maps
    // a pad with, to what it does.
    // Opaque beneath the panel's sheen: the cover's title must not show through the picture.
    canvas.fill(Path::roundedRect(2, 2, 556, 316, 28), PANEL);
    panel(canvas, 2, 2, 556, 316, 28);
    drawPad(canvas);
    const std::vector<DrawnControl> controls = drawnControls();
    for (const Icon& icon : ICONS) {
        drawIcon(canvas, icon);
        std::vector<ArrowStart> into;
        for (const DrawnControl& control : controls) {
            for (Meaning meaning : control.meanings) {
                // Compared by address: iconFor() returns a reference into ICONS and the loop holds
                // one too, so a copy of the icon would never match. This is what tells the two
                // BACK icons apart.
                if (&iconFor(meaning, control.spot) == &icon) {
                    into.push_back({control.spot, control.reach});
                }
            }
        }
        arrowsInto(canvas, icon, into);
    }
}

} // namespace

// Each size is the canvas its drawing function lays itself out for in fixed pixels, so a size and
// its function have to change together.
void addHudPictures(Catalog& catalog) {
    catalog.add("gameIcon/6_03.png", 300, 24, drawProgressFrame);
    catalog.add("gameIcon/7_03.png", 288, 24, drawProgressFill);
    catalog.add("gameIcon/8_03.png", 30, 30, drawMarker);
    catalog.add("gameIcon/fish.png", 44, 30, drawFish);
    catalog.add("gameIcon/xuedi_03.png", 320, 34, drawBossFrame);
    catalog.add("gameIcon/xue_03.png", 290, 34,
                [](Canvas& canvas) { drawBossFill(canvas, Color::hex(0xff6a6a), Color::hex(0xc01a2a)); });
    catalog.add("gameIcon/hpLost.png", 290, 34,
                [](Canvas& canvas) { drawBossFill(canvas, Color::hex(0xffffff), Color::hex(0xffb0b8)); });
    // The inner lambda holds `canvas` by reference, which works because bossBadge() calls it at
    // once; its move and scale place the face within the 40 by 40 badge.
    catalog.add("gameIcon/xiyiHead.png", 40, 40, [](Canvas& canvas) {
        bossBadge(canvas, Color::hex(0x8a5fb0), [&] {
            canvas.translate(22, 24);
            canvas.scale(0.62f);
            drawCabriteHead(canvas, false);
        });
    });
    catalog.add("gameIcon/dragonHead.png", 40, 40, [](Canvas& canvas) {
        bossBadge(canvas, Color::hex(0xff9a3a), [&] {
            canvas.translate(25, 23);
            canvas.scale(0.55f);
            drawDragonHead(canvas, false, 0.3f);
        });
    });
    catalog.add("gameIcon/princessHead.png", 40, 40, [](Canvas& canvas) {
        bossBadge(canvas, Color::hex(0x4a2a7a), [&] {
            canvas.translate(21, 24);
            canvas.scale(0.7f);
            drawPrincessBossHead(canvas, false);
        });
    });
    catalog.add("gameIcon/5_03.png", 60, 60, [](Canvas& canvas) { drawPauseButton(canvas, false); });
    catalog.add("gameIcon/4_03.png", 60, 60, [](Canvas& canvas) { drawPauseButton(canvas, true); });
    catalog.add("gameIcon/3_03.png", 28, 28, [](Canvas& canvas) {
        inked(canvas, Path::circle({14, 14}, 12.5f),
              Paint::radial({10, 9}, 16, Color::hex(0xff7a8a), Color::hex(0xd01a3a)), 1.4f);
        canvas.stroke(Path::circle({14, 14}, 10.5f), 1.2f, Color::hex(0xffffff, 0.8f));
    });
    catalog.add("faguanshu_03.png", 80, 80, drawCallBook);
    catalog.add("gameIcon/time.png", 200, 40, drawClockPanel);
    catalog.add("gameIcon/muban_03.png", 200, 50, drawScorePanel);
    catalog.add("padHelp.png", 560, 320, drawPadHelp);
}

} // namespace art
