#pragma once
// Runs the timed actions of every node. One step advances the actions of each node that is not paused
// (Node::isPaused()) by one frame interval, in the order the nodes first got an action and, per node, in
// the order the actions started (a restarted action keeps its place).
//
// Targets are not retained; a node stops its actions when it is cleaned up or destroyed. Call-backs may
// stop actions, remove nodes or replace the scene during the step without harm: the node whose actions
// step is held alive for the length of its step, and an action stopped during its own step finishes that
// step (the rest of a sequence due in the same frame still runs) and is stopped right after. So a landing
// call-back that stops all of a node's actions and starts new ones behaves the same wherever it sits in
// a chain. Actions started or restarted during a step first advance in the next one.

#include "engine/core/Node.h"

#include <cstddef>
#include <memory>

namespace eng {

class Action;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Retains the action while it runs. An action that already runs on this target restarts from its
    // beginning.
    void addAction(Action* action, Node* target);
    void removeAction(Action* action, Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActions(Node* target);
    void removeAllActionsFromAllTargets();
    Action* getActionByTag(int tag, Node* target) const;
    std::size_t getNumberOfRunningActions(Node* target) const;

    void step(float dt);

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace eng
