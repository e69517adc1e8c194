/*
 * Builds a wait from its duration alone, with no target-specific work of its own.
 */
#include "engine/actions/DelayTime.h"

namespace eng {

DelayTime* DelayTime::create(float duration) { return createAndInit<DelayTime>(duration); }

} // namespace eng
