/*
 * Binds and unbinds an action's target; stopping leaves the done flag unchanged.
 */
#include "engine/core/Action.h"

namespace eng {

void Action::startWithTarget(Node* target) {
    _target = target;
    _done = false;
}

void Action::stop() { _target = nullptr; }

} // namespace eng
