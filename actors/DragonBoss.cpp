/*
 * Moves the dragon in relative steps while a separate endless loop animates it. enter() starts the
 * flight loop, and attack() stops nothing, so the loop runs on through the shows until die() ends
 * it and poseForDeath() starts the death loop. The cues have to be set before attack() and
 * deathMove(), which use them.
 */
#include "actors/DragonBoss.h"

#include "actors/FrameAnimation.h"
#include "actors/RunGeometry.h"
#include "engine/actions/Actions.h"

namespace {
constexpr int HIT_POINTS = 8;
constexpr BossSprite::Contact CONTACT{
    .feelsOnlySuperForms = true, .hurtsHerRunning = false, .damageFromTheAir = 0};

constexpr float SCALE = 1.2f;
constexpr float ABOVE_TOP = 20;
constexpr float SINK_SECONDS = 1.5f;
constexpr float WINDOW_SECONDS = 4.0f;
constexpr float PAUSE_SECONDS = 1.0f;
constexpr float DRIFT_SECONDS = 1.5f;
} // namespace

DragonBoss::DragonBoss() : BossSprite(HIT_POINTS, CONTACT) {}

DragonBoss* DragonBoss::create() { return eng::createAndInit<DragonBoss>(); }

bool DragonBoss::init() {
    if (!initWithFileName("dragonfly1.png")) {
        return false;
    }
    setRunAction(eng::RepeatForever::create(frameanimation::once("dragonfly%d.png", 1, 9, 1.0f / 12)));
    // The second 2 leads back to 1, so the loop swings to and fro without a jump from 3 to 1.
    setRunAction2(
        eng::RepeatForever::create(frameanimation::once("dragonDie%d.png", {1, 2, 3, 2}, 1.0f / 12)));
    return true;
}

void DragonBoss::fly() { runAction(getRunAction()); }

void DragonBoss::enter() {
    setScale(SCALE);
    fly();
}

void DragonBoss::attack() {
    // Its unscaled height: it sinks that far, so most of it shows below the top edge.
    const float height = getContentSize().height;
    // Set afresh for each show, since the moves are relative. With H at 480 and a height of 200 it
    // starts at 600, sinks to 400 and ends at 600 again.
    setPosition(RunGeometry::W / 2, RunGeometry::H + height / 2 + ABOVE_TOP);
    runAction(eng::Sequence::create({
        eng::MoveBy::create(SINK_SECONDS, {0, -height}),
        eng::CallFunc::create(cues().attackWindowOpens),
        eng::DelayTime::create(WINDOW_SECONDS),
        eng::CallFunc::create(cues().attackWindowCloses),
        eng::DelayTime::create(PAUSE_SECONDS),
        eng::CallFunc::create(cues().attackWindowOpens),
        eng::DelayTime::create(WINDOW_SECONDS),
        eng::CallFunc::create(cues().attackWindowCloses),
        eng::MoveBy::create(SINK_SECONDS, {0, height}),
        eng::CallFunc::create(cues().showEnded),
    }));
}

void DragonBoss::poseForDeath() { runAction(getRunAction2()); }

eng::FiniteTimeAction* DragonBoss::deathMove() {
    // The draw is never negative, so the remainder is 0 or 1: a draw of 6 drifts right, 7 left.
    const float drift = cues().draw() % 2 == 0 ? RunGeometry::W / 2 : -RunGeometry::W / 2;
    return eng::MoveBy::create(DRIFT_SECONDS, {drift, 0});
}
