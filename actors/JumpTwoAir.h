#pragma once
// The puff of air under the heroine's double jump: a sprite with its frame animation, played once.

#include "engine/core/Action.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Sprite.h"

class JumpTwoAir : public eng::Sprite {
public:
    static JumpTwoAir* create();
    bool init() override;

    virtual eng::FiniteTimeAction* getJumpTwoAirAction() { return _jumpTwoAirAction.get(); }
    virtual void setJumpTwoAirAction(eng::FiniteTimeAction* action) { _jumpTwoAirAction = action; }

protected:
    ~JumpTwoAir() override = default;

private:
    eng::RefPtr<eng::FiniteTimeAction> _jumpTwoAirAction;
};
