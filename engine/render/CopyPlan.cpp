#include "engine/render/CopyPlan.h"

#include <cmath>
#include <numbers>

namespace eng {

namespace {
// Node rotations of a quarter turn leave cosines of about 1e-8; treat those as exact.
constexpr float TOLERANCE = 1e-5f;

} // namespace

std::optional<CopyPlan> CopyPlan::of(const AffineTransform& m, const Size& regionSize) {
    // Nearly every quad is exactly upright: no lengths or angles to work out.
    if (m.b == 0 && m.c == 0) {
        if (m.a == 0 || m.d == 0) {
            return std::nullopt;
        }
        return upright(m, regionSize);
    }
    // The images of the region's x axis (a, b) and y axis (c, d).
    const float lengthX = std::hypot(m.a, m.b);
    const float lengthY = std::hypot(m.c, m.d);
    if (lengthX == 0 || lengthY == 0 || std::fabs(m.a * m.c + m.b * m.d) > TOLERANCE * lengthX * lengthY) {
        return std::nullopt;
    }
    float angle = 0;
    float cosine = 1;
    float sine = 0;
    if (std::fabs(m.b) <= TOLERANCE * lengthX && std::fabs(m.c) <= TOLERANCE * lengthY) {
        // Upright: mirroring alone.
    } else if (std::fabs(m.a) <= TOLERANCE * lengthX && std::fabs(m.d) <= TOLERANCE * lengthY) {
        angle = m.b > 0 ? 90.0f : -90.0f;
        cosine = 0;
        sine = m.b > 0 ? 1.0f : -1.0f;
    } else {
        angle = std::atan2(m.b, m.a) * 180.0f / std::numbers::pi_v<float>;
        cosine = m.a / lengthX;
        sine = m.b / lengthX;
    }
    // Undo the turn; what is left scales each axis, a negative scale being a mirror.
    const float scaleX = cosine * m.a + sine * m.b;
    const float scaleY = -sine * m.c + cosine * m.d;
    const float width = std::fabs(scaleX) * regionSize.width;
    const float height = std::fabs(scaleY) * regionSize.height;
    const Vec2 centre = m.apply({regionSize.width / 2, regionSize.height / 2});

    CopyPlan plan;
    plan.destination = {centre.x - width / 2, centre.y - height / 2, width, height};
    plan.angle = angle;
    plan.flipX = scaleX < 0;
    plan.flipY = scaleY < 0;
    return plan;
}

} // namespace eng
