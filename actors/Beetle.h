#pragma once
// The beetle: flies in on a straight line or a curve (its flight is the spawner's), flapping all the way.

#include "actors/MonsterSprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Animation.h"

class Beetle : public MonsterSprite {
public:
    static Beetle* create();
    bool init() override;

    // Starts flapping; the spawner calls it right after adding the beetle.
    void run();

    virtual eng::ActionInterval* getRunAction() { return _runAction.get(); }
    virtual void setRunAction(eng::ActionInterval* action) { _runAction = action; }
    virtual eng::Animation* getRunAnimation() { return _runAnimation.get(); }
    virtual void setRunAnimation(eng::Animation* animation) { _runAnimation = animation; }

protected:
    ~Beetle() override = default;

private:
    eng::RefPtr<eng::ActionInterval> _runAction;
    eng::RefPtr<eng::Animation> _runAnimation;
};
