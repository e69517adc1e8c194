#pragma once
// An action that happens at once: it runs on its first step and hands the whole step back, so an instant
// at the end of a sequence happens in the frame the part before it ends.

#include "engine/core/Action.h"

namespace eng {

class ActionInstant : public FiniteTimeAction {
public:
    float step(float dt) override;

protected:
    ~ActionInstant() override = default;

    // What the action does. It may stop this action, remove or destroy the target's siblings, remove the
    // target from its parent or replace the scene: the target stays alive until the step has finished.
    virtual void execute() = 0;
};

} // namespace eng
