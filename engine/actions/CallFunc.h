#pragma once
// Call-backs as actions, usually the last part of a sequence. The member-function forms borrow the object:
// it must outlive the action (typically it is the node the action runs on, or an ancestor of it).

#include "engine/actions/ActionInstant.h"

#include <cassert>
#include <functional>
#include <type_traits>

namespace eng {

class Node;

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    template <class T, class Owner> static CallFunc* create(T* object, void (Owner::*method)()) {
        static_assert(std::is_base_of_v<Owner, T>, "the method must belong to the object's class");
        assert(object && method && "CallFunc::create() with a null object or method");
        return create([object, method] { (object->*method)(); });
    }
    bool init(std::function<void()> function);

protected:
    ~CallFunc() override = default;
    void execute() override;

private:
    std::function<void()> _function;
};

// Calls back with the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);
    template <class T, class Owner> static CallFuncN* create(T* object, void (Owner::*method)(Node*)) {
        static_assert(std::is_base_of_v<Owner, T>, "the method must belong to the object's class");
        assert(object && method && "CallFuncN::create() with a null object or method");
        return create([object, method](Node* node) { (object->*method)(node); });
    }
    bool init(std::function<void(Node*)> function);

protected:
    ~CallFuncN() override = default;
    void execute() override;

private:
    std::function<void(Node*)> _function;
};

} // namespace eng
