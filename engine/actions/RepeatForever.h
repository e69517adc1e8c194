#pragma once
// Runs one action again and again until it is stopped; it never finishes by itself.

#include "engine/actions/Repeat.h"

namespace eng {

class RepeatForever : public Repeat {
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initForever(action); }

protected:
    ~RepeatForever() override = default;
};

} // namespace eng
