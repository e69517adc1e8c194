#include "engine/ui/KeyFocus.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/ui/Focusable.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace eng {

namespace {

// How much a step sideways counts against a button, against a step along the way asked.
constexpr float SIDEWAYS_WEIGHT = 2;
// A button more than this many times further to the side than along the way (about 63 degrees off it)
// does not lie that way at all: Down from a row at the bottom must not jump across the screen to a button
// a little lower at its far end.
constexpr float MOST_SIDEWAYS = 2;

struct Entry {
    Node* node;
    Focusable* focusable;
};

// What the focus works on: the topmost modal node, the buttons under it that take a press, and the
// buttons under it that hold the focus.
struct FocusScope {
    Node* root = nullptr;
    std::vector<Entry> candidates;
    // Shown or not; at most one once the focus has moved under this root.
    std::vector<Entry> flagged;

    Entry shownFocus() const {
        for (const Entry& entry : flagged) {
            if (isShown(*entry.node)) {
                return entry;
            }
        }
        return {nullptr, nullptr};
    }

    static bool isShown(const Node& node) {
        for (const Node* at = &node; at != nullptr; at = at->getParent()) {
            if (!at->isVisible()) {
                return false;
            }
        }
        return node.isRunning();
    }
};

// The last modal node in drawing order, among the shown ones: the one drawn over every other.
void findTopmostModal(Node* node, Node*& topmost) {
    if (!node->isVisible() || !node->isRunning()) {
        return;
    }
    const auto& children = node->getChildren();
    std::size_t next = 0;
    for (; next < children.size() && children[next]->getLocalZOrder() < 0; ++next) {
        findTopmostModal(children[next].get(), topmost);
    }
    if (node->isModal()) {
        topmost = node;
    }
    for (; next < children.size(); ++next) {
        findTopmostModal(children[next].get(), topmost);
    }
}

void collect(Node* node, bool shown, FocusScope& scope) {
    shown = shown && node->isVisible() && node->isRunning();
    if (auto* focusable = dynamic_cast<Focusable*>(node)) {
        if (focusable->hasFocus()) {
            scope.flagged.push_back({node, focusable});
        }
        if (shown && !node->isPaused() && !node->isSettling() && focusable->canTakeFocus()) {
            scope.candidates.push_back({node, focusable});
        }
    }
    for (const RefPtr<Node>& child : node->getChildren()) {
        collect(child.get(), shown, scope);
    }
}

FocusScope runningScope() {
    FocusScope scope;
    Director* director = Director::existing();
    Scene* scene = director != nullptr ? director->getRunningScene() : nullptr;
    if (scene == nullptr) {
        return scope;
    }
    findTopmostModal(scene, scope.root);
    if (scope.root != nullptr) {
        collect(scope.root, true, scope);
    }
    return scope;
}

Vec2 centreOf(const Node& node) {
    const Size& size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

void giveFocus(FocusScope& scope, const Entry& to) {
    for (const Entry& entry : scope.flagged) {
        entry.focusable->setFocus(false);
    }
    to.focusable->setFocus(true);
}

// The candidate nearest the middle of the screen; ties go to the first in tree order.
const Entry& nearestTheMiddle(const FocusScope& scope) {
    const Size visible = Director::getInstance()->getVisibleSize();
    const Vec2 middle(visible.width / 2, visible.height / 2);
    const Entry* best = &scope.candidates.front();
    float bestDistance = std::numeric_limits<float>::max();
    for (const Entry& entry : scope.candidates) {
        const Vec2 offset = centreOf(*entry.node) - middle;
        const float distance = std::hypot(offset.x, offset.y);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &entry;
        }
    }
    return *best;
}

Vec2 unitOf(FocusDirection direction) {
    switch (direction) {
    case FocusDirection::Left:
        return {-1, 0};
    case FocusDirection::Right:
        return {1, 0};
    case FocusDirection::Up:
        return {0, 1};
    case FocusDirection::Down:
        return {0, -1};
    }
    return {0, 0};
}

// The candidate to go to from `from`; null when none lies that way. Buttons within 45 degrees of the way
// asked come first; only when there are none does a button further to the side count, up to
// MOST_SIDEWAYS.
const Entry* nextThatWay(const FocusScope& scope, const Node& from, FocusDirection direction) {
    const Vec2 way = unitOf(direction);
    const Vec2 origin = centreOf(from);
    const Entry* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    bool bestInCone = false;
    for (const Entry& entry : scope.candidates) {
        if (entry.node == &from) {
            continue;
        }
        const Vec2 offset = centreOf(*entry.node) - origin;
        const float along = offset.x * way.x + offset.y * way.y;
        const float sideways = std::fabs(offset.x * way.y - offset.y * way.x);
        // Half a unit either way is the same row or column, not a step that way.
        if (along <= 0.5f || sideways > MOST_SIDEWAYS * along) {
            continue;
        }
        const bool inCone = sideways <= along;
        const float score = along + SIDEWAYS_WEIGHT * sideways;
        if ((inCone && !bestInCone) || (inCone == bestInCone && score < bestScore)) {
            best = &entry;
            bestScore = score;
            bestInCone = inCone;
        }
    }
    return best;
}

// The first key under a scope: the focus shows on the scope's safe choice (Focusable::isFirstFocus), else
// on the button nearest the middle. False when there is none.
bool showFirstFocus(FocusScope& scope) {
    if (scope.candidates.empty()) {
        return false;
    }
    const auto safe = std::find_if(scope.candidates.begin(), scope.candidates.end(),
                                   [](const Entry& entry) { return entry.focusable->isFirstFocus(); });
    giveFocus(scope, safe != scope.candidates.end() ? *safe : nearestTheMiddle(scope));
    return true;
}

} // namespace

bool KeyFocus::move(FocusDirection direction) {
    FocusScope scope = runningScope();
    const Entry current = scope.shownFocus();
    if (current.node == nullptr) {
        return showFirstFocus(scope);
    }
    if (const Entry* next = nextThatWay(scope, *current.node, direction)) {
        giveFocus(scope, *next);
    }
    return true;
}

bool KeyFocus::press() {
    FocusScope scope = runningScope();
    const Entry current = scope.shownFocus();
    if (current.node == nullptr) {
        return showFirstFocus(scope);
    }
    for (const Entry& candidate : scope.candidates) {
        if (candidate.node == current.node) {
            // The press may replace the scene or remove the button: keep it alive until it returns.
            RefPtr<Node> pressed(current.node);
            current.focusable->pressByKey();
            break;
        }
    }
    return true;
}

Node* KeyFocus::focused() { return runningScope().shownFocus().node; }

std::vector<ReachableButton> KeyFocus::reachable() {
    std::vector<ReachableButton> buttons;
    for (const Entry& entry : runningScope().candidates) {
        const Size& size = entry.node->getContentSize();
        const Vec2 corners[] = {entry.node->convertToWorldSpace({0, 0}),
                                entry.node->convertToWorldSpace({size.width, 0}),
                                entry.node->convertToWorldSpace({0, size.height}),
                                entry.node->convertToWorldSpace({size.width, size.height})};
        Vec2 low = corners[0];
        Vec2 high = corners[0];
        for (const Vec2& corner : corners) {
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
        }
        buttons.push_back({entry.node->getTag(), entry.focusable->getFocusName(),
                           Rect(low, Size(high.x - low.x, high.y - low.y))});
    }
    return buttons;
}

} // namespace eng
