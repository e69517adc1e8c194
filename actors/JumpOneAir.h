#pragma once
// The puff of air under the heroine's first jump: a sprite with its frame animation, played once.

#include "engine/core/Action.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Sprite.h"

class JumpOneAir : public eng::Sprite {
public:
    static JumpOneAir* create();
    bool init() override;

    virtual eng::FiniteTimeAction* getJumpOneAirAction() { return _jumpOneAirAction.get(); }
    virtual void setJumpOneAirAction(eng::FiniteTimeAction* action) { _jumpOneAirAction = action; }

protected:
    ~JumpOneAir() override = default;

private:
    eng::RefPtr<eng::FiniteTimeAction> _jumpOneAirAction;
};
