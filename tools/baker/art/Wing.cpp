/*
 * Draws two kinds of wing in coordinates that hinge at the origin and grow with span. Both save
 * the canvas, turn and squash it by flap, paint from the back layer to the front and then restore
 * it, so a caller places a wing through the transform set beforehand and gets that transform back
 * afterwards.
 */
#include "tools/baker/art/Wing.h"

#include "tools/baker/art/Style.h"

#include <cmath>

namespace art {

void drawBatWing(Canvas& canvas, float span, float flap, Color membrane, Color bone) {
    canvas.save();
    canvas.rotate(-0.2f - 0.55f * flap);
    // Only the size of flap counts here: -1 and 1 both give full height and 0 gives 0.55, so the
    // wing looks foreshortened in mid-beat.
    canvas.scale(1, 0.55f + 0.45f * std::fabs(flap));
    // Three finger bones fan from the wrist; the membrane sags in scallops between them.
    const Vec2 wrist{span * 0.45f, -span * 0.45f};
    const Vec2 tips[3] = {
        {span * 0.55f, -span * 0.95f}, {span * 1.0f, -span * 0.6f}, {span * 1.05f, -span * 0.12f}};
    Path skin;
    skin.moveTo({0, 0}).lineTo(wrist).lineTo(tips[0]);
    skin.quadTo({span * 0.6f, -span * 0.55f}, tips[1]);
    skin.quadTo({span * 0.75f, -span * 0.3f}, tips[2]);
    skin.quadTo({span * 0.5f, -span * 0.02f}, {span * 0.1f, span * 0.12f});
    skin.close();
    canvas.outlined(Path::polygon(skin.contours().front().points),
                    Paint::linear({0, 0}, tips[1], membrane.shade(0.15f), membrane.shade(-0.25f)), 1.8f, INK);
    Path bones;
    bones.add(Path::polyline({{0, 0}, wrist}));
    for (const Vec2& tip : tips)
        bones.add(Path::polyline({wrist, tip}));
    canvas.stroke(bones, 2.6f, bone);
    canvas.fill(Path::circle(wrist, 3), bone);
    canvas.restore();
}

void drawFeatherWing(Canvas& canvas, float span, float flap, Color feather, Color tip) {
    canvas.save();
    canvas.rotate(-0.25f - 0.6f * flap);
    canvas.scale(1, 0.6f + 0.4f * std::fabs(flap));
    // Long flight feathers first, then the covert row over their roots.
    for (int i = 6; i >= 0; --i) {
        // Feather 6, the outermost, is drawn first, so the later ones lie over it. From i 0 to 6
        // the root moves from 0.3 to 0.72 of span along x, while the length factor drops from 0.75
        // to 0.51.
        const float a = -PI / 2 + 0.2f + static_cast<float>(i) * 0.19f;
        const Vec2 root{span * 0.3f + static_cast<float>(i) * span * 0.07f,
                        -span * 0.25f + static_cast<float>(i) * span * 0.03f};
        const Vec2 end = root + Vec2{std::cos(a + 0.9f), std::sin(a + 0.9f) - 0.2f} *
                                    (span * (0.75f - static_cast<float>(i) * 0.04f));
        canvas.outlined(Path::taper({root, lerp(root, end, 0.6f), end}, span * 0.13f, span * 0.05f),
                        Paint::linear(root, end, feather, tip), 1.4f, INK);
    }
    canvas.outlined(Path::smoothClosed({{-span * 0.05f, span * 0.05f},
                                        {span * 0.2f, -span * 0.35f},
                                        {span * 0.6f, -span * 0.28f},
                                        {span * 0.45f, -span * 0.05f}}),
                    feather.shade(0.1f), 1.6f, INK);
    canvas.restore();
}

} // namespace art
