#pragma once
// The third boss: a princess who shows up at the right edge, draws her sword and throws it along the
// ground, five times a show, then sinks through the screen. She feels only a super form and never hurts by
// her touch; her sword does.

#include "actors/BossSprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/RefPtr.h"

class PrincessBoss : public BossSprite {
public:
    static PrincessBoss* create();
    // Shows "princess01.png" (fails without it) and builds the sword-drawing animation.
    bool init() override;

    virtual eng::ActionInterval* getShowAction() { return _showAction.get(); }
    virtual void setShowAction(eng::ActionInterval* action) { _showAction = action; }
    virtual eng::ActionInterval* getDispearAction() { return _dispearAction.get(); }
    virtual void setDispearAction(eng::ActionInterval* action) { _dispearAction = action; }
    // Drawing the sword, played once.
    virtual eng::ActionInterval* getSwordAction() { return _swordAction.get(); }
    virtual void setSwordAction(eng::ActionInterval* action) { _swordAction = action; }
    virtual int getPrincessBossHp() { return getHp(); }
    virtual void setPrincessBossHp(int hp) { setHp(hp); }
    virtual int getPrincessBossTotalHp() { return getTotalHp(); }
    virtual void setPrincessBossTotalHp(int hp) { setTotalHp(hp); }

    // She waits off screen, below the left edge, until her first throw.
    void enter() override;
    // Five throws, one every 2 s, then she shows at the top and sinks through the screen: 12 s.
    void attack() override;
    // One throw: she shows at the right edge, draws her sword (the run throws it) and vanishes.
    void pBossAttackOnce(eng::Node* princess);
    void pBossAttackOnceEnd();
    void princessReallyShow();

    PrincessBoss();

protected:
    ~PrincessBoss() override = default;
    void poseForDeath() override;
    eng::FiniteTimeAction* deathMove() override;

private:
    // A height where she shows at the right edge: from 100 above the ground line up, at random.
    float showY() const;

    eng::RefPtr<eng::ActionInterval> _showAction;
    eng::RefPtr<eng::ActionInterval> _dispearAction;
    eng::RefPtr<eng::ActionInterval> _swordAction;
};
