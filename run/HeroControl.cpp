#include "run/HeroControl.h"

#include "actors/RunGeometry.h"
#include "engine/actions/Actions.h"

namespace {
constexpr int PUFF_Z_ORDER = 1;
constexpr int JUMP_ONE_PUFF_TAG = 100;
constexpr int JUMP_TWO_PUFF_TAG = 101;
} // namespace

HeroControl::HeroControl(const eng::RefPtr<HeroSprite>& hero, RunField& field) : _hero(hero), _field(field) {}

void HeroControl::initPuffs() {
    _jumpOneAir = JumpOneAir::create();
    _jumpTwoAir = JumpTwoAir::create();
}

void HeroControl::controlHero() {
    // A jump stops all her actions: during her dying animation it would cancel her death.
    if (_hero->isDying()) {
        return;
    }
    eng::Node& layer = _field.getLayer();
    eng::Sprite* puff = nullptr;
    eng::FiniteTimeAction* puffAction = nullptr;
    switch (_hero->getHeroState()) {
    case HERO_RUN:
        _hero->jump();
        if (!_jumpOneAir) {
            return;
        }
        if (!layer.getChildByTag(JUMP_ONE_PUFF_TAG)) {
            layer.addChild(_jumpOneAir.get(), PUFF_Z_ORDER, JUMP_ONE_PUFF_TAG);
        }
        puff = _jumpOneAir.get();
        puff->setPosition(RunGeometry::heroPosition);
        puffAction = _jumpOneAir->getJumpOneAirAction();
        break;
    case HERO_JUMP_ONE:
        _hero->jumpTwo();
        if (!_jumpTwoAir) {
            return;
        }
        if (!layer.getChildByTag(JUMP_TWO_PUFF_TAG)) {
            layer.addChild(_jumpTwoAir.get(), PUFF_Z_ORDER, JUMP_TWO_PUFF_TAG);
        }
        puff = _jumpTwoAir.get();
        puff->setPosition(_hero->getPosition());
        puffAction = _jumpTwoAir->getJumpTwoAirAction();
        break;
    default:
        return; // no third jump, and none during a super form
    }
    // A puff still playing restarts from its beginning.
    puff->stopAllActions();
    puff->runAction(
        eng::Sequence::create({puffAction, eng::CallFuncN::create(&_field, &RunField::othersMoveDone)}));
}
