#include "engine/actions/CallFunc.h"

#include <utility>

namespace eng {

CallFunc* CallFunc::create(std::function<void()> function) {
    return createAndInit<CallFunc>(std::move(function));
}

bool CallFunc::init(std::function<void()> function) {
    _function = std::move(function);
    return static_cast<bool>(_function);
}

void CallFunc::execute() { _function(); }

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return createAndInit<CallFuncN>(std::move(function));
}

bool CallFuncN::init(std::function<void(Node*)> function) {
    _function = std::move(function);
    return static_cast<bool>(_function);
}

void CallFuncN::execute() { _function(getTarget()); }

} // namespace eng
