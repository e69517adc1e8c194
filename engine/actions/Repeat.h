#pragma once
// Runs one action a number of times in a row. Each round restarts the action with what the previous round
// left of the step, so rounds meet on exact frame boundaries however many there are.

#include "engine/actions/ActionInterval.h"
#include "engine/core/RefPtr.h"

namespace eng {

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    float step(float dt) override;
    void stop() override;

protected:
    ~Repeat() override = default;

    // Rounds without end (RepeatForever): the action must take time, or a step would never end.
    bool initForever(FiniteTimeAction* action);

private:
    RefPtr<FiniteTimeAction> _action;
    unsigned _times = 1;
    unsigned _roundsDone = 0;
    bool _forever = false;
};

} // namespace eng
