/*
 * Keeps the heroine's state and her running actions in step. jump() and jumpTwo() each act from
 * one state only, play an arc beside its frames and finish in changeStateToRun(), which puts her
 * back on her spot. The rides set HERO_CRAZY, start their loop and return a course that ends the
 * same way. Each of these starts by stopping all her actions, so whatever must outlast the call
 * has to be run after it.
 */
#include "actors/HeroSprite.h"

#include "actors/FrameAnimation.h"
#include "actors/RunGeometry.h"
#include "engine/actions/Actions.h"
#include "engine/services/Audio.h"

namespace {
constexpr float JUMP_SECONDS = 0.8f;
constexpr float JUMP_ONE_HEIGHT = 130;
constexpr float JUMP_TWO_HEIGHT = 150;
constexpr float DEER_RIDE_LIFT = 20;
constexpr const char* RUN_FRAME = "supermanrun01.png";
} // namespace

HeroSprite* HeroSprite::create() { return eng::createAndInit<HeroSprite>(); }

bool HeroSprite::init() {
    if (!initWithSpriteFrameName(RUN_FRAME)) {
        return false;
    }
    buildActions();
    collisionRect = eng::Rect(0, 0, 0, 0);
    return true;
}

void HeroSprite::buildActions() {
    using frameanimation::forever;
    using frameanimation::once;
    setRunAction(forever("supermanrun%02d.png", 1, 10, 0.05f));
    setJumpOneAction(eng::Sequence::create(
        {eng::Spawn::create({once("jumpone%d.png", 1, 4, 1.0f / 12),
                             eng::JumpBy::create(JUMP_SECONDS, eng::Vec2(0, 0), JUMP_ONE_HEIGHT, 1)}),
         eng::CallFunc::create(this, &HeroSprite::run)}));
    setJumpTwoAction(once("jumptwo%d.png", 1, 6, 1.0f / 12));
    setDyingAction(once("supermandead%04d.png", {1, 3, 5, 7, 9}, 1.0f / 12));
    setDeerAction(forever("superDeer%d.png", 1, 6, 1.0f / 12));
    setBeetleAction(forever("superBeetle%d.png", 1, 6, 1.0f / 12));
    setPreSuperPrincess(once("princessSuper%d.png", 1, 5, 1.0f / 9));
    // Eight passes of 5/12 s, about 3.3 s in all.
    setSuperPrincess2(eng::Repeat::create(once("heroAngry%d.png", 1, 5, 1.0f / 12), 8));
    setSuperLight(once("superLight%d.png", 1, 7, 1.0f / 6));
    setPrincessDis(once("princessShow%02d.png", 1, 12, 1.0f / 12));
    // The same twelve frames as the line above, counted down, so she appears as the reverse of how
    // she vanishes.
    setPrincessShow(once("princessShow%02d.png", 12, 1, 1.0f / 12));
}

void HeroSprite::run() {
    setHeroState(HERO_RUN);
    // Ends every action on her, a tagged dying sequence included, and frees the single stored run
    // action to be started again.
    stopAllActions();
    runAction(_runAction.get());
}

void HeroSprite::jump() {
    // Refuses a jump in mid-air or during a ride; after jumpTwo() neither jump works until she has
    // landed.
    if (_heroState != HERO_RUN) {
        return;
    }
    setHeroState(HERO_JUMP_ONE);
    eng::Audio::getInstance().playEffect("music/jump.ogg");
    stopAllActions();
    runAction(eng::Sequence::create(
        {_jumpOneAction.get(), eng::CallFunc::create(this, &HeroSprite::changeStateToRun)}));
}

void HeroSprite::jumpTwo() {
    if (_heroState != HERO_JUMP_ONE) {
        return;
    }
    setHeroState(HERO_JUMP_TWO);
    eng::Audio::getInstance().playEffect("music/jump.ogg");
    stopAllActions();
    // JumpTo aims at a fixed point because she starts from an unknown height in mid-air. The six
    // frames take 0.5 s, so the 0.8 s arc decides when she lands.
    runAction(eng::Sequence::create(
        {eng::Spawn::create(
             {_jumpTwoAction.get(),
              eng::JumpTo::create(JUMP_SECONDS, RunGeometry::heroPosition, JUMP_TWO_HEIGHT, 1)}),
         eng::CallFunc::create(this, &HeroSprite::changeStateToRun)}));
}

void HeroSprite::changeStateToRun() {
    setHeroState(HERO_RUN);
    stopAllActions();
    setSpriteFrame(RUN_FRAME);
    run();
    // Also takes back the lift of a deer ride, whose course never moves her.
    setRealPosition();
    eng::Audio::getInstance().playEffect("music/land.ogg");
}

void HeroSprite::setRealPosition() { setPosition(RunGeometry::heroPosition); }

eng::FiniteTimeAction* HeroSprite::crazyBeetle() {
    setHeroState(HERO_CRAZY);
    stopAllActions();
    runAction(_beetleAction.get());
    // Three waits of 0.5 s and three moves of 1.5 s make 6 s, as long as the deer ride. The caller
    // must run this course, since its last step is what ends HERO_CRAZY.
    return eng::Sequence::create({
        eng::DelayTime::create(0.5f),
        eng::MoveTo::create(1.5f, eng::Vec2(RunGeometry::DESIGN_WIDTH / 2, RunGeometry::leftUp.y + 50)),
        eng::DelayTime::create(0.5f),
        eng::MoveTo::create(1.5f, RunGeometry::rightDown),
        eng::DelayTime::create(0.5f),
        eng::MoveTo::create(1.5f, RunGeometry::heroPosition),
        eng::CallFunc::create(this, &HeroSprite::changeStateToRun),
    });
}

eng::FiniteTimeAction* HeroSprite::crazyDeer() {
    setHeroState(HERO_CRAZY);
    stopAllActions();
    runAction(_deerAction.get());
    setSpriteFrame("superDeer1.png");
    setPosition(RunGeometry::heroPosition.x, RunGeometry::heroPosition.y + DEER_RIDE_LIFT);
    return eng::Sequence::create(
        {eng::DelayTime::create(6.0f), eng::CallFunc::create(this, &HeroSprite::changeStateToRun)});
}

eng::Rect HeroSprite::boundingBox() {
    const eng::Vec2& position = getPosition();
    const eng::Size& size = getContentSize();
    // An 80 x 120 picture at (200, 150) gives x 200 to 240 and y 90 to 170.
    collisionRect = eng::Rect(position.x, position.y - size.height / 2, size.width / 2, size.height * 2 / 3);
    return collisionRect;
}
