#pragma once
// An explosion on a beaten boss: a sprite with its frame animation, played once.

#include "engine/core/Action.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Sprite.h"

class Bomb : public eng::Sprite {
public:
    static Bomb* create();
    bool init() override;

    virtual eng::FiniteTimeAction* getBombAction() { return _bombAction.get(); }
    virtual void setBombAction(eng::FiniteTimeAction* action) { _bombAction = action; }

protected:
    ~Bomb() override = default;

private:
    eng::RefPtr<eng::FiniteTimeAction> _bombAction;
};
