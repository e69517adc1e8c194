#pragma once
// Call-backs as actions, usually the last part of a sequence. The member-function forms borrow the object:
// it must outlive the action (typically it is the node the action runs on, or an ancestor of it). They
// keep the object and the member in the action itself, so making one takes no memory beyond the action's.

#include "engine/actions/ActionInstant.h"
#include "engine/core/BoundMethod.h"

#include <functional>

namespace eng {

class Node;

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    // A member function bound beforehand, by an object that hands its call-backs to another.
    static CallFunc* create(BoundMethod<void()> method) { return createAndInit<CallFunc>(method); }
    template <class T, class Owner> static CallFunc* create(T* object, void (Owner::*method)()) {
        return createAndInit<CallFunc>(BoundMethod<void()>(object, method));
    }
    bool init(std::function<void()> function);
    bool init(BoundMethod<void()> method);

protected:
    ~CallFunc() override = default;
    void execute() override;

private:
    // One of the two is set.
    std::function<void()> _function;
    BoundMethod<void()> _method;
};

// Calls back with the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);
    // A member function bound beforehand, by an object that hands its call-backs to another.
    static CallFuncN* create(BoundMethod<void(Node*)> method) { return createAndInit<CallFuncN>(method); }
    template <class T, class Owner> static CallFuncN* create(T* object, void (Owner::*method)(Node*)) {
        return createAndInit<CallFuncN>(BoundMethod<void(Node*)>(object, method));
    }
    bool init(std::function<void(Node*)> function);
    bool init(BoundMethod<void(Node*)> method);

protected:
    ~CallFuncN() override = default;
    void execute() override;

private:
    // One of the two is set.
    std::function<void(Node*)> _function;
    BoundMethod<void(Node*)> _method;
};

} // namespace eng
