#pragma once
// The first boss: a flying creature that swoops at the heroine's running spot. It holds its hit points and
// its two animations; the run world places it, flies it and runs its death.

#include "actors/MonsterSprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Animation.h"

class CabriteBoss : public MonsterSprite {
public:
    static CabriteBoss* create();
    // Shows "flight01.png" (fails without it) and builds the flight loop and the death animation.
    bool init() override;

    virtual int getCabriteBossHp() { return _cabriteBossHp; }
    virtual void setCabriteBossHp(int hp) { _cabriteBossHp = hp; }
    virtual int getCabriteBossTotalHp() { return _cabriteBossTotalHp; }
    virtual void setCabriteBossTotalHp(int hp) { _cabriteBossTotalHp = hp; }
    virtual eng::ActionInterval* getRunAction() { return _runAction.get(); }
    virtual void setRunAction(eng::ActionInterval* action) { _runAction = action; }
    // The flight loop.
    virtual eng::ActionInterval* getRunAction2() { return _runAction2.get(); }
    virtual void setRunAction2(eng::ActionInterval* action) { _runAction2 = action; }
    virtual eng::Animation* getRunAnimation() { return _runAnimation.get(); }
    virtual void setRunAnimation(eng::Animation* animation) { _runAnimation = animation; }
    virtual eng::Animation* getRunAnimation2() { return _runAnimation2.get(); }
    virtual void setRunAnimation2(eng::Animation* animation) { _runAnimation2 = animation; }
    virtual eng::Animation* getRunAnimation3() { return _runAnimation3.get(); }
    virtual void setRunAnimation3(eng::Animation* animation) { _runAnimation3 = animation; }
    // The death animation, played once.
    virtual eng::ActionInterval* getRunAction3() { return _runAction3.get(); }
    virtual void setRunAction3(eng::ActionInterval* action) { _runAction3 = action; }

    // Lowers the hit points; the boss is beaten below 1.
    void beAttacked(int damage);
    // 100 x 100 from the lower-left corner of its picture (its position less half its size), scale ignored.
    eng::Rect getCollisionRect();

protected:
    ~CabriteBoss() override = default;

private:
    int _cabriteBossHp = 3;
    int _cabriteBossTotalHp = 3;
    eng::RefPtr<eng::ActionInterval> _runAction;
    eng::RefPtr<eng::ActionInterval> _runAction2;
    eng::RefPtr<eng::Animation> _runAnimation;
    eng::RefPtr<eng::Animation> _runAnimation2;
    eng::RefPtr<eng::Animation> _runAnimation3;
    eng::RefPtr<eng::ActionInterval> _runAction3;
};
