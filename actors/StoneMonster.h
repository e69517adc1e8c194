#pragma once
// The stone: lies on the ground and slides in with it. A strong contact breaks it once; the break
// animation then plays and the stone leaves.

#include "actors/MonsterSprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Animation.h"

class StoneMonster : public MonsterSprite {
public:
    static StoneMonster* create();
    bool init() override;

    // Shows "bigstone.png"; the collision rectangle follows the frame's size.
    void setBig();
    // Shows "smallstone.png".
    void setSmall();

    // The break animation played once.
    virtual eng::ActionInterval* getBreakAction() { return _breakAction.get(); }
    virtual void setBreakAction(eng::ActionInterval* action) { _breakAction = action; }
    // The break animation.
    virtual eng::Animation* getRunAnimation() { return _runAnimation.get(); }
    virtual void setRunAnimation(eng::Animation* animation) { _runAnimation = animation; }
    // Set once the stone has been broken, so that it reacts only once.
    virtual bool getIsBroken() { return _isBroken; }
    virtual void setIsBroken(bool isBroken) { _isBroken = isBroken; }
    virtual const eng::Rect& getBoundRect() { return _boundRect; }
    virtual void setBoundRect(const eng::Rect& rect) { _boundRect = rect; }

    // Two thirds of the frame, from the bottom edge and a third of the width left of the centre.
    eng::Rect boundingBox() override;

protected:
    ~StoneMonster() override = default;

private:
    eng::RefPtr<eng::ActionInterval> _breakAction;
    eng::RefPtr<eng::Animation> _runAnimation;
    bool _isBroken = false;
    eng::Rect _boundRect;
};
