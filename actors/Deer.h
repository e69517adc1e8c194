#pragma once
// The deer: walks in along the ground, in its normal colours in the first scenery and its dark ones in
// the second. Its kind follows the colours it was started in; both count as the same creature for kills.

#include "actors/MonsterSprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/RefPtr.h"

class Deer : public MonsterSprite {
public:
    static Deer* create();
    bool init() override;

    // Walks in the normal colours (kind MONSTER_DEER).
    void walk();
    // Walks in the dark colours (kind MONSTER_DEER_BLACK).
    void blackWalk();

    virtual eng::ActionInterval* getWalkAction() { return _walkAction.get(); }
    virtual void setWalkAction(eng::ActionInterval* action) { _walkAction = action; }
    virtual eng::ActionInterval* getBlackWalkAction() { return _blackWalkAction.get(); }
    virtual void setBlackWalkAction(eng::ActionInterval* action) { _blackWalkAction = action; }

    // A deer never started reports the normal kind.
    Deer() { setMonsterType(MONSTER_DEER); }

protected:
    ~Deer() override = default;

private:
    eng::RefPtr<eng::ActionInterval> _walkAction;
    eng::RefPtr<eng::ActionInterval> _blackWalkAction;
};
