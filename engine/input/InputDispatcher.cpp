#include "engine/input/InputDispatcher.h"

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace eng {

TouchListener* TouchListener::create() { return createAndInit<TouchListener>(); }
KeyListener* KeyListener::create() { return createAndInit<KeyListener>(); }

namespace {

bool canTakeNewTouch(Node& node, const TouchListener& listener) {
    if (!listener.isEnabled() || !node.isRunning() || node.isPaused() || node.isSettling()) {
        return false;
    }
    const auto* layer = dynamic_cast<const Layer*>(&node);
    return !layer || layer->isTouchEnabled();
}

template <class Listener> void eraseListener(std::vector<RefPtr<Listener>>& listeners, Listener* listener) {
    std::erase_if(listeners, [listener](const RefPtr<Listener>& bound) { return bound == listener; });
}

} // namespace

namespace {
// The dispatcher that hears of nodes left to it: the director's, of which there is one at a time.
InputDispatcher* watching = nullptr;
} // namespace

InputDispatcher* InputDispatcher::getInstance() {
    // The director's input hook owns the dispatcher, so both die together and a purged director never
    // leaves listeners (and the nodes they retain) behind.
    static std::weak_ptr<InputDispatcher> current;
    if (std::shared_ptr<InputDispatcher> existing = current.lock()) {
        return existing.get();
    }
    auto dispatcher = std::make_shared<InputDispatcher>();
    Director::getInstance()->setInputHook([dispatcher] { dispatcher->dispatchQueuedEvents(); });
    current = dispatcher;
    return dispatcher.get();
}

// Room for the events of a busy frame and for the bindings a session's end drops, taken at the start.
constexpr std::size_t EXPECTED_EVENTS = 16;
constexpr std::size_t EXPECTED_BINDINGS = 64;

InputDispatcher::InputDispatcher() {
    _queue.reserve(EXPECTED_EVENTS);
    _dispatching.reserve(EXPECTED_EVENTS);
    _dropped.reserve(EXPECTED_BINDINGS);
    _lastHeld.reserve(EXPECTED_BINDINGS);
    _checking.reserve(EXPECTED_BINDINGS);
    watching = this;
    Ref::setLastHolderHandler(&InputDispatcher::noteLastHolder);
}

InputDispatcher::~InputDispatcher() {
    for (auto& [node, bindings] : _bindings) {
        stopWatching(bindings);
    }
    if (watching == this) {
        watching = nullptr;
    }
}

void InputDispatcher::noteLastHolder(Ref& node) {
    if (watching == nullptr) {
        return;
    }
    Node* held = static_cast<Node*>(&node);
    if (watching->_lastHeld.empty() || watching->_lastHeld.back() != held) {
        watching->_lastHeld.push_back(held);
    }
}

void InputDispatcher::stopWatching(Bindings& bindings) { bindings.node->setWatchedForLastHolder(false); }

InputDispatcher::Bindings& InputDispatcher::bindingsFor(Node* node) {
    Bindings& bindings = _bindings[node];
    if (!bindings.node) {
        bindings.node = node;
        node->setWatchedForLastHolder(true);
    }
    return bindings;
}

void InputDispatcher::addTouchListener(TouchListener* listener, Node* node) {
    if (!listener || !node) {
        return;
    }
    bindingsFor(node).touchListeners.emplace_back(listener);
}

void InputDispatcher::addKeyListener(KeyListener* listener, Node* node) {
    if (!listener || !node) {
        return;
    }
    bindingsFor(node).keyListeners.emplace_back(listener);
}

void InputDispatcher::removeTouchListener(TouchListener* listener) {
    for (auto& [node, bindings] : _bindings) {
        eraseListener(bindings.touchListeners, listener);
    }
}

void InputDispatcher::removeKeyListener(KeyListener* listener) {
    for (auto& [node, bindings] : _bindings) {
        eraseListener(bindings.keyListeners, listener);
    }
}

void InputDispatcher::removeListenersForNode(Node* node) {
    auto found = _bindings.find(node);
    if (found == _bindings.end()) {
        return;
    }
    // The node may die with its last binding: let go of it only after the map is consistent again.
    Bindings removed = std::move(found->second);
    _bindings.erase(found);
    stopWatching(removed);
}

std::optional<Vec2> InputDispatcher::locateTouch(TouchPhase phase, Vec2 windowPixels) const {
    const ScreenShape shape = Director::getInstance()->getScreenShape();
    // The bars show nothing to touch. A touch that began on the picture still moves and ends in them.
    if (phase == TouchPhase::Began && !shape.isInPicture(windowPixels)) {
        return std::nullopt;
    }
    return shape.toDesign(windowPixels);
}

InputDispatcher::Phase InputDispatcher::phaseOf(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began:
        return Phase::Began;
    case TouchPhase::Moved:
        return Phase::Moved;
    case TouchPhase::Ended:
        return Phase::Ended;
    case TouchPhase::Cancelled:
        return Phase::Cancelled;
    }
    return Phase::Cancelled;
}

void InputDispatcher::queueTouchAt(TouchPhase phase, int id, Vec2 location) {
    _queue.push_back({phaseOf(phase), id, location, KeyCode::Back});
}

void InputDispatcher::queueTouch(TouchPhase phase, int id, Vec2 windowPixels) {
    if (const std::optional<Vec2> location = locateTouch(phase, windowPixels)) {
        queueTouchAt(phase, id, *location);
    }
}

void InputDispatcher::queueKeyReleased(KeyCode key) { _queue.push_back({Phase::KeyReleased, 0, {}, key}); }

void InputDispatcher::holdInput() {
    if (_holds++ == 0) {
        cancelActiveTouches();
    }
}

void InputDispatcher::releaseInput() {
    if (_holds > 0) {
        --_holds;
    }
}

void InputDispatcher::dispatchQueuedEvents() {
    dropBindingsOfDeadNodes();
    // Call-backs may queue further events (tests do); those wait for the next frame. The two lists trade
    // places and both keep their storage.
    std::vector<QueuedEvent> events = std::exchange(_dispatching, {});
    events.swap(_queue);
    for (const QueuedEvent& event : events) {
        if (!isInputHeld()) {
            dispatch(event);
        }
    }
    events.clear();
    _dispatching = std::move(events);
}

void InputDispatcher::dispatch(const QueuedEvent& event) {
    switch (event.phase) {
    case Phase::Began:
        beginTouch(event.touchId, event.location);
        break;
    case Phase::Moved:
    case Phase::Ended:
    case Phase::Cancelled:
        continueTouch(event.phase, event.touchId, event.location);
        break;
    case Phase::KeyReleased:
        releaseKey(event.key);
        break;
    }
}

template <class Listener>
void InputDispatcher::collectTopFirst(Node* node, bool skipHidden,
                                      std::vector<RefPtr<Listener>> Bindings::*listeners,
                                      Candidates<Listener>& out) const {
    if (skipHidden && !node->isVisible()) {
        return;
    }
    const auto& children = node->getChildren();
    // Children are sorted by z: those from `firstAbove` on are drawn over the node.
    const auto firstAbove = static_cast<std::size_t>(
        std::find_if(children.begin(), children.end(),
                     [](const RefPtr<Node>& c) { return c->getLocalZOrder() >= 0; }) -
        children.begin());
    for (std::size_t i = children.size(); i > firstAbove; --i) {
        collectTopFirst(children[i - 1].get(), skipHidden, listeners, out);
    }
    if (auto found = _bindings.find(node); found != _bindings.end()) {
        for (const RefPtr<Listener>& listener : found->second.*listeners) {
            out.push_back({RefPtr<Node>(node), listener});
        }
    }
    for (std::size_t i = firstAbove; i > 0; --i) {
        collectTopFirst(children[i - 1].get(), skipHidden, listeners, out);
    }
}

template <class Listener>
bool InputDispatcher::isBound(Node* node, const RefPtr<Listener>& listener,
                              std::vector<RefPtr<Listener>> Bindings::*listeners) const {
    auto found = _bindings.find(node);
    if (found == _bindings.end()) {
        return false;
    }
    const auto& bound = found->second.*listeners;
    return std::find(bound.begin(), bound.end(), listener) != bound.end();
}

void InputDispatcher::beginTouch(int id, Vec2 location) {
    // A platform that reuses a live id has lost the old touch's end.
    if (_activeTouches.contains(id)) {
        continueTouch(Phase::Cancelled, id, location);
    }
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) {
        return;
    }
    Candidates<TouchListener> candidates;
    collectTopFirst(scene, true, &Bindings::touchListeners, candidates);

    Touch touch(id, location);
    Claims claims;
    for (const auto& [node, listener] : candidates) {
        // An earlier call-back may have removed, hidden or switched off this one.
        if (!isBound(node.get(), listener, &Bindings::touchListeners) || !canTakeNewTouch(*node, *listener) ||
            !listener->onBegan) {
            continue;
        }
        if (!listener->onBegan(&touch)) {
            continue;
        }
        claims.push_back({node, listener});
        if (listener->isSwallowTouches()) {
            break;
        }
    }
    if (!claims.empty()) {
        _activeTouches.insert_or_assign(id, ActiveTouch{touch, std::move(claims)});
    }
}

void InputDispatcher::continueTouch(Phase phase, int id, Vec2 location) {
    auto found = _activeTouches.find(id);
    if (found == _activeTouches.end()) {
        return;
    }
    found->second.touch.moveTo(location);
    Touch touch = found->second.touch;
    const Claims claims = found->second.claims;
    if (phase != Phase::Moved) {
        _activeTouches.erase(found);
    }
    for (const Claim& claim : claims) {
        if (!isBound(claim.node.get(), claim.listener, &Bindings::touchListeners)) {
            continue;
        }
        TouchListener& listener = *claim.listener;
        const bool lost = !listener.isEnabled() || !claim.node->isRunning();
        if (lost && phase == Phase::Moved) {
            if (auto active = _activeTouches.find(id); active != _activeTouches.end()) {
                std::erase_if(active->second.claims,
                              [&claim](const Claim& held) { return held.listener == claim.listener; });
            }
        }
        const Phase delivered = lost ? Phase::Cancelled : phase;
        const std::function<void(Touch*)>& callback = delivered == Phase::Moved   ? listener.onMoved
                                                      : delivered == Phase::Ended ? listener.onEnded
                                                                                  : listener.onCancelled;
        if (callback) {
            callback(&touch);
        }
    }
}

void InputDispatcher::cancelActiveTouches() {
    std::vector<int> ids;
    for (const auto& [id, active] : _activeTouches) {
        ids.push_back(id);
    }
    for (int id : ids) {
        if (auto found = _activeTouches.find(id); found != _activeTouches.end()) {
            continueTouch(Phase::Cancelled, id, found->second.touch.getLocation());
        }
    }
}

void InputDispatcher::releaseKey(KeyCode key) {
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) {
        return;
    }
    // Keys are not aimed at a place on the screen: every running node's listeners hear them, top-most
    // first, down to the first that swallows them.
    Candidates<KeyListener> candidates;
    collectTopFirst(scene, false, &Bindings::keyListeners, candidates);
    for (const auto& [node, listener] : candidates) {
        if (!isBound(node.get(), listener, &Bindings::keyListeners) || !listener->isEnabled() ||
            !node->isRunning()) {
            continue;
        }
        if (listener->onKeyReleased) {
            listener->onKeyReleased(key);
        }
        if (listener->isSwallowKeys()) {
            return;
        }
    }
}

void InputDispatcher::dropBindingsOfDeadNodes() {
    // A node whose only holder is this dispatcher can never be reached again; only a node whose count
    // fell to one can be such a node. Dropping it may free its subtree, which can leave more such nodes:
    // repeat until none is left. The dropped are released once the walk is over; releasing them notes
    // more nodes, never comes back here.
    while (!_lastHeld.empty()) {
        _checking.swap(_lastHeld);
        for (Node* node : _checking) {
            auto found = _bindings.find(node);
            if (found != _bindings.end() && found->second.node->referenceCount() == 1) {
                stopWatching(found->second);
                _dropped.push_back(std::move(found->second));
                _bindings.erase(found);
            }
        }
        _checking.clear();
        _dropped.clear();
    }
}

} // namespace eng
