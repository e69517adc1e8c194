#pragma once
// Waits: a part of a sequence that does nothing for its duration.

#include "engine/actions/ActionInterval.h"

namespace eng {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }

protected:
    ~DelayTime() override = default;
};

} // namespace eng
