#pragma once
// Call-backs as actions, usually the last part of a sequence. The member-function forms borrow the object:
// it must outlive the action (typically it is the node the action runs on, or an ancestor of it). They
// keep the object and the member in the action itself, so making one takes no memory beyond the action's.

#include "engine/actions/ActionInstant.h"
#include "engine/actions/BoundMethod.h"

#include <functional>
#include <type_traits>

namespace eng {

class Node;

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    // A member function bound beforehand, by an object that hands its call-backs to another.
    static CallFunc* create(BoundMethod<> method) { return createAndInit<CallFunc>(method); }
    template <class T, class Owner> static CallFunc* create(T* object, void (Owner::*method)()) {
        static_assert(std::is_base_of_v<Owner, T>, "the method must belong to the object's class");
        return createAndInit<CallFunc>(BoundMethod<>(object, method));
    }
    bool init(std::function<void()> function);
    bool init(BoundMethod<> method);

protected:
    ~CallFunc() override = default;
    void execute() override;

private:
    // One of the two is set.
    std::function<void()> _function;
    BoundMethod<> _method;
};

// Calls back with the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);
    template <class T, class Owner> static CallFuncN* create(T* object, void (Owner::*method)(Node*)) {
        static_assert(std::is_base_of_v<Owner, T>, "the method must belong to the object's class");
        return createAndInit<CallFuncN>(BoundMethod<Node*>(object, method));
    }
    bool init(std::function<void(Node*)> function);
    bool init(BoundMethod<Node*> method);

protected:
    ~CallFuncN() override = default;
    void execute() override;

private:
    // One of the two is set.
    std::function<void(Node*)> _function;
    BoundMethod<Node*> _method;
};

} // namespace eng
