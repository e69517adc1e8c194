#pragma once
// The third boss: a princess who shows up at the right edge, draws her sword and throws it along the
// ground. She holds her hit points and the sword-drawing animation; the run world runs her shows.

#include "actors/MonsterSprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/RefPtr.h"

class PrincessBoss : public MonsterSprite {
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
    virtual int getPrincessBossHp() { return _princessBossHp; }
    virtual void setPrincessBossHp(int hp) { _princessBossHp = hp; }
    virtual int getPrincessBossTotalHp() { return _princessBossTotalHp; }
    virtual void setPrincessBossTotalHp(int hp) { _princessBossTotalHp = hp; }

    // Lowers the hit points; the boss is beaten below 1.
    void beAttacked(int damage);
    // 100 x 100 centred on her position, scale ignored.
    eng::Rect getCollisionRect();

protected:
    ~PrincessBoss() override = default;

private:
    eng::RefPtr<eng::ActionInterval> _showAction;
    eng::RefPtr<eng::ActionInterval> _dispearAction;
    eng::RefPtr<eng::ActionInterval> _swordAction;
    int _princessBossHp = 8;
    int _princessBossTotalHp = 8;
};
