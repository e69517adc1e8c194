/*
 * Implements the scene tree: sorted child lists, entering and leaving the running scene, cached
 * transforms and drawing. Adding a child to a running node enters it at once, and removing one
 * runs onExit(), then optional cleanup, then the erase. Setters only mark the transform dirty; the
 * matrix is rebuilt when next asked for, and visit() multiplies these matrices down the tree while
 * drawing. Actions and timers are not stored here: calls are forwarded to the director's action
 * manager and scheduler with this node as the target.
 */
#include "engine/core/Node.h"

#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace eng {

namespace {
Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
ActionManager* actionManager() { return Director::getInstance()->getActionManager(); }
} // namespace

Node* Node::create() { return createAndInit<Node>(); }

Node::Node() = default;

// A child can outlive its parent when something else retains it, so its raw back pointer is
// cleared here. Director::existing() is checked for null because a node may be destroyed when
// there is no director, and then there is nothing to unregister from.
Node::~Node() {
    for (RefPtr<Node>& child : _children) {
        child->_parent = nullptr;
    }
    if (Director* director = Director::existing()) {
        director->getScheduler()->unscheduleAll(this);
        director->getActionManager()->removeAllActions(this);
    }
}

bool Node::init() { return true; }

void Node::setPosition(const Vec2& position) {
    _position = position;
    _transformDirty = true;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    _anchorPoint = anchor;
    _transformDirty = true;
}

void Node::setContentSize(const Size& size) {
    _contentSize = size;
    _transformDirty = true;
}

void Node::setScale(float scaleX, float scaleY) {
    _scaleX = scaleX;
    _scaleY = scaleY;
    _transformDirty = true;
}

void Node::setRotation(float degrees) {
    _rotation = degrees;
    _transformDirty = true;
}

// Without a parent only the number is stored, and addChild(child) uses it later. With one, the
// node is taken out and inserted again without onExit() or onEnter(). It lands after its equals
// even if z is unchanged: setting z 0 on the first of three siblings at 0 makes it the last.
void Node::setLocalZOrder(int z) {
    if (!_parent) {
        _localZOrder = z;
        return;
    }
    // Erasing drops the parent's reference, which may be the last one; this one keeps the node
    // alive until it is inserted again.
    RefPtr<Node> keep(this);
    Node* parent = _parent;
    auto& siblings = parent->_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent->insertChild(this, z);
}

// The null checks here and in the next overload let a null child get as far as the assert in the
// three-argument one.
void Node::addChild(Node* child) { addChild(child, child ? child->_localZOrder : 0); }

void Node::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child ? child->_tag : INVALID_TAG);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    assert(child && "addChild() with a null child");
    assert(!child->_parent && "addChild() with a child that already has a parent");
    assert(child != this && "addChild() of a node to itself");
    child->_tag = tag;
    insertChild(child, localZOrder);
    // The parent is set before onEnter(), so the child's call-backs can already reach it.
    child->_parent = this;
    if (_running) {
        child->onEnter();
    }
}

void Node::insertChild(Node* child, int localZOrder) {
    child->_localZOrder = localZOrder;
    // After every sibling with an equal or lower z: ties keep their order of arrival.
    auto position =
        std::upper_bound(_children.begin(), _children.end(), localZOrder,
                         [](int z, const RefPtr<Node>& sibling) { return z < sibling->_localZOrder; });
    _children.insert(position, RefPtr<Node>(child));
}

void Node::removeChild(Node* child, bool cleanup) {
    auto found = std::find(_children.begin(), _children.end(), child);
    if (found == _children.end()) {
        return;
    }
    detachChild(static_cast<std::size_t>(found - _children.begin()), cleanup);
}

// The local reference keeps the child alive through its call-backs and the erase. During onExit()
// and cleanup() the child still has its parent and its place in the list. If a call-back has
// already removed it, the second search finds nothing and the rest is skipped.
void Node::detachChild(std::size_t index, bool cleanup) {
    RefPtr<Node> child = _children[index];
    if (child->_running) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // onExit() call-backs may have reordered the siblings: find the child again before erasing it.
    auto found = std::find(_children.begin(), _children.end(), child);
    if (found != _children.end()) {
        child->_parent = nullptr;
        _children.erase(found);
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) {
        _parent->removeChild(this, cleanup);
    }
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    for (const RefPtr<Node>& child : snapshotChildren()) {
        // A call-back of an earlier removal may have taken this child away or given it to another
        // parent; then it is left alone.
        if (child->_parent == this) {
            removeChild(child.get(), cleanup);
        }
    }
}

Node* Node::getChildByTag(int tag) const {
    for (const RefPtr<Node>& child : _children) {
        if (child->_tag == tag) {
            return child.get();
        }
    }
    return nullptr;
}

// _running is set before the children are walked, so a child added by a call-back on the way is
// entered by addChild() itself. The snapshot does not contain that child, and the !_running test
// keeps any child from being entered twice.
void Node::onEnter() {
    _running = true;
    restartSettling();
    resume();
    for (const RefPtr<Node>& child : snapshotChildren()) {
        if (child->_parent == this && !child->_running) {
            child->onEnter();
        }
    }
}

void Node::setVisible(bool visible) {
    // Only the change from hidden to visible counts; showing a visible node again does not restart
    // its settling.
    if (visible && !_visible) {
        restartSettling();
    }
    _visible = visible;
}

void Node::restartSettling() {
    if (const Director* director = Director::existing()) {
        _shownAtFrame = director->getFrameCount();
    }
}

// Walks from this node up to the root, and one settling node on the way is enough. Nodes with no
// settling time or not running are passed over. With a settling time of 0.5 and an interval of
// 1/60, frame 29 after showing gives 0.483 and still settles; frame 30 gives 0.5 and no longer
// does.
bool Node::isSettling() const {
    const Director* director = Director::existing();
    if (director == nullptr) {
        return false;
    }
    for (const Node* node = this; node != nullptr; node = node->_parent) {
        if (node->_settlingTime <= 0 || !node->_running) {
            continue;
        }
        const double shown = static_cast<double>(director->getFrameCount() - node->_shownAtFrame) *
                             director->getAnimationInterval();
        // Frames are counted, so a time that is a whole number of frames ends on that frame.
        if (shown + 1e-6 < node->_settlingTime) {
            return true;
        }
    }
    return false;
}

// The reverse of onEnter(): children leave first, while this node still counts as running, and
// those that have already left are skipped.
void Node::onExit() {
    for (const RefPtr<Node>& child : snapshotChildren()) {
        if (child->_parent == this && child->_running) {
            child->onExit();
        }
    }
    pause();
    _running = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (const RefPtr<Node>& child : snapshotChildren()) {
        child->cleanup();
    }
}

// Recomputed only after a setter has marked it dirty, so anything that changes position, anchor,
// size, scale or rotation must set _transformDirty. The angle is negated because positive degrees
// turn clockwise.
AffineTransform Node::getNodeToParentTransform() const {
    if (!_transformDirty) {
        return _transform;
    }
    // Translate the anchor to the position, after scaling and rotating about the anchor.
    const float radians = -_rotation * std::numbers::pi_v<float> / 180.0f;
    // Most nodes never turn: at rotation 0 the cosine is 1 and the sine is the (signed) zero angle itself.
    const bool upright = _rotation == 0;
    const float cosR = upright ? 1.0f : std::cos(radians);
    const float sinR = upright ? radians : std::sin(radians);
    const float a = cosR * _scaleX;
    const float b = sinR * _scaleX;
    const float c = -sinR * _scaleY;
    const float d = cosR * _scaleY;
    const float anchorX = _anchorPoint.x * _contentSize.width;
    const float anchorY = _anchorPoint.y * _contentSize.height;
    // The last two terms place the anchor point exactly on _position. For size 100 x 40, anchor
    // (0.5, 0.5), scale 2, no rotation and position (200, 100), the anchor is (50, 20) and the
    // offset is (200 - 100, 100 - 40) = (100, 60).
    _transform = {
        a, b, c, d, _position.x - (a * anchorX + c * anchorY), _position.y - (b * anchorX + d * anchorY)};
    _transformDirty = false;
    return _transform;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform transform = getNodeToParentTransform();
    for (const Node* ancestor = _parent; ancestor; ancestor = ancestor->_parent) {
        // Each ancestor goes on the left, the same order as in visit(), so a point passes through
        // the nearest parent first.
        transform = ancestor->getNodeToParentTransform().concat(transform);
    }
    return transform;
}

void Node::coverVisibleArea() {
    setAnchorPoint({0, 0});
    setContentSize(Director::getInstance()->getVisibleSize());
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect({0, 0, _contentSize.width, _contentSize.height});
}

Action* Node::runAction(Action* action) {
    assert(action && "runAction() with a null action");
    actionManager()->addAction(action, this);
    return action;
}

void Node::stopAllActions() { actionManager()->removeAllActions(this); }

void Node::stopAction(Action* action) { actionManager()->removeAction(action, this); }

void Node::stopActionByTag(int tag) { actionManager()->removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const {
    return actionManager()->getActionByTag(tag, const_cast<Node*>(this));
}

std::size_t Node::getNumberOfRunningActions() const {
    return actionManager()->getNumberOfRunningActions(const_cast<Node*>(this));
}

void Node::scheduleUpdate() { scheduler()->scheduleUpdate(this); }

void Node::unscheduleUpdate() { scheduler()->unscheduleUpdate(this); }

void Node::update(float) {}

void Node::scheduleSelector(ScheduleSelector selector, float interval, unsigned repeat, float delay) {
    scheduler()->schedule(this, selector, interval, repeat, delay);
}

void Node::unscheduleSelector(ScheduleSelector selector) { scheduler()->unschedule(this, selector); }

void Node::unscheduleAllCallbacks() { scheduler()->unscheduleAll(this); }

// A hidden node hides its whole subtree. As the children are sorted by z, one index splits them:
// with z of -2, -1, 0 and 3, behind is 2, so two children are drawn, then this node, then the
// other two.
void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!_visible) {
        return;
    }
    // Drawing runs no game call-backs, so the children can be walked in place.
    const AffineTransform nodeToWorld = parentToWorld.concat(getNodeToParentTransform());
    std::size_t behind = 0;
    while (behind < _children.size() && _children[behind]->_localZOrder < 0) {
        ++behind;
    }
    visitChildren(renderer, nodeToWorld, 0, behind);
    draw(renderer, nodeToWorld);
    visitChildren(renderer, nodeToWorld, behind, _children.size());
}

void Node::visitChildren(Renderer& renderer, const AffineTransform& nodeToWorld, std::size_t from,
                         std::size_t to) {
    // An empty range pushes no clip. Each range pushes and pops its own, so the node's draw()
    // between the two runs outside the clip.
    const bool clips = from < to && clipsChildren();
    if (clips) {
        renderer.pushClip(nodeToWorld.applyToRect({{0, 0}, _contentSize}));
    }
    for (std::size_t i = from; i < to; ++i) {
        _children[i]->visit(renderer, nodeToWorld);
    }
    if (clips) {
        renderer.popClip();
    }
}

void Node::draw(Renderer&, const AffineTransform&) {}

} // namespace eng
