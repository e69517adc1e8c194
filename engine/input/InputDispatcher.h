#pragma once
// Hands the platform's touches and keys to the listeners bound to nodes of the running scene.
//
// The platform queues events in window pixels (origin top left); they are converted to design units through
// the director's screen shape as they are queued (a touch that begins in the bars around the picture is
// dropped), and the director's input step (frame step 2) dispatches them. A new touch goes to the top-most
// drawn node first, in the reverse of drawing order: a node's children with z >= 0 (last drawn first), then
// the node, then its children with z < 0. Only nodes of the running scene that are running, visible with all
// their ancestors, not paused themselves and not settling (Node::setSettlingTime) are asked; a listener
// bound to a Layer also needs the layer's touch switched on. Moves, the end and cancellation go only to the
// listeners that claimed the touch.
//
// The dispatcher retains the nodes it serves, so a listener never outlives its node: a binding whose node
// nobody else holds any more is dropped at the next input step, and the node dies then. It watches the
// nodes it holds (Ref::setWatchedForLastHolder), so an input step looks only at those whose count fell
// to one since the last, not at every binding. Bindings survive a
// node leaving the scene (with or without clean-up): a dialog that is removed and shown again keeps its
// listeners, and a node that is not running hears nothing anyway.
//
// One dispatcher exists per director: it is created on first use and dies with the director.
//
// A touch takes no heap memory: the lists a touch is dispatched through come from the object pool, and
// the event queue keeps its storage.

#include "engine/core/Geometry.h"
#include "engine/core/Node.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/RefPtr.h"
#include "engine/input/KeyListener.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"

#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace eng {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class InputDispatcher {
public:
    static InputDispatcher* getInstance();

    InputDispatcher();
    ~InputDispatcher();
    InputDispatcher(const InputDispatcher&) = delete;
    InputDispatcher& operator=(const InputDispatcher&) = delete;

    void addTouchListener(TouchListener* listener, Node* node);
    void addKeyListener(KeyListener* listener, Node* node);
    void removeTouchListener(TouchListener* listener);
    void removeKeyListener(KeyListener* listener);
    void removeListenersForNode(Node* node);

    // --- Platform side: window pixels, origin at the top left ------------------------------------
    void queueTouchBegan(int id, Vec2 windowPixels) { queueTouch(TouchPhase::Began, id, windowPixels); }
    void queueTouchMoved(int id, Vec2 windowPixels) { queueTouch(TouchPhase::Moved, id, windowPixels); }
    void queueTouchEnded(int id, Vec2 windowPixels) { queueTouch(TouchPhase::Ended, id, windowPixels); }
    void queueTouchCancelled(int id, Vec2 windowPixels) {
        queueTouch(TouchPhase::Cancelled, id, windowPixels);
    }
    void queueKeyReleased(KeyCode key);
    // Where a touch at these window pixels lands on the running screen, in design units; nothing for a
    // touch that begins in the bars, which reaches nothing.
    std::optional<Vec2> locateTouch(TouchPhase phase, Vec2 windowPixels) const;
    // A touch already in design units (located above, or played back from a recording).
    void queueTouchAt(TouchPhase phase, int id, Vec2 location);

    // Holds input off (scene transitions do, while they run): held touches are cancelled at once and
    // events queued meanwhile are dropped. Holds nest; input flows again when the last one is released.
    void holdInput();
    void releaseInput();
    bool isInputHeld() const { return _holds > 0; }

    // The frame's input step; the director runs it through its input hook.
    void dispatchQueuedEvents();

private:
    enum class Phase { Began, Moved, Ended, Cancelled, KeyReleased };
    static Phase phaseOf(TouchPhase phase);
    struct QueuedEvent {
        Phase phase;
        int touchId = 0;
        Vec2 location; // design units
        KeyCode key = KeyCode::Back;
    };
    struct Bindings {
        RefPtr<Node> node;
        std::vector<RefPtr<TouchListener>> touchListeners;
        std::vector<RefPtr<KeyListener>> keyListeners;
    };
    struct Claim {
        RefPtr<Node> node;
        RefPtr<TouchListener> listener;
    };
    using Claims = std::vector<Claim, PoolAllocator<Claim>>;
    struct ActiveTouch {
        Touch touch;
        Claims claims;
    };
    template <class Listener> struct Candidate {
        RefPtr<Node> node;
        RefPtr<Listener> listener;
    };
    template <class Listener>
    using Candidates = std::vector<Candidate<Listener>, PoolAllocator<Candidate<Listener>>>;

    void queueTouch(TouchPhase phase, int id, Vec2 windowPixels);
    void dispatch(const QueuedEvent& event);
    void beginTouch(int id, Vec2 location);
    void continueTouch(Phase phase, int id, Vec2 location);
    void cancelActiveTouches();
    void releaseKey(KeyCode key);
    void dropBindingsOfDeadNodes();
    void stopWatching(Bindings& bindings);
    // The last-holder handler: notes a node that only this dispatcher may hold now.
    static void noteLastHolder(Ref& node);

    Bindings& bindingsFor(Node* node);
    template <class Listener>
    bool isBound(Node* node, const RefPtr<Listener>& listener,
                 std::vector<RefPtr<Listener>> Bindings::*listeners) const;
    template <class Listener>
    void collectTopFirst(Node* node, bool skipHidden, std::vector<RefPtr<Listener>> Bindings::*listeners,
                         Candidates<Listener>& out) const;

    std::unordered_map<Node*, Bindings> _bindings;
    std::map<int, ActiveTouch, std::less<int>, PoolAllocator<std::pair<const int, ActiveTouch>>>
        _activeTouches;
    std::vector<QueuedEvent> _queue;
    std::vector<QueuedEvent> _dispatching; // the events of the input step that runs; kept for its storage
    std::vector<Bindings> _dropped;        // the bindings an input step drops; kept for its storage
    // Nodes whose count fell to one since the last input step, perhaps twice, perhaps unbound since: only
    // looked up among the bindings, never followed. The second list is the one an input step walks.
    std::vector<Node*> _lastHeld;
    std::vector<Node*> _checking;
    int _holds = 0;
};

} // namespace eng
