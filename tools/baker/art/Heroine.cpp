/*
 * Draws the heroine from tapered limbs and smooth outlines, placed by the angles of a pose. Parts
 * are painted back to front, so the order of the calls is what puts the near arm over the torso
 * and the legs over the cape. The torso, cape, arms and head share a frame that leans about the
 * hips, while the legs stay in the upright one. The head can also be drawn alone, and the run
 * cycle is worked out as a pose from a phase, ready for a caller to alter before it is drawn.
 */
#include "tools/baker/art/Heroine.h"

#include "tools/baker/art/Style.h"

#include <cmath>

namespace art {

namespace {

constexpr Color SKIN = Color::hex(0xffd9bd);
constexpr Color SKIN_SHADE = Color::hex(0xf0ad8e);
constexpr Color HAIR = Color::hex(0xffc640);
constexpr Color HAIR_SHADE = Color::hex(0xe48a1c);
constexpr Color SUIT = Color::hex(0x3f6ff2);
constexpr Color SUIT_SHADE = Color::hex(0x2a48b8);
constexpr Color RED = Color::hex(0xf0384e);
constexpr Color RED_SHADE = Color::hex(0xb81d3c);
constexpr Color GOLD = Color::hex(0xffd23a);
constexpr Color GOWN = Color::hex(0xff7cc4);
constexpr Color GOWN_SHADE = Color::hex(0xd94a9b);
constexpr Color PRINCESS_CAPE = Color::hex(0xffe8f6);
constexpr Color EYE = Color::hex(0x3a2150);

// Lengths between joints: a straight leg puts the ankle 19 + 17 = 36 from the hip joint.
constexpr float THIGH = 19;
constexpr float SHIN = 17;
constexpr float UPPER_ARM = 13;
constexpr float FOREARM = 12;
// Both are measured from the hips with y pointing down, so negative is up; the head's origin sits
// 15 above the neck, the point it tilts around.
constexpr Vec2 NECK{1, -27};
constexpr Vec2 HEAD{3, -42};

// Sine and cosine trade places because 0 means straight down: angle 0 gives (0, 1), and PI / 2
// gives (1, 0), towards her front.
Vec2 limbDirection(float angle) { return {std::sin(angle), std::cos(angle)}; }

// Each garment as a lit colour and its shade; far limbs and gradients draw on the second.
struct Outfitting {
    Color top, topShade, skirt, skirtShade, cape, capeShade, boot, bootShade;
};

Outfitting colours(Outfit outfit) {
    if (outfit == Outfit::PRINCESS)
        return {GOWN, GOWN_SHADE, GOWN, GOWN_SHADE, PRINCESS_CAPE, GOWN.shade(0.3f), GOLD, HAIR_SHADE};
    return {SUIT, SUIT_SHADE, RED, RED_SHADE, RED, RED_SHADE, RED, RED_SHADE};
}

// Builds the leg downwards, each joint from the one above. A positive `knee` is taken off the
// thigh's angle, so the shin folds backwards: hip 0.5 and knee 0.7 leave the shin at -0.2.
void drawLeg(Canvas& canvas, Vec2 hip, float hipAngle, float knee, const Outfitting& o, bool far) {
    const Vec2 kneeAt = hip + limbDirection(hipAngle) * THIGH;
    const float shinAngle = hipAngle - knee;
    const Vec2 ankle = kneeAt + limbDirection(shinAngle) * SHIN;
    // At right angles to the shin, so the foot turns with it: a vertical shin gives (1, 0), toes
    // forward.
    const Vec2 toeDir{std::cos(shinAngle), -std::sin(shinAngle)};
    const Vec2 bootTop = lerp(kneeAt, ankle, 0.35f);
    Path foot;
    foot.add(Path::taper({ankle - toeDir * 2.f, ankle + toeDir * 5.f}, 7.5f, 6.f));
    inkedParts(canvas, {{Path::taper({hip, kneeAt}, 9, 7), SKIN.mix(SKIN_SHADE, far ? 0.5f : 0)},
                        {Path::taper({bootTop, ankle}, 7.4f, 6.6f), o.boot.mix(o.bootShade, far ? 0.5f : 0)},
                        {foot, o.boot.mix(o.bootShade, far ? 0.5f : 0)}});
    canvas.fill(Path::taper({bootTop, bootTop + (ankle - bootTop) * 0.2f}, 7.6f, 7.4f), o.bootShade);
}

// The elbow angle is added, unlike the knee's, so the forearm bends forward: angle 0.3 and elbow
// 0.4 put it at 0.7.
void drawArm(Canvas& canvas, Vec2 shoulder, float angle, float elbow, const Outfitting& o, bool far) {
    const Vec2 elbowAt = shoulder + limbDirection(angle) * UPPER_ARM;
    const Vec2 hand = elbowAt + limbDirection(angle + elbow) * FOREARM;
    const Color skin = far ? SKIN.mix(SKIN_SHADE, 0.5f) : SKIN;
    const Color sleeve = far ? o.topShade : o.top;
    inkedParts(canvas, {{Path::taper({shoulder, elbowAt}, 6.5f, 5.5f), skin},
                        {Path::taper({elbowAt, hand}, 5.5f, 4.8f), skin},
                        {Path::circle(hand, 3.4f), skin},
                        {Path::circle(shoulder + limbDirection(angle) * 2.f, 4.6f), sleeve}});
}

void drawCape(Canvas& canvas, const HeroPose& pose, const Outfitting& o) {
    // The cape hangs from her shoulders and streams back (to the left) as it lifts: its free end swings
    // from below her back to straight behind her, fanning out with a fluttering hem.
    const float swing = pose.capeLift * 1.3f;
    // At lift 0 this points straight down; at lift 1 the swing is 1.3 radians, giving about
    // (-0.96, 0.27), so the cape still drops a little.
    const Vec2 along{-std::sin(swing), std::cos(swing)};
    const Vec2 across{-std::cos(swing), -std::sin(swing)}; // towards the cape's upper edge
    const Vec2 root{-4, -22};
    const float length = 28 + 4 * pose.capeLift;
    const float width = 16 + 8 * pose.capeLift;
    const Vec2 end = root + along * length;
    // The points must run round the outline in order, or the shape would cross itself: over the
    // shoulders, along the hem from upper to lower edge, then back up the front.
    std::vector<Vec2> pts{{3, -28}, {-3, -29}};
    const int hem = 5;
    for (int i = 0; i <= hem; ++i) {
        const float t = static_cast<float>(i) / hem;
        // The t * 5 shifts the ripple along the hem, and whole steps of `wave` bring it back to
        // the start. Its size grows from 1.5 at rest to 4.5 in full flight.
        const float flutter = std::sin(pose.wave * TAU + t * 5) * (1.5f + 3 * pose.capeLift);
        pts.push_back(end + across * (width * (0.5f - t)) + along * flutter);
    }
    pts.push_back({-4, -10});
    pts.push_back({0, -18});
    inked(canvas, Path::smoothClosed(pts), Paint::linear(root, end, o.cape, o.capeShade));
    // A fold down the middle of the cloth.
    canvas.stroke(Path::smoothOpen({root + across * 2.f, root + along * (length * 0.5f) + across * 1.f,
                                    end + along * -3.f}),
                  1.2f, o.capeShade.shade(-0.25f).withAlpha(0.7f));
}

void drawTorso(Canvas& canvas, const HeroPose& pose, const Outfitting& o) {
    const bool princess = pose.outfit == Outfit::PRINCESS;
    // Skirt first so the bodice laps over its waistband.
    Path skirt;
    if (princess) {
        skirt = Path::smoothClosed({{-6, -11}, {6, -11}, {15, 8}, {8, 12}, {0, 10}, {-9, 12}, {-16, 8}});
    } else {
        skirt = Path::smoothClosed({{-6, -10}, {6, -10}, {12, 4}, {4, 6}, {-4, 6}, {-12, 4}});
    }
    inked(canvas, skirt, Paint::linear({0, -10}, {0, 10}, o.skirt, o.skirtShade));
    Path body = Path::smoothClosed({{-6, -27}, {6, -27}, {7, -18}, {5, -9}, {-6, -9}, {-8, -18}});
    inked(canvas, body, Paint::linear({-6, 0}, {8, 0}, o.topShade, o.top));
    // Belt and emblem.
    canvas.fill(Path::roundedRect(-6.5f, -12, 13, 3.2f, 1.5f), GOLD);
    if (princess) {
        inked(canvas, Path::circle({2, -20}, 2.8f), Color::hex(0x7fe3ff), 1.0f);
    } else {
        inked(canvas, Path::star({1.5f, -19.5f}, 4.6f, 2, 5, -PI / 2), GOLD, 1.0f);
    }
    canvas.fill(Path::roundedRect(-2, -30, 5, 4, 1.5f), SKIN); // neck
}

void drawEyes(ShapeSink& canvas, Face face) {
    const Vec2 eyes[2] = {{7.5f, -2}, {14.5f, -2.3f}};
    for (const Vec2& e : eyes) {
        switch (face) {
        case Face::HURT: {
            Path cross;
            cross.add(Path::polyline({e + Vec2{-2.2f, -2.2f}, e + Vec2{2.2f, 2.2f}}));
            cross.add(Path::polyline({e + Vec2{2.2f, -2.2f}, e + Vec2{-2.2f, 2.2f}}));
            canvas.stroke(cross, 1.4f, EYE);
            break;
        }
        case Face::HAPPY: {
            canvas.stroke(Path()
                              .moveTo(e + Vec2{-2.2f, 0.8f})
                              .quadTo(e + Vec2{0, -2.6f}, e + Vec2{2.2f, 0.8f})
                              .close(false),
                          1.5f, EYE);
            break;
        }
        case Face::FOCUSED:
        case Face::ANGRY: {
            canvas.fill(Path::ellipse(e, 2.2f, 3.2f), EYE);
            canvas.fill(Path::circle(e + Vec2{0.7f, -1.2f}, 0.9f), Color::hex(0xffffff));
            // y grows downwards, so an angry brow falls towards her front, from -5.5 to -2.8
            // around the eye, while a focused one rises slightly, from -4.4 to -5.
            const float slant = face == Face::ANGRY ? 1.8f : -0.4f;
            canvas.stroke(
                Path::polyline({e + Vec2{-2.6f, -4.6f - slant * 0.5f}, e + Vec2{2.6f, -4.6f + slant}}), 1.1f,
                HAIR_SHADE.shade(-0.3f));
            break;
        }
        }
    }
}

// Painted from back to front about an origin near the middle of the face; later pieces hide the
// joins of earlier ones, so moving a call changes what shows.
void drawHead(ShapeSink& canvas, Outfit outfit, Face face, float wave) {
    // Ponytail behind the head, fluttering back.
    const float sway = std::sin(wave * TAU) * 2.5f;
    // The points that meet the head take no sway and the tip takes 1.4 times as much, up to 3.5,
    // so the tail bends from a fixed root.
    Path tail = Path::smoothClosed({{-9, -8},
                                    {-20, -10 + sway},
                                    {-27, -4 + sway * 1.4f},
                                    {-24, 2 + sway},
                                    {-18, 0 + sway * 0.6f},
                                    {-10, 0}});
    inked(canvas, tail, Paint::linear({-8, -8}, {-26, 2}, HAIR, HAIR_SHADE));
    inked(canvas, Path::circle({-8, -7}, 3.4f), outfit == Outfit::PRINCESS ? GOWN : RED, 1.2f);
    // Back hair, face, then the fringe over the forehead.
    inked(canvas, Path::smoothClosed({{-12, 4}, {-14, -8}, {-4, -16}, {10, -15}, {16, -6}, {8, 2}, {-4, 8}}),
          HAIR_SHADE);
    inked(canvas,
          Path::smoothClosed({{-8, 2}, {-6, -10}, {6, -12}, {16, -6}, {17, 3}, {11, 11}, {0, 12}, {-7, 8}}),
          Paint::radial({8, -2}, 18, SKIN, SKIN_SHADE.mix(SKIN, 0.4f)));
    canvas.fill(Path::ellipse({-4, 1}, 3, 3.8f), SKIN_SHADE); // ear
    Path fringe = Path::smoothClosed({{-10, -4},
                                      {-9, -13},
                                      {2, -18},
                                      {14, -13},
                                      {18, -6},
                                      {13, -8},
                                      {10, -5},
                                      {6, -9},
                                      {2, -6},
                                      {-3, -9},
                                      {-4, -2}});
    inked(canvas, fringe, Paint::linear({0, -18}, {0, -4}, HAIR.shade(0.25f), HAIR));
    drawEyes(canvas, face);
    canvas.fill(Path::ellipse({9, 4}, 2.6f, 1.5f), Color::hex(0xff7d8f, 0.55f)); // blush
    Path mouth;
    switch (face) {
    case Face::HAPPY:
        inked(canvas, Path().moveTo({10, 6}).quadTo({13.5f, 10.5f}, {16, 5.5f}).close(), Color::hex(0xd13a5a),
              0.9f);
        break;
    case Face::HURT:
        inked(canvas, Path::ellipse({13, 7}, 2, 2.4f), Color::hex(0x8c1d3a), 0.9f);
        break;
    case Face::ANGRY:
        canvas.stroke(Path::polyline({{10, 7.5f}, {13, 6.2f}, {16, 7.5f}}), 1.2f, EYE);
        break;
    case Face::FOCUSED:
        canvas.stroke(Path().moveTo({11, 6}).quadTo({13.5f, 8}, {15.5f, 6}).close(false), 1.2f, EYE);
        break;
    }
    if (outfit == Outfit::PRINCESS) {
        Path crown =
            Path::polygon({{-5, -14}, {-6, -23}, {-1, -18}, {3, -25}, {7, -18}, {12, -22}, {11, -13}});
        inked(canvas, crown, Paint::linear({0, -25}, {0, -13}, GOLD.shade(0.4f), HAIR_SHADE), 1.1f);
        canvas.fill(Path::circle({3, -17}, 1.6f), Color::hex(0xff4f9a));
    } else {
        // The hero's headband.
        inked(canvas, Path::smoothOpen({{-9, -9}, {2, -14}, {15, -10}}).stroked(2.6f), RED, 1.0f);
    }
}

} // namespace

// The face spans x from -8 to 17 in head coordinates, a middle of 4.5, so moving 4 to the left
// about centres it on the caller's origin.
void drawHeroineHead(ShapeSink& canvas, Outfit outfit, Face face, float wave) {
    canvas.save();
    canvas.translate(-4, 0);
    drawHead(canvas, outfit, face, wave);
    canvas.restore();
}

// The torso follows the legs so that the skirt covers the hip joints. The outer save and restore
// hand the caller's transform back as it was.
void drawHeroine(Canvas& canvas, const HeroPose& pose) {
    const Outfitting o = colours(pose.outfit);
    canvas.save();
    // Upper body in the leaned frame; the legs hang from the hips in the upright one.
    canvas.save();
    canvas.rotate(pose.lean);
    drawCape(canvas, pose, o);
    drawArm(canvas, {-1, -24}, pose.backShoulder + pose.lean * -1, pose.backElbow, o, true);
    canvas.restore();
    // The lean is undone before the legs and applied again after them, so the feet stay in place
    // however far she leans.
    drawLeg(canvas, {-2, -2}, pose.backHip, pose.backKnee, o, true);
    drawLeg(canvas, {2, -2}, pose.frontHip, pose.frontKnee, o, false);
    canvas.rotate(pose.lean);
    drawTorso(canvas, pose, o);
    canvas.save();
    // Turns the head about the neck: the origin goes to the neck, is rotated, then moves on by (2,
    // -15) to the head.
    canvas.translate(NECK.x, NECK.y);
    canvas.rotate(pose.headTilt);
    canvas.translate(HEAD.x - NECK.x, HEAD.y - NECK.y);
    drawHead(canvas, pose.outfit, pose.face, pose.wave);
    canvas.restore();
    drawArm(canvas, {2, -23}, pose.frontShoulder - pose.lean, pose.frontElbow, o, false);
    canvas.restore();
}

HeroPose runningPose(float phase) {
    const float t = phase * TAU;
    HeroPose pose;
    pose.lean = 0.2f;
    // The hips swing half a cycle apart and each arm swings against the leg on its side: at phase
    // 0.25 the near thigh is at 0.75 and the near arm at -0.85.
    pose.frontHip = 0.75f * std::sin(t);
    pose.backHip = -0.75f * std::sin(t);
    // The knee folds most while the leg swings forward beneath her.
    pose.frontKnee = 0.25f + 0.95f * (0.5f + 0.5f * std::cos(t - 1.3f));
    // Adding PI sets this knee half a cycle apart from the other; both range from 0.25 to 0.25 +
    // 0.95 = 1.2.
    pose.backKnee = 0.25f + 0.95f * (0.5f + 0.5f * std::cos(t + PI - 1.3f));
    pose.frontShoulder = -0.85f * std::sin(t);
    pose.backShoulder = 0.85f * std::sin(t);
    pose.frontElbow = 1.3f;
    pose.backElbow = 1.3f;
    pose.capeLift = 0.6f;
    // Two whole flutters a stride; a fraction would make the cape jump where the loop restarts.
    pose.wave = phase * 2;
    pose.face = Face::FOCUSED;
    return pose;
}

} // namespace art
