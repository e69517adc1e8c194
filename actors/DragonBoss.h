#pragma once
// The second boss: a dragon that sinks in from the top, hovers while fire rains from it in two attack
// windows, and rises away. Only a super form touches it.

#include "actors/BossSprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Animation.h"

class DragonBoss : public BossSprite {
public:
    static DragonBoss* create();
    // Shows "dragonfly1.png" (fails without it) and builds the flight loop and the death loop.
    bool init() override;

    // The flight loop.
    virtual eng::ActionInterval* getRunAction() { return _runAction.get(); }
    virtual void setRunAction(eng::ActionInterval* action) { _runAction = action; }
    // The death loop: frames 1, 2, 3, 2 again and again.
    virtual eng::ActionInterval* getRunAction2() { return _runAction2.get(); }
    virtual void setRunAction2(eng::ActionInterval* action) { _runAction2 = action; }
    virtual eng::Animation* getRunAnimation() { return _runAnimation.get(); }
    virtual void setRunAnimation(eng::Animation* animation) { _runAnimation = animation; }
    virtual eng::Animation* getRunAnimation2() { return _runAnimation2.get(); }
    virtual void setRunAnimation2(eng::Animation* animation) { _runAnimation2 = animation; }
    virtual int getDragonBossHp() { return getHp(); }
    virtual void setDragonBossHp(int hp) { setHp(hp); }
    virtual int getDragonBossTotalHp() { return getTotalHp(); }
    virtual void setDragonBossTotalHp(int hp) { setTotalHp(hp); }

    // Runs the flight loop.
    void fly();
    // Shown larger, flying from its first show on.
    void enter() override;
    // Sinks in from the top, two 4 s attack windows a second apart, rises away: 12 s.
    void attack() override;

    DragonBoss();

protected:
    ~DragonBoss() override = default;
    void poseForDeath() override;
    // It drifts half the screen's width to one side, at random.
    eng::FiniteTimeAction* deathMove() override;

private:
    eng::RefPtr<eng::ActionInterval> _runAction;
    eng::RefPtr<eng::ActionInterval> _runAction2;
    eng::RefPtr<eng::Animation> _runAnimation;
    eng::RefPtr<eng::Animation> _runAnimation2;
};
