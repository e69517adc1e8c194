#pragma once
// The second boss: a dragon that hovers over the field while fire rains from it. It holds its hit points,
// its flight loop and its death loop; the run world places it, moves it and runs its attacks.

#include "actors/MonsterSprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Animation.h"

class DragonBoss : public MonsterSprite {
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
    virtual int getDragonBossHp() { return _dragonBossHp; }
    virtual void setDragonBossHp(int hp) { _dragonBossHp = hp; }
    virtual int getDragonBossTotalHp() { return _dragonBossTotalHp; }
    virtual void setDragonBossTotalHp(int hp) { _dragonBossTotalHp = hp; }

    // Lowers the hit points; the boss is beaten below 1.
    void beAttacked(int damage);
    // 100 x 100 centred on its position, scale ignored.
    eng::Rect getCollisionRect();
    // Runs the flight loop.
    void fly();

protected:
    ~DragonBoss() override = default;

private:
    eng::RefPtr<eng::ActionInterval> _runAction;
    eng::RefPtr<eng::ActionInterval> _runAction2;
    eng::RefPtr<eng::Animation> _runAnimation;
    eng::RefPtr<eng::Animation> _runAnimation2;
    int _dragonBossHp = 8;
    int _dragonBossTotalHp = 8;
};
