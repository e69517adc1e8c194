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
    switch (_hero->getHeroState()) {
    case HERO_RUN:
        _hero->jump();
        if (_jumpOneAir) {
            showPuff(*_jumpOneAir, JUMP_ONE_PUFF_TAG, RunGeometry::heroPosition,
                     _jumpOneAir->getJumpOneAirAction());
        }
        break;
    case HERO_JUMP_ONE:
        _hero->jumpTwo();
        if (_jumpTwoAir) {
            showPuff(*_jumpTwoAir, JUMP_TWO_PUFF_TAG, _hero->getPosition(),
                     _jumpTwoAir->getJumpTwoAirAction());
        }
        break;
    default:
        break; // no third jump, and none during a super form
    }
}

void HeroControl::showPuff(eng::Sprite& puff, int tag, const eng::Vec2& at, eng::FiniteTimeAction* action) {
    eng::Node& layer = _field.getLayer();
    if (!layer.getChildByTag(tag)) {
        layer.addChild(&puff, PUFF_Z_ORDER, tag);
    }
    puff.setPosition(at);
    // A puff still playing restarts from its beginning.
    puff.stopAllActions();
    puff.runAction(
        eng::Sequence::create({action, eng::CallFuncN::create(&_field, &RunField::othersMoveDone)}));
}
