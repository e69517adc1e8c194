#include "engine/core/ActionManager.h"

#include "engine/core/Action.h"
#include "engine/core/ObjectPool.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

namespace {

struct RunningAction {
    RefPtr<Action> action;   // null once removed; the slot goes at the next compaction
    std::uint64_t firstStep; // the first step that may advance it
    bool restartAfterStep;   // run again while it was stepping: restart it once the step returns
};

struct TargetActions {
    Node* target; // null once the target has no actions left
    std::vector<RunningAction, PoolAllocator<RunningAction>> actions;
};

} // namespace

// Removal never erases while a step walks the lists: it clears the slot and the slots are compacted once
// the step is over. The action being stepped is only marked: its step finishes with its target alive
// (held for the step) and it is stopped and released right after, so a call-back inside it can stop it,
// remove its node or replace the scene and the rest of that step still runs on valid objects.
//
// Nothing here takes heap memory in a steady run: the entries of targets whose actions all went are kept
// with their lists' storage for the next target, those lists and the look-up's nodes come from the object
// pool, and the actions a removal takes out wait for their release in one list that keeps its storage.
struct ActionManager::State {
    std::vector<std::unique_ptr<TargetActions>> order; // targets in the order they got their first action
    std::vector<std::unique_ptr<TargetActions>> spare; // emptied entries, for the next targets
    std::unordered_map<Node*, TargetActions*, std::hash<Node*>, std::equal_to<Node*>,
                       PoolAllocator<std::pair<Node* const, TargetActions*>>>
        byTarget;
    // Actions taken out by removals, released once the lists are consistent again (see releaseFrom).
    std::vector<RefPtr<Action>> released;
    std::uint64_t stepCount = 0;
    bool stepping = false;
    Action* stepped = nullptr; // the action whose step runs now
    bool slotsCleared = false; // since the last compaction: most steps clear none and skip it

    TargetActions* find(Node* target) const {
        auto found = byTarget.find(target);
        return found == byTarget.end() ? nullptr : found->second;
    }

    // Takes the action out of its slot; the caller releases it once the lists are consistent again.
    RefPtr<Action> take(RunningAction& slot) {
        RefPtr<Action> action = std::move(slot.action);
        slot.restartAfterStep = false;
        // The action being stepped is stopped when its step returns (see settle()).
        if (action.get() != stepped) {
            action->stop();
        }
        return action;
    }

    // After a slot of the entry was cleared.
    void forgetIfEmpty(TargetActions& entry) {
        slotsCleared = true;
        const bool empty = std::none_of(entry.actions.begin(), entry.actions.end(),
                                        [](const RunningAction& slot) { return slot.action != nullptr; });
        if (empty && entry.target) {
            byTarget.erase(entry.target);
            entry.target = nullptr;
        }
        if (!stepping) {
            compact();
        }
    }

    // The slot of an action after its step, with the entry that holds it; null when it was removed. It is
    // nearly always where it was stepped from, found without a look-up; call-backs that removed it and ran
    // it again moved it to the end of its entry, or to a fresh entry if every action of the node went.
    RunningAction* slotAfterStep(Action* action, Node* target, TargetActions*& entry, std::size_t index) {
        if (entry->target == target && entry->actions[index].action == action) {
            return &entry->actions[index];
        }
        entry = find(target);
        if (!entry) {
            return nullptr;
        }
        for (RunningAction& candidate : entry->actions) {
            if (candidate.action == action) {
                return &candidate;
            }
        }
        return nullptr;
    }

    // After an action's step: restart it if it was run again during the step, drop it if it finished or
    // was removed. `entry` and `index` say where it was stepped from.
    void settle(Action* action, Node* target, TargetActions* entry, std::size_t index) {
        RunningAction* slot = slotAfterStep(action, target, entry, index);
        if (slot && slot->restartAfterStep) {
            slot->restartAfterStep = false;
            action->stop();
            action->startWithTarget(target);
            return;
        }
        if (slot && !action->isDone()) {
            return;
        }
        action->stop();
        if (slot) {
            slot->action = nullptr;
            forgetIfEmpty(*entry);
        }
    }

    void compact() {
        if (!std::exchange(slotsCleared, false)) {
            return;
        }
        std::size_t kept = 0;
        for (std::unique_ptr<TargetActions>& entry : order) {
            if (entry->target == nullptr) {
                entry->actions.clear();
                spare.push_back(std::move(entry));
                continue;
            }
            std::erase_if(entry->actions, [](const RunningAction& slot) { return slot.action == nullptr; });
            order[kept++] = std::move(entry);
        }
        order.resize(kept);
    }

    TargetActions* addEntry(Node* target) {
        if (spare.empty()) {
            order.push_back(std::make_unique<TargetActions>(TargetActions{target, {}}));
        } else {
            order.push_back(std::move(spare.back()));
            spare.pop_back();
            order.back()->target = target;
        }
        TargetActions* entry = order.back().get();
        byTarget[target] = entry;
        return entry;
    }

    // Releases what removals put in `released` from `mark` on, in the order they were taken. A release
    // can destroy a node and so remove further actions: they join the list and are released in turn.
    void releaseFrom(std::size_t mark) {
        for (std::size_t i = mark; i < released.size(); ++i) {
            RefPtr<Action> last = std::move(released[i]); // released here, outside the list
        }
        released.resize(mark);
    }
};

// Room for the targets and removals of a busy scene, taken at the start rather than while it plays.
constexpr std::size_t EXPECTED_TARGETS = 256;
constexpr std::size_t EXPECTED_REMOVALS = 64;

ActionManager::ActionManager() : _state(std::make_unique<State>()) {
    _state->order.reserve(EXPECTED_TARGETS);
    _state->spare.reserve(EXPECTED_TARGETS);
    _state->byTarget.reserve(EXPECTED_TARGETS);
    _state->released.reserve(EXPECTED_REMOVALS);
}

ActionManager::~ActionManager() { removeAllActionsFromAllTargets(); }

void ActionManager::addAction(Action* action, Node* target) {
    assert(action && target && "addAction() with a null action or target");
    State& s = *_state;
    RefPtr<Action> keep(action);
    Node* runningOn = action->getTarget();
    if (runningOn && runningOn != target) {
        assert(action != s.stepped && "an action moved to another node during its own step");
        removeAction(action, runningOn);
    }
    TargetActions* entry = s.find(target);
    if (!entry) {
        entry = s.addEntry(target);
    }
    const std::uint64_t nextStep = s.stepCount + 1;
    for (RunningAction& slot : entry->actions) {
        if (slot.action != action) {
            continue;
        }
        // Already running here: restart it, keeping its place.
        slot.firstStep = nextStep;
        if (action == s.stepped) {
            slot.restartAfterStep = true;
            return;
        }
        action->stop();
        action->startWithTarget(target);
        return;
    }
    entry->actions.push_back({keep, nextStep, false});
    if (action == s.stepped) {
        // Stopped and run again during its own step: it restarts once the step returns.
        entry->actions.back().restartAfterStep = true;
        return;
    }
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action, Node* target) {
    State& s = *_state;
    TargetActions* entry = s.find(target);
    if (!entry || !action) {
        return;
    }
    RefPtr<Action> removed;
    for (RunningAction& slot : entry->actions) {
        if (slot.action == action) {
            removed = s.take(slot);
            break;
        }
    }
    s.forgetIfEmpty(*entry);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Action* action = getActionByTag(tag, target)) {
        removeAction(action, target);
    }
}

void ActionManager::removeAllActions(Node* target) {
    State& s = *_state;
    TargetActions* entry = s.find(target);
    if (!entry) {
        return;
    }
    const std::size_t mark = s.released.size();
    for (RunningAction& slot : entry->actions) {
        if (slot.action) {
            s.released.push_back(s.take(slot));
        }
    }
    s.forgetIfEmpty(*entry);
    s.releaseFrom(mark);
}

void ActionManager::removeAllActionsFromAllTargets() {
    State& s = *_state;
    std::vector<Node*> targets;
    for (const std::unique_ptr<TargetActions>& entry : s.order) {
        if (entry->target) {
            targets.push_back(entry->target);
        }
    }
    for (Node* target : targets) {
        removeAllActions(target);
    }
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    if (const TargetActions* entry = _state->find(target)) {
        for (const RunningAction& slot : entry->actions) {
            if (slot.action && slot.action->getTag() == tag) {
                return slot.action.get();
            }
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActions(Node* target) const {
    const TargetActions* entry = _state->find(target);
    if (!entry) {
        return 0;
    }
    return static_cast<std::size_t>(
        std::count_if(entry->actions.begin(), entry->actions.end(),
                      [](const RunningAction& slot) { return slot.action != nullptr; }));
}

void ActionManager::step(float dt) {
    State& s = *_state;
    const std::uint64_t step = ++s.stepCount;
    s.stepping = true;
    // By index throughout: call-backs may add targets and actions (they wait for the next step).
    for (std::size_t t = 0; t < s.order.size(); ++t) {
        TargetActions* entry = s.order[t].get();
        if (!entry->target) {
            continue;
        }
        // Call-backs may remove the node from its parent; it stays alive until its actions have stepped.
        RefPtr<Node> target(entry->target);
        for (std::size_t a = 0; a < entry->actions.size(); ++a) {
            if (!entry->target || target->isPaused()) {
                break;
            }
            if (!entry->actions[a].action || entry->actions[a].firstStep > step) {
                continue;
            }
            RefPtr<Action> action = entry->actions[a].action;
            s.stepped = action.get();
            action->step(dt);
            s.stepped = nullptr;
            s.settle(action.get(), target.get(), entry, a);
        }
    }
    s.stepping = false;
    s.compact();
}

} // namespace eng
