/*
 * Creates an endless Repeat, which refuses an action without positive duration.
 */
#include "engine/actions/RepeatForever.h"

namespace eng {

RepeatForever* RepeatForever::create(ActionInterval* action) { return createAndInit<RepeatForever>(action); }

} // namespace eng
