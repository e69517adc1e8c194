#pragma once
// Moves along the cubic Bézier curve from the start position through two control points to an end point.
// BezierBy's points are relative to the start position; BezierTo's are positions in the parent.

#include "engine/actions/ActionInterval.h"
#include "engine/core/Geometry.h"

namespace eng {

struct BezierConfig {
    Vec2 controlPoint1; // first control point
    Vec2 controlPoint2; // second control point
    Vec2 endPosition;   // where the curve ends
};

class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& relative);
    bool init(float duration, const BezierConfig& config);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ~BezierBy() override = default;

    // The curve's points relative to the start position.
    BezierConfig _relative;
    Vec2 _start;
};

class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& absolute);
    bool init(float duration, const BezierConfig& absolute);

    void startWithTarget(Node* target) override;

protected:
    ~BezierTo() override = default;

private:
    BezierConfig _absolute;
};

} // namespace eng
