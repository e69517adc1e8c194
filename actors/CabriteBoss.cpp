/*
 * Flies a swooping boss with two actions at once: an endless flight loop and a timed course that
 * ends in the showEnded cue. The loop and the death animation are built once in init() and stored
 * for later runs. The cues have to be set before attack(), which hands showEnded to its sequence.
 */
#include "actors/CabriteBoss.h"

#include "actors/BossSquare.h"
#include "actors/FrameAnimation.h"
#include "actors/RunGeometry.h"
#include "engine/actions/Actions.h"

namespace {
constexpr int HIT_POINTS = 3;
constexpr BossSprite::Contact CONTACT{
    .feelsOnlySuperForms = false, .hurtsHerRunning = true, .damageFromTheAir = 1};

constexpr float WAIT_SECONDS = 1.0f;
constexpr float SWOOP_SECONDS = 1.5f;
constexpr float LINGER_SECONDS = 0.2f;
constexpr float LEAVE_SECONDS = 1.0f;
constexpr float ABOVE_HER = 30; // how far above her run spot the swoop ends
constexpr float FALL_SECONDS = 1.0f;
} // namespace

CabriteBoss::CabriteBoss() : BossSprite(HIT_POINTS, CONTACT) {}

CabriteBoss* CabriteBoss::create() { return eng::createAndInit<CabriteBoss>(); }

bool CabriteBoss::init() {
    if (!initWithFileName("flight01.png")) {
        return false;
    }
    setRunAction2(eng::RepeatForever::create(frameanimation::once("flight%02d.png", 1, 4, 1.0f / 12)));
    setRunAction3(frameanimation::once("die%02d.png", 1, 4, 1.0f / 12));
    return true;
}

eng::Rect CabriteBoss::getCollisionRect() {
    // A 160 x 120 picture at (400, 300) gives the corner (320, 240), so the square reaches (420,
    // 340) and isn't centred on the boss.
    const eng::Size& size = getContentSize();
    return bosssquare::from({getPositionX() - size.width / 2, getPositionY() - size.height / 2});
}

void CabriteBoss::attack() {
    const eng::Vec2 overHer(RunGeometry::heroPosition.x, RunGeometry::heroPosition.y + ABOVE_HER);
    // The flight loop of an earlier show doesn't end by itself, so it is stopped before the same
    // stored action runs again.
    stopAllActions();
    setAnchorPoint({0.5f, 0.5f});
    setSpriteFrame("flight01.png");
    setPosition(RunGeometry::W, RunGeometry::H);
    runAction(getRunAction2());
    runAction(eng::Sequence::create({
        eng::DelayTime::create(WAIT_SECONDS),
        eng::MoveTo::create(SWOOP_SECONDS, overHer),
        eng::DelayTime::create(LINGER_SECONDS),
        eng::MoveTo::create(LEAVE_SECONDS, {-getContentSize().width / 2, RunGeometry::H / 2}),
        eng::CallFunc::create(cues().showEnded),
    }));
}

eng::FiniteTimeAction* CabriteBoss::deathMove() {
    // The stage change at its end may cut the third explosion.
    const float fall = getPositionY() + getContentSize().height / 2;
    // A picture 120 high at y 300 falls 360, to y -60. The spawn lasts as long as its longer part,
    // so the short animation doesn't cut the fall.
    return eng::Spawn::create({getRunAction3(), eng::MoveBy::create(FALL_SECONDS, {0, -fall})});
}
