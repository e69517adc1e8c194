#pragma once
// Turns a node (degrees, positive clockwise). RotateTo turns straight from the start angle to the target
// angle, the long way round if that is where the numbers lead: 10° to 350° turns 340°.

#include "engine/actions/ActionInterval.h"

namespace eng {

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ~RotateBy() override = default;

    float _start = 0;
    float _delta = 0;
};

class RotateTo : public RotateBy {
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);

    void startWithTarget(Node* target) override;

protected:
    ~RotateTo() override = default;

private:
    float _end = 0;
};

} // namespace eng
