#include "engine/actions/ActionInstant.h"

namespace eng {

float ActionInstant::step(float dt) {
    if (!isDone()) {
        // Done before executing, so a call-back that runs this very action again restarts it cleanly.
        setDone();
        execute();
    }
    return dt;
}

} // namespace eng
