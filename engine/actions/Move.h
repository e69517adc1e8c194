#pragma once
// Straight-line moves of a node's position. MoveTo takes its distance from the position the node has
// when the move starts.

#include "engine/actions/ActionInterval.h"
#include "engine/core/Geometry.h"

namespace eng {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ~MoveBy() override = default;

    Vec2 _start;
    Vec2 _delta;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool init(float duration, const Vec2& position);

    void startWithTarget(Node* target) override;

protected:
    ~MoveTo() override = default;

private:
    Vec2 _end;
};

} // namespace eng
