/*
 * Keeps the run's lists in step with the layer's children. A spawn enters both, and the end of a
 * listed flight leaves both at once. Removal after a walk takes two steps: collecting only appends
 * to a side list, so the walked list stays intact, and the later removal empties that side list.
 */
#include "run/RunField.h"

#include <algorithm>

namespace {
// More than the field ever holds at once (a busy field has about a dozen monsters).
constexpr std::size_t FIELD_CAPACITY = 64;

template <class T> bool holds(const std::vector<eng::RefPtr<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [item](const eng::RefPtr<T>& held) { return held == item; });
}

template <class T> void eraseNode(std::vector<eng::RefPtr<T>>& list, const eng::Node* node) {
    // A node that is not listed matches nothing, and the list stays as it was.
    std::erase_if(list, [node](const eng::RefPtr<T>& held) { return held.get() == node; });
}

// Takes what was collected out of `list` and off the layer, in the order it was collected.
template <class T>
void removeCollected(eng::Node& layer, std::vector<eng::RefPtr<T>>& list,
                     std::vector<eng::RefPtr<T>>& collected) {
    if (collected.empty()) {
        return;
    }
    // The references in `collected` keep the items alive once the list has dropped its own, so the
    // loop below can still use them.
    std::erase_if(list, [&collected](const eng::RefPtr<T>& held) { return holds(collected, held.get()); });
    for (const eng::RefPtr<T>& item : collected) {
        // An item collected twice, or one already off the layer, no longer has this parent and is
        // skipped.
        if (item->getParent() == &layer) {
            layer.removeChild(item.get(), true);
        }
    }
    collected.clear();
}
} // namespace

RunField::RunField(eng::Node& layer) : _layer(layer) {
    _barrierMonsters.reserve(FIELD_CAPACITY);
    _shells.reserve(FIELD_CAPACITY);
    _collectedMonsters.reserve(FIELD_CAPACITY);
    _collectedShells.reserve(FIELD_CAPACITY);
}

void RunField::addBarrierMonster(MonsterSprite* monster, int zOrder) {
    _layer.addChild(monster, zOrder);
    _barrierMonsters.emplace_back(monster);
}

void RunField::listBarrierMonster(MonsterSprite* monster) { _barrierMonsters.emplace_back(monster); }

void RunField::addShell(eng::Sprite* shell) {
    _shells.emplace_back(shell);
    _layer.addChild(shell);
}

void RunField::spriteMoveDone(eng::Node* node) {
    // Holds the node through both removals: without it, dropping the list's reference could leave
    // removeChild a dead pointer.
    eng::RefPtr<eng::Node> keep(node);
    eraseNode(_barrierMonsters, node);
    _layer.removeChild(node, true);
}

void RunField::othersMoveDone(eng::Node* node) { _layer.removeChild(node, true); }

void RunField::shellMoveDone(eng::Node* node) {
    eng::RefPtr<eng::Node> keep(node);
    eraseNode(_shells, node);
    _layer.removeChild(node, true);
}

void RunField::collectMonster(MonsterSprite* monster) { _collectedMonsters.emplace_back(monster); }

void RunField::collectShell(eng::Sprite* shell) { _collectedShells.emplace_back(shell); }

void RunField::removeCollectedMonsters() { removeCollected(_layer, _barrierMonsters, _collectedMonsters); }

void RunField::removeCollectedShells() { removeCollected(_layer, _shells, _collectedShells); }
