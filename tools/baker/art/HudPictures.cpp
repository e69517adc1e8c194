// The HUD's pieces that are shapes: bars, markers, boss faces, buttons and panels.
#include "desktop/PlayerControls.h"
#include "tools/baker/art/Bosses.h"
#include "tools/baker/art/Heroine.h"
#include "tools/baker/art/Pictures.h"
#include "tools/baker/art/Style.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace art {

namespace {

constexpr Color PANEL = Color::hex(0x3a2a5a);
constexpr Color PANEL_LIGHT = Color::hex(0x6a52a0);
constexpr Color RIM = Color::hex(0xfff2d0);

void panel(Canvas& canvas, float x, float y, float w, float h, float radius) {
    inked(canvas, Path::roundedRect(x, y, w, h, radius),
          Paint::linear({0, y}, {0, y + h}, PANEL_LIGHT.withAlpha(0.92f), PANEL.withAlpha(0.92f)), 1.5f);
    canvas.stroke(Path::roundedRect(x + 2.5f, y + 2.5f, w - 5, h - 5, radius - 2), 1.5f, RIM.withAlpha(0.8f));
}

// The progress bar: a frame with a groove, and a fill that sits in the groove.
void drawProgressFrame(Canvas& canvas) {
    panel(canvas, 1, 1, 298, 22, 11);
    canvas.fill(Path::roundedRect(6, 6, 288, 12, 6), Color::hex(0x1a1030, 0.75f));
}

void drawProgressFill(Canvas& canvas) {
    // Drawn so that, placed at (6, -0.5) on the frame, the bar fills its groove.
    canvas.fill(Path::roundedRect(0, 6.5f, 288, 12, 6),
                Paint::linear({0, 6}, {0, 18}, Color::hex(0xa8f06a), Color::hex(0x3fb840)));
    canvas.fill(Path::roundedRect(3, 8, 282, 3, 1.5f), Color::hex(0xffffff, 0.55f));
}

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
    inked(canvas, Path::smoothClosed({{4, 15}, {14, 5}, {28, 8}, {33, 15}, {28, 22}, {14, 25}}),
          Paint::linear({0, 5}, {0, 25}, Color::hex(0xffe27a), Color::hex(0xff9a2a)), 1.4f);
    canvas.fill(Path::circle({11, 13}, 2.4f), INK);
    canvas.fill(Path::circle({10.4f, 12.2f}, 0.8f), Color::hex(0xffffff));
    canvas.stroke(Path::smoothOpen({{18, 9}, {20, 15}, {18, 21}}), 1.2f, Color::hex(0xd0701a));
}

// The boss bar's groove lies where the fill lands when placed at (20, Hb/2 - 7).
void drawBossFrame(Canvas& canvas) {
    panel(canvas, 14, 9, 304, 24, 10);
    canvas.fill(Path::roundedRect(19, 13, 292, 15, 6), Color::hex(0x1a1030, 0.8f));
}

void drawBossFill(Canvas& canvas, Color top, Color bottom) {
    canvas.fill(Path::roundedRect(0, 6, 290, 14, 5), Paint::linear({0, 6}, {0, 20}, top, bottom));
    canvas.fill(Path::roundedRect(3, 8, 284, 3, 1.5f), Color::hex(0xffffff, 0.45f));
}

// A boss's face framed in a round badge; the face is cut to the badge.
template <typename DrawFace> void bossBadge(Canvas& canvas, Color color, DrawFace drawFace) {
    inked(canvas, Path::circle({20, 20}, 18.5f),
          Paint::radial({14, 13}, 24, color.shade(0.4f), color.shade(-0.2f)), 1.5f);
    canvas.beginLayer();
    canvas.save();
    drawFace();
    canvas.restore();
    canvas.clipLayer(Path::circle({20, 20}, 17));
    canvas.endLayer();
    canvas.stroke(Path::circle({20, 20}, 17), 1.6f, RIM.withAlpha(0.9f));
}

void drawPauseButton(Canvas& canvas, bool pressed) {
    const float inset = pressed ? 3 : 0;
    const Vec2 c{30, 30};
    canvas.fill(Path::circle(c + Vec2{0, 2}, 27 - inset), Color{0, 0, 0, 0.3f});
    inked(canvas, Path::circle(c, 27 - inset),
          Paint::radial(c + Vec2{-8, -10}, 34, pressed ? Color::hex(0xc8a0ff) : Color::hex(0xffe27a),
                        pressed ? Color::hex(0x6a3ab0) : Color::hex(0xf08a1a)),
          1.8f);
    canvas.stroke(Path::circle(c, 23 - inset), 1.5f, Color::hex(0xffffff, 0.7f));
    for (int side = -1; side <= 1; side += 2)
        inked(canvas, Path::roundedRect(c.x + static_cast<float>(side) * 6 - 3.5f, c.y - 10, 7, 20, 2.5f),
              Color::hex(0xffffff), 1.3f);
}

void drawCallBook(Canvas& canvas) {
    // A magic book lying open a little, with an eagle crest on the cover and a glow around it.
    glow(canvas, {40, 42}, 40, Color::hex(0xfff2a0, 0.6f));
    canvas.save();
    canvas.translate(40, 42);
    canvas.rotate(-0.12f);
    inked(canvas, Path::roundedRect(-24, -26, 48, 54, 5), Color::hex(0xfff6e0), 1.8f); // pages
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

void arrow(Canvas& canvas, Vec2 from, Vec2 to) {
    const Vec2 d = to - from;
    const float len = length(d);
    const Vec2 u = d * (1 / len), n{-u.y, u.x};
    canvas.stroke(Path::polyline({from, to - u * 10}), 5, Color::hex(0xffffff));
    canvas.fill(Path::polygon({to, to - u * 16 + n * 9, to - u * 16 - n * 9}), Color::hex(0xffffff));
}

// The drawn pad: its middle, and where each of its buttons sits from there.
constexpr Vec2 PAD_CENTRE{280, 200};
constexpr float FACE_BUTTON_RADIUS = 11;

struct ButtonSpot {
    SDL_GameControllerButton button;
    Vec2 offset;
};

constexpr ButtonSpot BUTTON_SPOTS[] = {
    {SDL_CONTROLLER_BUTTON_A, {105, 22}},         {SDL_CONTROLLER_BUTTON_B, {127, 0}},
    {SDL_CONTROLLER_BUTTON_X, {83, 0}},           {SDL_CONTROLLER_BUTTON_Y, {105, -22}},
    {SDL_CONTROLLER_BUTTON_BACK, {-19, -9.5f}},   {SDL_CONTROLLER_BUTTON_START, {19, -9.5f}},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, {-105, -17}}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {-105, 19}},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {-123, 1}}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {-87, 1}},
};

std::optional<Vec2> spotOf(SDL_GameControllerButton button) {
    for (const ButtonSpot& spot : BUTTON_SPOTS) {
        if (spot.button == button) {
            return PAD_CENTRE + spot.offset;
        }
    }
    return std::nullopt;
}

// The two things the picture shows, each in a ring: she jumps, the call book flies.
constexpr float ICON_RADIUS = 42;
constexpr Vec2 JUMP_ICON{490, 246};
constexpr Vec2 BOOK_ICON{372, 62};

std::optional<Vec2> iconOf(desktop::PlayerAction action) {
    switch (action) {
    case desktop::PlayerAction::JUMP:
    case desktop::PlayerAction::PRESS:
        return JUMP_ICON;
    case desktop::PlayerAction::CALL_BOOK:
        return BOOK_ICON;
    default:
        return std::nullopt;
    }
}

void drawPad(Canvas& canvas) {
    const Vec2 c = PAD_CENTRE;
    Path pad;
    pad.add(Path::roundedRect(c.x - 130, c.y - 55, 260, 100, 50));
    pad.add(Path::circle(c + Vec2{-105, 30}, 48));
    pad.add(Path::circle(c + Vec2{105, 30}, 48));
    inked(canvas, pad,
          Paint::linear({0, c.y - 55}, {0, c.y + 78}, Color::hex(0xf2f0ff), Color::hex(0xa8a0c8)), 2.5f);
    // Cross pad, two small middle buttons, four face buttons in the usual colours.
    Path cross;
    cross.add(Path::roundedRect(c.x - 132, c.y - 8, 54, 18, 4));
    cross.add(Path::roundedRect(c.x - 114, c.y - 26, 18, 54, 4));
    inked(canvas, cross, Color::hex(0x4a4060), 1.5f);
    inked(canvas, Path::roundedRect(c.x - 30, c.y - 14, 22, 9, 4), Color::hex(0x6a6080), 1.2f);
    inked(canvas, Path::roundedRect(c.x + 8, c.y - 14, 22, 9, 4), Color::hex(0x6a6080), 1.2f);
    const std::pair<SDL_GameControllerButton, Color> faces[] = {
        {SDL_CONTROLLER_BUTTON_A, Color::hex(0x4ad05a)},
        {SDL_CONTROLLER_BUTTON_B, Color::hex(0xf04a5a)},
        {SDL_CONTROLLER_BUTTON_X, Color::hex(0x4a9aff)},
        {SDL_CONTROLLER_BUTTON_Y, Color::hex(0xffd23a)},
    };
    for (const auto& [button, color] : faces) {
        inked(canvas, Path::circle(*spotOf(button), FACE_BUTTON_RADIUS), color, 1.5f);
    }
}

void drawJumpIcon(Canvas& canvas) {
    inked(canvas, Path::circle(JUMP_ICON, ICON_RADIUS), Color::hex(0x4ad05a), 2);
    canvas.save();
    canvas.translate(JUMP_ICON.x - 2, JUMP_ICON.y + 4);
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

void drawBookIcon(Canvas& canvas) {
    inked(canvas, Path::circle(BOOK_ICON, ICON_RADIUS), Color::hex(0x9a6af0), 2);
    canvas.save();
    canvas.translate(BOOK_ICON.x - 40, BOOK_ICON.y - 40);
    drawCallBook(canvas);
    canvas.restore();
}

// The arrows into one icon come in side by side, from the left-most button to the right-most.
void arrowsInto(Canvas& canvas, Vec2 icon, std::vector<Vec2> from) {
    std::sort(from.begin(), from.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
    constexpr float SPREAD = 30;
    for (std::size_t i = 0; i < from.size(); ++i) {
        const float side = (static_cast<float>(i) - static_cast<float>(from.size() - 1) / 2) * SPREAD;
        const Vec2 aim = icon + Vec2{side, 0};
        const Vec2 d = aim - from[i];
        const Vec2 u = d * (1 / length(d));
        arrow(canvas, from[i] + u * (FACE_BUTTON_RADIUS + 4), aim - u * (ICON_RADIUS + 2));
    }
}

void drawPadHelp(Canvas& canvas) {
    // Pictures instead of words: an arrow from each of the pad's buttons that jumps or sends the call book,
    // by the table the window maps a pad's buttons with, to what it does.
    // Opaque beneath the panel's sheen: the cover's title must not show through the picture.
    canvas.fill(Path::roundedRect(2, 2, 556, 316, 28), PANEL);
    panel(canvas, 2, 2, 556, 316, 28);
    drawPad(canvas);
    drawJumpIcon(canvas);
    drawBookIcon(canvas);
    for (const Vec2 icon : {JUMP_ICON, BOOK_ICON}) {
        std::vector<Vec2> buttons;
        for (const desktop::PadButton& entry : desktop::PAD_BUTTONS) {
            const std::optional<Vec2> spot = spotOf(entry.code);
            if (spot && iconOf(entry.action) == icon) {
                buttons.push_back(*spot);
            }
        }
        arrowsInto(canvas, icon, buttons);
    }
}

} // namespace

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
