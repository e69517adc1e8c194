#pragma once
// The first boss: a flying creature that swoops at the heroine's running spot and leaves to the left edge,
// where it waits half visible for its next show. Running into it costs her; from the air she strikes it.

#include "actors/BossSprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Animation.h"

class CabriteBoss : public BossSprite {
public:
    static CabriteBoss* create();
    // Shows "flight01.png" (fails without it) and builds the flight loop and the death animation.
    bool init() override;

    virtual int getCabriteBossHp() { return getHp(); }
    virtual void setCabriteBossHp(int hp) { setHp(hp); }
    virtual int getCabriteBossTotalHp() { return getTotalHp(); }
    virtual void setCabriteBossTotalHp(int hp) { setTotalHp(hp); }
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

    // 100 x 100 from the lower-left corner of its picture (its position less half its size), scale ignored.
    eng::Rect getCollisionRect() override;
    // From the top-right corner to just above her run spot, a moment there, then to the left edge: 3.7 s.
    void attack() override;

    CabriteBoss();

protected:
    ~CabriteBoss() override = default;
    // Its death animation as it falls until its top reaches the bottom edge.
    eng::FiniteTimeAction* deathMove() override;

private:
    eng::RefPtr<eng::ActionInterval> _runAction;
    eng::RefPtr<eng::ActionInterval> _runAction2;
    eng::RefPtr<eng::Animation> _runAnimation;
    eng::RefPtr<eng::Animation> _runAnimation2;
    eng::RefPtr<eng::Animation> _runAnimation3;
    eng::RefPtr<eng::ActionInterval> _runAction3;
};
