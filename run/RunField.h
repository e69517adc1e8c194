#pragma once
// What is on the field of a run: the live monsters and obstacles (_barrierMonsters) and the shells in
// flight (_shells), each also a child of the run's layer. Spawns add to it; the ends of flights, the
// ground's off-screen test, kills and the screen clear take from it. A list is never changed while it is
// walked: what must go is collected first and removed once the walk is over, so nothing removed is met
// again in the same walk; the collections keep their storage from frame to frame.

#include "actors/MonsterSprite.h"
#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Sprite.h"

#include <vector>

class RunField {
public:
    // The field of `layer`, the run's layer; it outlives the field.
    explicit RunField(eng::Node& layer);
    RunField(const RunField&) = delete;
    RunField& operator=(const RunField&) = delete;

    eng::Node& getLayer() const { return _layer; }
    const std::vector<eng::RefPtr<MonsterSprite>>& getBarrierMonsters() const { return _barrierMonsters; }
    const std::vector<eng::RefPtr<eng::Sprite>>& getShells() const { return _shells; }

    // A spawned monster joins the layer and the list.
    void addBarrierMonster(MonsterSprite* monster, int zOrder = 0);
    // A monster already on the layer joins the list: from now on it collides and scrolls.
    void listBarrierMonster(MonsterSprite* monster);
    void addShell(eng::Sprite* shell);

    // End call-backs of flights and effects: the node leaves the layer (and its list).
    void spriteMoveDone(eng::Node* node);
    void othersMoveDone(eng::Node* node);
    void shellMoveDone(eng::Node* node);

    // A monster or shell a walk found must go; it is held until the removal.
    void collectMonster(MonsterSprite* monster);
    void collectShell(eng::Sprite* shell);
    // What was collected leaves its list, and the layer if it is still there.
    void removeCollectedMonsters();
    void removeCollectedShells();

private:
    eng::Node& _layer;
    std::vector<eng::RefPtr<MonsterSprite>> _barrierMonsters;
    std::vector<eng::RefPtr<eng::Sprite>> _shells;
    std::vector<eng::RefPtr<MonsterSprite>> _collectedMonsters;
    std::vector<eng::RefPtr<eng::Sprite>> _collectedShells;
};
