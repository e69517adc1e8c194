#pragma once
// Hops along a straight line: x = x0 + dx·t, y = y0 + dy·t + 4h·f·(1 − f) with f = frac(t·jumps), so each
// hop rises to `height` above the line at its middle and touches the line at its ends. JumpTo takes its
// distance from the position the node has when the jump starts.

#include "engine/actions/ActionInterval.h"
#include "engine/core/Geometry.h"

namespace eng {

class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool init(float duration, const Vec2& delta, float height, int jumps);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ~JumpBy() override = default;

    Vec2 _start;
    Vec2 _delta;

private:
    float _height = 0; // design units above the line
    int _jumps = 1;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool init(float duration, const Vec2& position, float height, int jumps);

    void startWithTarget(Node* target) override;

protected:
    ~JumpTo() override = default;

private:
    Vec2 _end;
};

} // namespace eng
