#pragma once
// The coin burst where a monster was killed: a sprite with its frame animation, played once.

#include "engine/core/Action.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Sprite.h"

class CollectCoin : public eng::Sprite {
public:
    static CollectCoin* create();
    bool init() override;

    virtual eng::FiniteTimeAction* getCoinAction() { return _coinAction.get(); }
    virtual void setCoinAction(eng::FiniteTimeAction* action) { _coinAction = action; }

protected:
    ~CollectCoin() override = default;

private:
    eng::RefPtr<eng::FiniteTimeAction> _coinAction;
};
