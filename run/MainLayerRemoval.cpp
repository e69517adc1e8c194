// The last call-back of every temporary sprite's action chain: the sprite leaves the layer (and its list).

#include "run/MainLayer.h"

#include <algorithm>

void MainLayer::spriteMoveDone(eng::Node* node) {
    eng::RefPtr<eng::Node> keep(node);
    std::erase_if(_barrierMonsters,
                  [node](const eng::RefPtr<MonsterSprite>& monster) { return monster.get() == node; });
    removeChild(node, true);
}

void MainLayer::othersMoveDone(eng::Node* node) { removeChild(node, true); }

void MainLayer::shellMoveDone(eng::Node* node) {
    eng::RefPtr<eng::Node> keep(node);
    std::erase_if(_shells, [node](const eng::RefPtr<eng::Sprite>& shell) { return shell.get() == node; });
    removeChild(node, true);
}
