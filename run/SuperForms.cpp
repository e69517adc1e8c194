/*
 * Turns a kill rule's super form into one timed chain on the heroine, whose steps call back into
 * this class and into the two bound methods. The banner and light sprites hang on the field's
 * layer and run timers of their own beside that chain, so a changed wait in one may need a
 * matching change in the other. No chain calls endSuperForm directly, and a ride's scroll speed
 * holds until that call.
 */
#include "run/SuperForms.h"

#include "actors/RunGeometry.h"
#include "engine/actions/Actions.h"
#include "run/KillTable.h"

namespace {
// Where the super princess stands while she clears the screen: the middle of the design area.
const eng::Vec2 SUPER_PRINCESS_SPOT(RunGeometry::W / 2, RunGeometry::H / 2);
constexpr int BAND_Z_ORDER = 1;
constexpr int STRIP_Z_ORDER = 2;
constexpr int PORTRAIT_Z_ORDER = 3;
constexpr float BANNER_SECONDS = 0.7f;
} // namespace

// The heroine is held as a reference to the run world's RefPtr, so one set after this constructor
// is still seen. She must be there before a form starts, as the forms use her unchecked.
SuperForms::SuperForms(const eng::RefPtr<HeroSprite>& hero, RunField& field, Scroller& scroller,
                       RunScore& score, HeroShield& shield, eng::BoundMethod<void()> doClear,
                       eng::BoundMethod<void()> changeHeroToRun)
    : _hero(hero), _field(field), _scroller(scroller), _score(score), _shield(shield), _doClear(doClear),
      _changeHeroToRun(changeHeroToRun) {}

void SuperForms::startSuperForm(_MonsterType kind) {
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

void SuperForms::startRide(_MonsterType kind) {
    const KillRule& rule = killRule(kind);
    _scroller.setScrollSpeed(Scroller::RIDING_SCROLL_SPEED);
    _score.killBossAward(rule.bonus, _hero.get());
    showPreSuper(kind);
    // Her old actions are stopped before the course starts, since a later stop would end the chain
    // and with it the return to running.
    _hero->stopAllActions();
    eng::FiniteTimeAction* course =
        rule.superForm == SUPER_BEETLE_RIDE ? _hero->crazyBeetle() : _hero->crazyDeer();
    _hero->runAction(eng::Sequence::create({course, eng::CallFunc::create(_changeHeroToRun)}));
}

void SuperForms::startSuperPrincess(_MonsterType kind) {
    _hero->stopAllActions();
    showPreSuper(kind);
    _hero->setHeroState(HERO_CRAZY);
    if (killRule(kind).superForm == SUPER_FIRE_BALL_PRINCESS) {
        // The clear is timed to the light circle of superPrincessAction: 1.2 seconds of turning
        // plus 0.2 of growing make 1.4, so the screen clears when the circle is widest. It has
        // faded by 1.5, and she runs again at 1.8.
        _hero->runAction(eng::Sequence::create({
            _hero->getPreSuperPrincess(),
            eng::DelayTime::create(0.2f),
            eng::CallFunc::create(this, &SuperForms::superPrincessAction),
            eng::DelayTime::create(1.4f),
            eng::CallFunc::create(_doClear),
            eng::DelayTime::create(0.4f),
            eng::CallFunc::create(_changeHeroToRun),
        }));
        return;
    }
    // The clear waits for getSuperLight alone; the light from princessLightBall runs its own 0.5 +
    // 0.7 + 0.2 = 1.4 seconds beside it.
    _hero->runAction(eng::Sequence::create({
        _hero->getPrincessDis(),
        eng::CallFunc::create(this, &SuperForms::changeHeroPosition2),
        _hero->getPrincessShow(),
        eng::CallFunc::create(this, &SuperForms::princessLightBall),
        _hero->getSuperLight(),
        eng::CallFunc::create(_doClear),
        eng::CallFunc::create(_changeHeroToRun),
    }));
}

void SuperForms::superPrincessAction() {
    _hero->setPosition(SUPER_PRINCESS_SPOT);
    _lightCircle = eng::Sprite::create("lightCircle.png");
    if (_lightCircle) {
        _lightCircle->setPosition(_hero->getPosition());
        _field.getLayer().addChild(_lightCircle.get());
        _lightCircle->runAction(eng::Sequence::create(
            {eng::RotateBy::create(1.2f, 360), eng::ScaleBy::create(0.2f, 3.5f), eng::FadeOut::create(0.1f),
             eng::CallFuncN::create(&_field, &RunField::othersMoveDone)}));
    }
    // This starts beside the chain that called this step. Stopping her actions first would cut off
    // the clear and the return to running.
    _hero->runAction(_hero->getSuperPrincess2());
}

void SuperForms::changeHeroPosition2() { _hero->setPosition(SUPER_PRINCESS_SPOT); }

void SuperForms::princessLightBall() {
    eng::Sprite* light = eng::Sprite::createWithSpriteFrameName("princessLisghtCircle.png");
    if (!light) {
        return;
    }
    light->setPosition(_hero->getPosition());
    _field.getLayer().addChild(light);
    light->runAction(eng::Sequence::create({eng::DelayTime::create(0.5f), eng::ScaleBy::create(0.7f, 3),
                                            eng::FadeOut::create(0.2f),
                                            eng::CallFuncN::create(&_field, &RunField::othersMoveDone)}));
}

void SuperForms::endSuperForm() {
    _scroller.setScrollSpeed(Scroller::RUNNING_SCROLL_SPEED);
    _shield.showAgain();
}

void SuperForms::showPreSuper(_MonsterType kind) {
    const KillRule& rule = killRule(kind);
    eng::Node& layer = _field.getLayer();
    _preSuperBand = eng::Sprite::createWithSpriteFrameName(rule.band);
    _preSuperHead = eng::Sprite::createWithSpriteFrameName(rule.portrait);
    const eng::Vec2 bandPosition(RunGeometry::W / 2, RunGeometry::H / 2);
    // Without a band the height counts as 0 and the portrait stands on the middle line. With that
    // line at 240, a band 200 high and a portrait 300 high, the portrait's y is 240 - 100 + 150 =
    // 290.
    const float bandHeight = _preSuperBand ? _preSuperBand->getContentSize().height : 0;
    if (_preSuperBand) {
        _preSuperBand->setScaleX(2);
        _preSuperBand->setPosition(bandPosition);
        layer.addChild(_preSuperBand.get(), BAND_Z_ORDER);
        // ScaleBy multiplies the current scale: the width stays doubled while the height shrinks
        // to a fifth, and the band is done after 0.9 seconds.
        _preSuperBand->runAction(eng::Sequence::create(
            {eng::DelayTime::create(BANNER_SECONDS), eng::ScaleBy::create(0.2f, 1, 0.2f),
             eng::CallFuncN::create(&_field, &RunField::othersMoveDone)}));
    }
    if (_preSuperHead) {
        // The portrait stands on the band's lower edge and slides in from the right.
        _preSuperHead->setPosition({RunGeometry::W * 3 / 4, bandPosition.y - bandHeight / 2 +
                                                                _preSuperHead->getContentSize().height / 2});
        layer.addChild(_preSuperHead.get(), PORTRAIT_Z_ORDER);
        _preSuperHead->runAction(
            eng::Sequence::create({eng::MoveBy::create(BANNER_SECONDS, {-RunGeometry::W / 6, 0}),
                                   eng::CallFuncN::create(&_field, &RunField::othersMoveDone)}));
    }
    // The two white strips are made once and sweep across the screen at every banner.
    for (eng::RefPtr<eng::Sprite>* strip : {&_preSuperStrip1, &_preSuperStrip2}) {
        if (!*strip) {
            *strip = eng::Sprite::createWithSpriteFrameName("baidi.png");
            if (!*strip) {
                return;
            }
            layer.addChild(strip->get(), STRIP_Z_ORDER);
        }
        // The first strip is made before the second and a failure returns above, so it is not null
        // here. The sweep runs from W - stripWidth / 2 to stripWidth / 2, flush with the right
        // edge to flush with the left.
        const float stripWidth = _preSuperStrip1->getContentSize().width;
        (*strip)->stopAllActions();
        (*strip)->setVisible(true);
        (*strip)->setPosition(RunGeometry::W - stripWidth / 2, RunGeometry::H / 2);
        (*strip)->runAction(
            eng::Sequence::create({eng::MoveBy::create(BANNER_SECONDS, {stripWidth - RunGeometry::W, 0}),
                                   eng::CallFuncN::create(this, &SuperForms::preSuperDone)}));
    }
}

// The strip is hidden and not removed, because the next banner uses it again.
void SuperForms::preSuperDone(eng::Node* node) { node->setVisible(false); }
