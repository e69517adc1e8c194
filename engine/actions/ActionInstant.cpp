#include "engine/actions/ActionInstant.h"

namespace eng {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

float ActionInstant::step(float dt) {
    if (!_done) {
        // Done before executing, so a call-back that runs this very action again restarts it cleanly.
        _done = true;
        execute();
    }
    return dt;
}

} // namespace eng
