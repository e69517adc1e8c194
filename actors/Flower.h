#pragma once
// The flower: drifts in from the top-right corner, opens to shoot a dart at the heroine's ground spot and
// drifts off the top-left corner (the flights are the spawner's). Only its middle part collides.

#include "actors/MonsterSprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/RefPtr.h"

class Flower : public MonsterSprite {
public:
    static Flower* create();
    bool init() override;

    // Opens to shoot: shows "flower3.png".
    void attack();

    virtual eng::ActionInterval* getRunAction() { return _runAction.get(); }
    virtual void setRunAction(eng::ActionInterval* action) { _runAction = action; }
    // The loop played while the dart flies.
    virtual eng::ActionInterval* getRun2Action() { return _run2Action.get(); }
    virtual void setRun2Action(eng::ActionInterval* action) { _run2Action = action; }
    // The collision rectangle last answered by boundingBox().
    virtual const eng::Rect& getBoundRect() { return _boundRect; }
    virtual void setBoundRect(const eng::Rect& rect) { _boundRect = rect; }

    // The middle half in width, from a fifth of the height below the centre.
    eng::Rect boundingBox() override;

    Flower() { setMonsterType(MONSTER_FLOWER); }

protected:
    ~Flower() override = default;

private:
    eng::RefPtr<eng::ActionInterval> _runAction;
    eng::RefPtr<eng::ActionInterval> _run2Action;
    eng::Rect _boundRect;
};
