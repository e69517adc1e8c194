// The kill-streak icons and the super-form banner: coloured bands, portraits, the white strip and
// the boss-kill burst.
#include "tools/baker/art/Creatures.h"
#include "tools/baker/art/Flame.h"
#include "tools/baker/art/Heroine.h"
#include "tools/baker/art/Lettering.h"
#include "tools/baker/art/Pictures.h"
#include "tools/baker/art/Style.h"

#include <cmath>

namespace art {

namespace {

// A round token with a rim, the common ground of the small icons.
void token(Canvas& canvas, Vec2 c, float r, Color color) {
    // The gradient's centre sits up and to the left of the token's own, so the light seems to fall
    // from there. All offsets scale with r except the ring below, which stays 2.5 inside the edge.
    inked(canvas, Path::circle(c, r),
          Paint::radial(c + Vec2{-r * 0.3f, -r * 0.4f}, r * 1.3f, color.shade(0.45f), color.shade(-0.2f)),
          1.4f);
    canvas.stroke(Path::circle(c, r - 2.5f), 1, Color::hex(0xffffff, 0.6f));
}

void drawBand(Canvas& canvas, Color color) {
    // A ribbon across the screen with speed streaks and bright edges.
    const float w = 480, h = 120;
    // The ribbon fills y 10 to 110 of the 120 high picture and leaves the margins to the edge
    // lines drawn last.
    canvas.fill(Path::rect(0, 10, w, h - 20),
                Paint::linear({0, 10}, {0, h - 10},
                              {{0, color.shade(0.35f)}, {0.5f, color}, {1, color.shade(-0.35f)}}));
    // The streak's index and a different second argument for each property go into scatter, so
    // position, length, thickness and opacity are varied separately. Changing an argument moves
    // the streaks in all four bands.
    for (int i = 0; i < 14; ++i) {
        const float y = 18 + 84 * scatter(i, 1);
        const float x = w * scatter(i, 2);
        const float len = 60 + 120 * scatter(i, 3);
        canvas.fill(Path::roundedRect(x, y, len, 2 + 3 * scatter(i, 4), 2),
                    Color::hex(0xffffff, 0.18f + 0.2f * scatter(i, 5)));
    }
    // White edges cover y 4 to 10 and 110 to 116, just outside the ribbon. The ink lines lie
    // beyond them at 2 to 4 and 116 to 118, which leaves two transparent rows at the top and
    // bottom.
    canvas.fill(Path::rect(0, 4, w, 6), Color::hex(0xffffff, 0.9f));
    canvas.fill(Path::rect(0, h - 10, w, 6), Color::hex(0xffffff, 0.9f));
    canvas.fill(Path::rect(0, 2, w, 2), INK.withAlpha(0.7f));
    canvas.fill(Path::rect(0, h - 4, w, 2), INK.withAlpha(0.7f));
}

// The portraits: the heroine in the super form the streak gives, in a burst of its colour.
void portraitBack(Canvas& canvas, Color color) {
    const Vec2 c{75, 75};
    // Twelve rays stand 30 degrees apart. Each is 0.24 radians wide, about 14 degrees, so the gaps
    // are slightly wider than the rays. Their length of 74 stops just short of the edge of the 150
    // wide picture.
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * TAU / 12;
        canvas.fill(Path::polygon({c, polar(c, 74, a - 0.12f), polar(c, 74, a + 0.12f)}),
                    color.withAlpha(0.35f));
    }
    glow(canvas, c, 70, color.shade(0.5f).withAlpha(0.8f));
}

// The beetle is drawn before the heroine so that she covers it as its rider. Each has its own save
// and restore, because the mount's mirrored scale would otherwise flip and enlarge her too.
void drawBeetlePortrait(Canvas& canvas) {
    portraitBack(canvas, Color::hex(0x3f8cff));
    canvas.save();
    canvas.translate(75, 100);
    canvas.scale(-1.6f, 1.6f);
    drawBeetle(canvas, 0.25f);
    canvas.restore();
    canvas.save();
    canvas.translate(72, 80);
    canvas.scale(1.15f);
    HeroPose pose;
    pose.frontHip = 1.3f;
    pose.backHip = 1.1f;
    pose.frontKnee = 1.5f;
    pose.backKnee = 1.5f;
    pose.frontShoulder = 2.8f;
    pose.backShoulder = 1.2f;
    pose.capeLift = 1;
    pose.face = Face::HAPPY;
    drawHeroine(canvas, pose);
    canvas.restore();
}

void drawDeerPortrait(Canvas& canvas) {
    portraitBack(canvas, Color::hex(0x3fd06a));
    canvas.save();
    canvas.translate(80, 150);
    // The negative x scale mirrors the deer. Only x changes sign, so it stays upright.
    canvas.scale(-1.05f, 1.05f);
    drawDeer(canvas, 0.3f, DeerCoat::MEADOW);
    canvas.restore();
    canvas.save();
    canvas.translate(82, 84);
    canvas.scale(1.05f);
    HeroPose pose;
    pose.frontHip = 1.5f;
    pose.backHip = 1.4f;
    pose.frontKnee = 1.4f;
    pose.backKnee = 1.4f;
    pose.frontShoulder = 2.9f;
    pose.backShoulder = 1.4f;
    pose.capeLift = 0.9f;
    pose.face = Face::HAPPY;
    drawHeroine(canvas, pose);
    canvas.restore();
}

// Both princess portraits share one pose; `fire` changes the backdrop colour, what stands behind
// her, and her face.
void drawPrincessPortrait(Canvas& canvas, bool fire) {
    portraitBack(canvas, fire ? Color::hex(0xff5a2a) : Color::hex(0xffd23a));
    if (fire) {
        drawFlame(canvas, {40, 140}, 40, 80, 0.2f, 3);
        drawFlame(canvas, {112, 140}, 40, 90, 0.6f, 8);
    } else {
        // Centred almost on the picture with radius 56, the ring spans x 16.5 to 133.5 including
        // its stroke, so it is not cut off.
        canvas.stroke(Path::circle({75, 78}, 56), 5, Color::hex(0xffffff, 0.8f));
    }
    canvas.save();
    canvas.translate(75, 98);
    canvas.scale(1.25f);
    HeroPose pose;
    pose.outfit = Outfit::PRINCESS;
    pose.face = fire ? Face::ANGRY : Face::HAPPY;
    pose.frontShoulder = 1.9f;
    pose.backShoulder = -2.3f;
    pose.frontElbow = 0.6f;
    pose.backElbow = -0.3f;
    pose.frontHip = 0.15f;
    pose.backHip = -0.1f;
    pose.capeLift = 0.6f;
    drawHeroine(canvas, pose);
    canvas.restore();
}

void drawFinalKill(Canvas& canvas) {
    // A jagged burst with the words across it.
    const Vec2 c{210, 80};
    canvas.save();
    canvas.translate(c.x, c.y);
    // Only the star is stretched: its radius of 74 becomes 192 across, reaching x 18 to 402 of
    // 420, while its height stays at y 6 to 154 of 160. The restore comes before the lettering so
    // that the words keep their proportions.
    canvas.scale(2.6f, 1);
    inked(canvas, Path::star({0, 0}, 74, 54, 18, 0.1f),
          Paint::radial({0, 0}, 78, Color::hex(0xfff27a), Color::hex(0xff7a1e)), 1.4f);
    // Turned by 0.3 where the outer star has 0.1, so the points of the two do not line up.
    canvas.fill(Path::star({0, 0}, 56, 42, 18, 0.3f), Color::hex(0xff3b4e));
    canvas.restore();
    // The gradient is given in picture coordinates: y 58 to 102 is the 44 high band centred on y
    // 80.
    drawLettering(canvas, "FINAL KILL", c, 44,
                  Paint::linear({0, 58}, {0, 102}, Color::hex(0xffffff), Color::hex(0xffd23a)));
}

} // namespace

// Registers each picture under the name it is later requested by. The drawing functions run only
// when a picture is asked for, each on a new canvas, so they may leave the transform changed
// without a save and restore.
void addBannerPictures(Catalog& catalog) {
    catalog.add("jiachong.png", 36, 36, [](Canvas& canvas) {
        token(canvas, {18, 18}, 16, Color::hex(0x3f8cff));
        canvas.translate(18, 19);
        canvas.scale(0.42f);
        drawBeetle(canvas, 0.25f);
    });
    catalog.add("guangming.png", 36, 36, [](Canvas& canvas) {
        token(canvas, {18, 18}, 16, Color::hex(0x3fd06a));
        // The deer's origin goes near the token's lower edge, while the beetle's above goes near
        // its middle.
        canvas.translate(19, 33);
        canvas.scale(0.3f);
        drawDeer(canvas, 0, DeerCoat::MEADOW);
    });
    catalog.add("smallFire.png", 36, 36, [](Canvas& canvas) {
        token(canvas, {18, 18}, 16, Color::hex(0x4a3a6a));
        drawFireBall(canvas, {16, 21}, 8, 0.3f);
    });
    catalog.add("guang.png", 36, 36, [](Canvas& canvas) {
        token(canvas, {18, 18}, 16, Color::hex(0xffb02a));
        sparkle(canvas, {18, 18}, 11, Color::hex(0xffffff));
    });
    // One drawing in four colours, so a change to drawBand shows in all of them.
    catalog.add("lanse.png", 480, 120, [](Canvas& canvas) { drawBand(canvas, Color::hex(0x2f7cf0)); });
    catalog.add("lvse.png", 480, 120, [](Canvas& canvas) { drawBand(canvas, Color::hex(0x2fb85a)); });
    catalog.add("heise.png", 480, 120, [](Canvas& canvas) { drawBand(canvas, Color::hex(0x2a2238)); });
    catalog.add("jinse.png", 480, 120, [](Canvas& canvas) { drawBand(canvas, Color::hex(0xf2b01e)); });
    catalog.add("jiachongSuper.png", 150, 150, drawBeetlePortrait);
    catalog.add("deerSuper.png", 150, 150, drawDeerPortrait);
    catalog.add("fireballSuper.png", 150, 150, [](Canvas& canvas) { drawPrincessPortrait(canvas, true); });
    catalog.add("guardSuper.png", 150, 150, [](Canvas& canvas) { drawPrincessPortrait(canvas, false); });
    catalog.add("baidi.png", 960, 12, [](Canvas& canvas) {
        // The strip is opaque from x 144 to 816 (0.15 and 0.85 of 960) and fades to nothing over
        // the 144 pixels at either end. The colour stays white throughout, so only the alpha
        // changes.
        canvas.fill(Path::rect(0, 2, 960, 8), Paint::linear({0, 0}, {960, 0},
                                                            {{0, Color::hex(0xffffff, 0)},
                                                             {0.15f, Color::hex(0xffffff)},
                                                             {0.85f, Color::hex(0xffffff)},
                                                             {1, Color::hex(0xffffff, 0)}}));
    });
    catalog.add("finalKill.png", 420, 160, drawFinalKill);
}

} // namespace art
