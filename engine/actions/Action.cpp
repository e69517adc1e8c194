/*
 * Holds the target an action works on from start to stop.
 */
#include "engine/actions/Action.h"

namespace eng {

void Action::startWithTarget(Node* target) { _target = target; }

void Action::stop() { _target = nullptr; }

} // namespace eng
