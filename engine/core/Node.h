#pragma once
// The scene-graph node: a transform, a colour, a place among its siblings, and the owner of its children.
//
// Children are held by their parent (RefPtr) and kept sorted by z-order, ties in order of arrival.
// A child's position is measured from its parent's bottom-left content corner, whatever the parent's
// anchor. A node "runs" while it belongs to the running scene: onEnter() is called parent first, then
// the children; onExit() children first, then the parent. Entering resumes the node's actions and timers,
// leaving pauses them, and cleanup() stops them for good.
//
// Walking the children is safe against call-backs that add or remove nodes: every walk goes over a
// snapshot of retained children. The list and its snapshots take their storage from the object pool.

#include "engine/core/AffineTransform.h"
#include "engine/core/Geometry.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"

#include <vector>

namespace eng {

class Action;
class Renderer;
class Node;

// A member function run by a timer. Use schedule(&MyNode::tick, 1.0f); derived-class members convert.
using ScheduleSelector = void (Node::*)(float);

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;
    using Children = std::vector<RefPtr<Node>, PoolAllocator<RefPtr<Node>>>;

    static Node* create();
    virtual bool init();

    // --- Transform -------------------------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }

    // (0, 0) is the bottom-left corner of the content, (1, 1) the top right.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }

    void setScale(float scale) { setScale(scale, scale); }
    virtual void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX) { setScale(scaleX, _scaleY); }
    void setScaleY(float scaleY) { setScale(_scaleX, scaleY); }
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    // Degrees; positive turns clockwise on screen.
    virtual void setRotation(float degrees);
    float getRotation() const { return _rotation; }

    // --- Appearance ------------------------------------------------------------------------------
    // The node's own opacity; children keep theirs (opacity does not cascade).
    virtual void setOpacity(std::uint8_t opacity) { _opacity = opacity; }
    std::uint8_t getOpacity() const { return _opacity; }
    virtual void setColor(const Color3B& color) { _color = color; }
    const Color3B& getColor() const { return _color; }
    // A hidden node that shows again settles anew (setSettlingTime).
    virtual void setVisible(bool visible);
    bool isVisible() const { return _visible; }
    // Mirroring of what the node itself draws (a sprite's picture); children are not mirrored.
    void setFlippedX(bool flipped) { _flippedX = flipped; }
    bool isFlippedX() const { return _flippedX; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedY() const { return _flippedY; }

    // --- Identity and place among siblings ------------------------------------------------------
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    // A modal node (a screen of buttons, a dialog) takes the keyboard and pad focus: the focus moves among
    // the buttons under the topmost modal node of the running scene (engine/ui/KeyFocus.h).
    void setModal(bool modal) { _modal = modal; }
    bool isModal() const { return _modal; }
    // New touches and the focus keys reach this node's subtree only once it has shown this long: a dialog,
    // a screen or a panel that has just shown takes no tap the player meant for what was there before it.
    // A node shows when it enters the running scene, when it becomes visible again, and when
    // restartSettling() says so. 0 (the default): at once.
    void setSettlingTime(float seconds) { _settlingTime = seconds; }
    float getSettlingTime() const { return _settlingTime; }
    // The node shows anew from this frame on: what comes back into play after a dialog settles as if it had
    // just shown.
    void restartSettling();
    // This node or one of its ancestors showed less than its settling time ago.
    bool isSettling() const;

    // --- Tree ------------------------------------------------------------------------------------
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    // cleanup: also stop the child's (and its subtree's) actions and timers.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    // No-op when the node has no parent.
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // The first child with that tag, in child order; null when none.
    Node* getChildByTag(int tag) const;
    // In drawing order: z-order ascending, ties in order of arrival.
    const Children& getChildren() const { return _children; }
    std::size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }

    // --- Life in the running scene ---------------------------------------------------------------
    bool isRunning() const { return _running; }
    virtual void onEnter();
    virtual void onExit();
    // Stops the actions and timers of this node and its whole subtree.
    virtual void cleanup();

    // --- Spaces ----------------------------------------------------------------------------------
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const {
        return getWorldToNodeTransform().apply(worldPoint);
    }
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const {
        return getNodeToWorldTransform().apply(nodePoint);
    }
    // Anchors the node at its bottom left and sizes it to the visible area (scenes and layers).
    void coverVisibleArea();
    // The content rectangle's axis-aligned bounds in the parent's space (full affine: scale, rotation,
    // negative scale and anchor all taken into account).
    Rect getBoundingBox() const;

    // --- Actions ---------------------------------------------------------------------------------
    // Starts the action on this node; running an action that already runs here restarts it.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // --- Timers ----------------------------------------------------------------------------------
    // update(dt) every frame, before the timers.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    // Every `interval` seconds (0: every frame), counted in whole frames.
    template <class T> void schedule(void (T::*selector)(float), float interval) {
        scheduleSelector(static_cast<ScheduleSelector>(selector), interval, REPEAT_FOREVER, 0.0f);
    }
    // Once, `delay` seconds from now.
    template <class T> void scheduleOnce(void (T::*selector)(float), float delay) {
        scheduleSelector(static_cast<ScheduleSelector>(selector), 0.0f, 0, delay);
    }
    template <class T> void unschedule(void (T::*selector)(float)) {
        unscheduleSelector(static_cast<ScheduleSelector>(selector));
    }
    void unscheduleAllCallbacks();

    // Pauses / resumes this node's own actions and timers (not its children's). A node starts paused
    // and is resumed when it enters the running scene.
    virtual void pause() { _paused = true; }
    virtual void resume() { _paused = false; }
    bool isPaused() const { return _paused; }

    // --- Drawing ---------------------------------------------------------------------------------
    // Draws the subtree: children with z below zero, this node, then the other children.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    // Whether only what of its children lies inside its content box shows (and, for a widget, takes
    // touches): the node's own drawing is not confined.
    virtual bool clipsChildren() const { return false; }
    // Draws this node alone with its world transform; a plain node draws nothing.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

    static constexpr unsigned REPEAT_FOREVER = 0xFFFFFFFEu;

    Node();

protected:
    ~Node() override;

    void scheduleSelector(ScheduleSelector selector, float interval, unsigned repeat, float delay);
    void unscheduleSelector(ScheduleSelector selector);

private:
    void insertChild(Node* child, int localZOrder);
    // Visits children [from, to), confined to this node's box when it clips them.
    void visitChildren(Renderer& renderer, const AffineTransform& nodeToWorld, std::size_t from,
                       std::size_t to);
    void detachChild(std::size_t index, bool cleanup);
    Children snapshotChildren() const { return _children; }

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX = 1;
    float _scaleY = 1;
    float _rotation = 0;
    std::uint8_t _opacity = 255;
    Color3B _color;
    bool _visible = true;
    bool _flippedX = false;
    bool _flippedY = false;
    int _localZOrder = 0;
    int _tag = INVALID_TAG;
    bool _modal = false;
    float _settlingTime = 0;
    std::uint64_t _shownAtFrame = 0; // the director's frame count when it last showed (setSettlingTime)
    bool _running = false;
    bool _paused = true;

    Node* _parent = nullptr; // borrowed: the parent owns this node, never the other way round
    Children _children;

    mutable AffineTransform _transform;
    mutable bool _transformDirty = true;
};

} // namespace eng
