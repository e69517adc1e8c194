#pragma once
// A member function bound to its object, called like a function. It takes no memory of its own, where a
// std::function of the same pair (an object pointer and a member pointer do not fit its inline storage)
// takes a heap block for every call-back made.

#include <cassert>

namespace eng {

template <class... Args> class BoundMethod {
public:
    BoundMethod() = default;
    template <class T, class Owner>
    BoundMethod(T* object, void (Owner::*method)(Args...))
        : _object(static_cast<Owner*>(object)), _method(reinterpret_cast<AnyMethod>(method)),
          _call(&callAs<Owner>) {
        assert(object && method && "BoundMethod of a null object or method");
    }

    void operator()(Args... args) const { _call(_object, _method, args...); }
    explicit operator bool() const { return _call != nullptr; }

private:
    // Member pointers convert to one of another class and back unchanged; this one only stores them.
    class Anything;
    using AnyMethod = void (Anything::*)(Args...);

    template <class Owner> static void callAs(void* object, AnyMethod method, Args... args) {
        (static_cast<Owner*>(object)->*reinterpret_cast<void (Owner::*)(Args...)>(method))(args...);
    }

    void* _object = nullptr;
    AnyMethod _method = nullptr;
    void (*_call)(void*, AnyMethod, Args...) = nullptr;
};

} // namespace eng
