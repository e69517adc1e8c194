// The heroine in the run world: creating her with her jump puffs, the jump command and her shield.

#include "data/SpriteData.h"
#include "engine/actions/Actions.h"
#include "engine/services/Audio.h"
#include "run/MainLayer.h"

namespace {
constexpr int PUFF_Z_ORDER = 1;
constexpr int JUMP_ONE_PUFF_TAG = 100;
constexpr int JUMP_TWO_PUFF_TAG = 101;
} // namespace

void MainLayer::initHero() {
    setHero(HeroSprite::create());
    if (!_hero) {
        return;
    }
    addChild(_hero.get(), 1);
    _hero->setPosition(heroPosition);
    _hero->run();

    _jumpOneAir = JumpOneAir::create();
    _jumpTwoAir = JumpTwoAir::create();

    SpriteData* data = SpriteData::sharedSpriteData();
    const int shells = data->getShellNumber();
    if (shells >= 1) {
        runShell();
        data->setShellNumber(shells - 1);
        data->flush();
    }
}

bool MainLayer::onTouchBegan(eng::Touch*) {
    controlHero();
    return true;
}

void MainLayer::controlHero() {
    // A jump stops all her actions: during her dying animation it would cancel her death.
    if (_hero->isDying()) {
        return;
    }
    eng::Sprite* puff = nullptr;
    eng::FiniteTimeAction* puffAction = nullptr;
    switch (_hero->getHeroState()) {
    case HERO_RUN:
        _hero->jump();
        if (!_jumpOneAir) {
            return;
        }
        if (!getChildByTag(JUMP_ONE_PUFF_TAG)) {
            addChild(_jumpOneAir.get(), PUFF_Z_ORDER, JUMP_ONE_PUFF_TAG);
        }
        puff = _jumpOneAir.get();
        puff->setPosition(heroPosition);
        puffAction = _jumpOneAir->getJumpOneAirAction();
        break;
    case HERO_JUMP_ONE:
        _hero->jumpTwo();
        if (!_jumpTwoAir) {
            return;
        }
        if (!getChildByTag(JUMP_TWO_PUFF_TAG)) {
            addChild(_jumpTwoAir.get(), PUFF_Z_ORDER, JUMP_TWO_PUFF_TAG);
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
        eng::Sequence::create({puffAction, eng::CallFuncN::create(this, &MainLayer::othersMoveDone)}));
}

void MainLayer::runShell() {
    _shield = eng::Sprite::createWithSpriteFrameName("sheld.png");
    if (_shield) {
        _shield->setAnchorPoint({0.5f, 0.5f});
        _shield->runAction(eng::RepeatForever::create(
            eng::Sequence::create({eng::ScaleTo::create(0.4f, 1.4f), eng::ScaleTo::create(0.4f, 1.0f)})));
        _shield->runAction(eng::RepeatForever::create(eng::RotateBy::create(0.8f, 360)));
        if (_hero->getHeroState() == HERO_CRAZY) {
            _shield->setVisible(false); // carried but not shown in a super form
        }
        const eng::Size heroSize = _hero->getContentSize();
        _shield->setPosition(heroSize.width / 2, heroSize.height / 2);
        _hero->addChild(_shield.get());
    }
    _hero->setIsProtected(true);
    eng::Audio::getInstance().playEffect("music/shell_on.ogg");
}
