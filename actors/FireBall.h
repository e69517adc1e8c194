#pragma once
// The dragon's fire ball: falls towards the ground while its five frames play five times over.

#include "actors/MonsterSprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/RefPtr.h"

class FireBall : public MonsterSprite {
public:
    static FireBall* create();
    bool init() override;

    // The burning animation, five passes of its five frames.
    virtual eng::ActionInterval* getRunAction1() { return _runAction1.get(); }
    virtual void setRunAction1(eng::ActionInterval* action) { _runAction1 = action; }

protected:
    ~FireBall() override = default;

private:
    eng::RefPtr<eng::ActionInterval> _runAction1;
};
