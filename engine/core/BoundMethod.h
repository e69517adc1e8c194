#pragma once
// A member function bound to its object, called like a function: BoundMethod<void(Node*)> holds an object
// and one of its members taking a Node*. It takes no memory of its own, where a std::function of the same
// pair (an object pointer and a member pointer do not fit its inline storage) takes a heap block for every
// call-back made; and where it is the call-back (input listeners, buttons, menu items), the wiring names
// the handler a touch or a key reaches.

#include <cassert>
#include <type_traits>

namespace eng {

template <class Signature> class BoundMethod;

template <class Result, class... Args> class BoundMethod<Result(Args...)> {
public:
    BoundMethod() = default;
    template <class T, class Owner>
    BoundMethod(T* object, Result (Owner::*method)(Args...))
        : _object(static_cast<Owner*>(object)), _method(reinterpret_cast<AnyMethod>(method)),
          _call(&callAs<Owner>) {
        static_assert(std::is_base_of_v<Owner, T>, "the method must belong to the object's class");
        assert(object && method && "BoundMethod of a null object or method");
    }

    Result operator()(Args... args) const { return _call(_object, _method, args...); }
    explicit operator bool() const { return _call != nullptr; }

private:
    // Member pointers convert to one of another class and back unchanged; this one only stores them.
    class Anything;
    using AnyMethod = Result (Anything::*)(Args...);

    template <class Owner> static Result callAs(void* object, AnyMethod method, Args... args) {
        return (static_cast<Owner*>(object)->*reinterpret_cast<Result (Owner::*)(Args...)>(method))(args...);
    }

    void* _object = nullptr;
    AnyMethod _method = nullptr;
    Result (*_call)(void*, AnyMethod, Args...) = nullptr;
};

// `object`'s `method`, its signature taken from the member: bindMethod(this, &CoverScene::coverBtnCallback).
template <class T, class Owner, class Result, class... Args>
BoundMethod<Result(Args...)> bindMethod(T* object, Result (Owner::*method)(Args...)) {
    return BoundMethod<Result(Args...)>(object, method);
}

} // namespace eng
