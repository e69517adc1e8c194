// The super forms, each started by the third counted kill of a kind: a beetle or a deer ride through the
// field at the riding scroll speed, or a super princess (fire ball or light ball) who clears the screen.
// Each is a chain of actions on the heroine that ends in changeHeroToRun; a banner announces it.

#include "engine/actions/Actions.h"
#include "run/MainLayer.h"

namespace {
// Where the super princess stands while she clears the screen: the middle of the design area.
const eng::Vec2 SUPER_PRINCESS_SPOT(MainLayer::W / 2, MainLayer::H / 2);
// The strips sweep over the band but behind the portrait, which is why the three orders must rise
// in this sequence.
constexpr int BAND_Z_ORDER = 1;
constexpr int STRIP_Z_ORDER = 2;
constexpr int PORTRAIT_Z_ORDER = 3;
constexpr float BANNER_SECONDS = 0.7f;
} // namespace

void MainLayer::startSuperForm(_MonsterType kind) {
    switch (killRule(kind).superForm) {
    case SUPER_BEETLE_RIDE:
    case SUPER_DEER_RIDE:
        startRide(kind);
        break;
    case SUPER_FIRE_BALL_PRINCESS:
    case SUPER_LIGHT_BALL_PRINCESS:
        startSuperPrincess(kind);
        break;
    case SUPER_NONE:
        break;
    }
}

void MainLayer::startRide(_MonsterType kind) {
    const KillRule& rule = killRule(kind);
    downSpeed = RIDING_SCROLL_SPEED;
    killBossAward(rule.bonus, _hero.get());
    showPreSuper(kind);
    _hero->stopAllActions();
    eng::FiniteTimeAction* course =
        rule.superForm == SUPER_BEETLE_RIDE ? _hero->crazyBeetle() : _hero->crazyDeer();
    // changeHeroToRun is the last link of her own chain, so stopping her actions midway skips it
    // and leaves the riding speed on until endSuperForm is called.
    _hero->runAction(
        eng::Sequence::create({course, eng::CallFunc::create(this, &MainLayer::changeHeroToRun)}));
}

void MainLayer::startSuperPrincess(_MonsterType kind) {
    _hero->stopAllActions();
    showPreSuper(kind);
    _hero->setHeroState(HERO_CRAZY);
    if (killRule(kind).superForm == SUPER_FIRE_BALL_PRINCESS) {
        // The clear is timed against the light circle that superPrincessAction starts: 1.2 s of
        // turning and 0.2 s of growing make 1.4 s, so doClear comes as the circle reaches full
        // size. The circle then fades in 0.1 s, and she runs again 0.4 s after the clear.
        _hero->runAction(eng::Sequence::create({
            _hero->getPreSuperPrincess(),
            eng::DelayTime::create(0.2f),
            eng::CallFunc::create(this, &MainLayer::superPrincessAction),
            eng::DelayTime::create(1.4f),
            eng::CallFunc::create(this, &MainLayer::doClear),
            eng::DelayTime::create(0.4f),
            eng::CallFunc::create(this, &MainLayer::changeHeroToRun),
        }));
        return;
    }
    // The move to the middle falls between two of her animations, and the light comes after it
    // because princessLightBall reads her position. There is no fixed delay here: the length of
    // getSuperLight decides how long after the light the clear comes.
    _hero->runAction(eng::Sequence::create({
        _hero->getPrincessDis(),
        eng::CallFunc::create(this, &MainLayer::changeHeroPosition2),
        _hero->getPrincessShow(),
        eng::CallFunc::create(this, &MainLayer::princessLightBall),
        _hero->getSuperLight(),
        eng::CallFunc::create(this, &MainLayer::doClear),
        eng::CallFunc::create(this, &MainLayer::changeHeroToRun),
    }));
}

void MainLayer::superPrincessAction() {
    _hero->setPosition(SUPER_PRINCESS_SPOT);
    _lightCircle = eng::Sprite::create("lightCircle.png");
    if (_lightCircle) {
        _lightCircle->setPosition(_hero->getPosition());
        addChild(_lightCircle.get());
        _lightCircle->runAction(eng::Sequence::create(
            {eng::RotateBy::create(1.2f, 360), eng::ScaleBy::create(0.2f, 3.5f), eng::FadeOut::create(0.1f),
             eng::CallFuncN::create(this, &MainLayer::othersMoveDone)}));
    }
    // Runs beside the chain that called this method. Stopping her actions first would also end
    // that chain, and with it doClear and changeHeroToRun.
    _hero->runAction(_hero->getSuperPrincess2());
}

void MainLayer::changeHeroPosition2() { _hero->setPosition(SUPER_PRINCESS_SPOT); }

void MainLayer::princessLightBall() {
    eng::Sprite* light = eng::Sprite::createWithSpriteFrameName("princessLisghtCircle.png");
    if (!light) {
        return;
    }
    light->setPosition(_hero->getPosition());
    addChild(light);
    light->runAction(eng::Sequence::create({eng::DelayTime::create(0.5f), eng::ScaleBy::create(0.7f, 3),
                                            eng::FadeOut::create(0.2f),
                                            eng::CallFuncN::create(this, &MainLayer::othersMoveDone)}));
}

void MainLayer::changeHeroToRun() {
    _hero->changeStateToRun();
    endSuperForm();
    _isInvincible = true;
    _invincibleFrames = 0;
}

// Undoes what a form changed in the run, but leaves the hero's state and invincibility to the
// caller. With the count back at 0, kills made before or during the form do not help towards the
// next one.
void MainLayer::endSuperForm() {
    downSpeed = RUNNING_SCROLL_SPEED;
    hideKillIcons();
    _killSameCount = 0;
    if (_shield && _hero->getIsProtected()) {
        const eng::Size heroSize = _hero->getContentSize();
        _shield->setVisible(true);
        // Half her size, not her place on the layer: a hero of 80 by 100 gives (40, 50). Coming
        // from changeHeroToRun, the size is the one she has after her change of state.
        _shield->setPosition(heroSize.width / 2, heroSize.height / 2);
    }
}

void MainLayer::showPreSuper(_MonsterType kind) {
    const KillRule& rule = killRule(kind);
    _preSuperBand = eng::Sprite::createWithSpriteFrameName(rule.band);
    _preSuperHead = eng::Sprite::createWithSpriteFrameName(rule.portrait);
    const eng::Vec2 bandPosition(W / 2, H / 2);
    const float bandHeight = _preSuperBand ? _preSuperBand->getContentSize().height : 0;
    if (_preSuperBand) {
        _preSuperBand->setScaleX(2);
        _preSuperBand->setPosition(bandPosition);
        addChild(_preSuperBand.get(), BAND_Z_ORDER);
        _preSuperBand->runAction(eng::Sequence::create(
            {eng::DelayTime::create(BANNER_SECONDS), eng::ScaleBy::create(0.2f, 1, 0.2f),
             eng::CallFuncN::create(this, &MainLayer::othersMoveDone)}));
    }
    // With a band 100 high and a portrait 160 high, the centre lies at H / 2 - 50 + 80, which is
    // 30 above the middle. Without a band the height counts as 0 and the portrait stands on the
    // middle line.
    if (_preSuperHead) {
        // The portrait stands on the band's lower edge and slides in from the right.
        _preSuperHead->setPosition(
            {W * 3 / 4, bandPosition.y - bandHeight / 2 + _preSuperHead->getContentSize().height / 2});
        addChild(_preSuperHead.get(), PORTRAIT_Z_ORDER);
        _preSuperHead->runAction(
            eng::Sequence::create({eng::MoveBy::create(BANNER_SECONDS, {-W / 6, 0}),
                                   eng::CallFuncN::create(this, &MainLayer::othersMoveDone)}));
    }
    // The two white strips are made once and sweep across the screen at every banner.
    for (eng::RefPtr<eng::Sprite>* strip : {&_preSuperStrip1, &_preSuperStrip2}) {
        if (!*strip) {
            *strip = eng::Sprite::createWithSpriteFrameName("baidi.png");
            if (!*strip) {
                // Leaving here also keeps the width below from being read through an empty
                // _preSuperStrip1, since that strip is made first.
                return;
            }
            addChild(strip->get(), STRIP_Z_ORDER);
        }
        // Each strip goes from flush with the right edge to flush with the left. On a screen 800
        // wide, a strip of 300 starts with its centre at 650, moves by -500 and ends at 150.
        const float stripWidth = _preSuperStrip1->getContentSize().width;
        (*strip)->stopAllActions();
        (*strip)->setVisible(true);
        (*strip)->setPosition(W - stripWidth / 2, H / 2);
        (*strip)->runAction(eng::Sequence::create({eng::MoveBy::create(BANNER_SECONDS, {stripWidth - W, 0}),
                                                   eng::CallFuncN::create(this, &MainLayer::preSuperDone)}));
    }
}

// Hidden rather than removed, so that showPreSuper can show the same strips again at the next
// banner.
void MainLayer::preSuperDone(eng::Node* node) { node->setVisible(false); }
