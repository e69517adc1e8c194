/*
 * Holds a callable and invokes it when the action executes. Each init() overload fills one of two
 * slots; execute() takes the bound method if it is set, else the std::function. The CallFuncN
 * versions also pass the action's target.
 */
#include "engine/actions/CallFunc.h"

#include <utility>

namespace eng {

CallFunc* CallFunc::create(std::function<void()> function) {
    return createAndInit<CallFunc>(std::move(function));
}

bool CallFunc::init(std::function<void()> function) {
    _function = std::move(function);
    // An empty std::function fails init(); calling one in execute() would throw
    // std::bad_function_call.
    return static_cast<bool>(_function);
}

bool CallFunc::init(BoundMethod<void()> method) {
    _method = method;
    return static_cast<bool>(_method);
}

void CallFunc::execute() {
    if (_method) {
        _method();
    } else {
        _function();
    }
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    return createAndInit<CallFuncN>(std::move(function));
}

bool CallFuncN::init(std::function<void(Node*)> function) {
    _function = std::move(function);
    return static_cast<bool>(_function);
}

bool CallFuncN::init(BoundMethod<void(Node*)> method) {
    _method = method;
    return static_cast<bool>(_method);
}

void CallFuncN::execute() {
    if (_method) {
        _method(getTarget());
    } else {
        _function(getTarget());
    }
}

} // namespace eng
