#pragma once
// The dragon's fire pillar: drops to the ground as a rising flame, then burns there and scrolls with the
// field. It collides only once it burns (the run world adds it to its monsters then).

#include "actors/MonsterSprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/RefPtr.h"

class FirePillarMonster : public MonsterSprite {
public:
    static FirePillarMonster* create();
    bool init() override;

    // The rising flame, played once.
    virtual eng::ActionInterval* getRunAction1() { return _runAction1.get(); }
    virtual void setRunAction1(eng::ActionInterval* action) { _runAction1 = action; }
    // The burning loop.
    virtual eng::ActionInterval* getRunAction2() { return _runAction2.get(); }
    virtual void setRunAction2(eng::ActionInterval* action) { _runAction2 = action; }

    // Two thirds of the frame, from the bottom edge and a quarter of the width left of the centre.
    eng::Rect boundingBox() override;

protected:
    ~FirePillarMonster() override = default;

private:
    eng::RefPtr<eng::ActionInterval> _runAction1;
    eng::RefPtr<eng::ActionInterval> _runAction2;
};
