/*
 * Runs the boss's show as one action sequence that triggers throws at a fixed interval and closes
 * with a descent. Each throw starts a second sequence on the same sprite, alongside the first,
 * which places her, plays the sword action, signals the run and parks her off screen. The run's
 * cues are read as the sequences are built, so they must be set before attack().
 */
#include "actors/PrincessBoss.h"

#include "actors/FrameAnimation.h"
#include "actors/RunGeometry.h"
#include "engine/actions/Actions.h"

#include <array>
#include <cmath>

namespace {
constexpr int HIT_POINTS = 8;
constexpr BossSprite::Contact CONTACT{
    .feelsOnlySuperForms = false, .hurtsHerRunning = false, .damageFromTheAir = 0};

constexpr int THROWS = 5;
// Must outlast one throw: nine frames at 1/12 s take 0.75 s and the wait after them 0.5 s, so she
// is gone for 0.75 s before the stored sword action runs again.
constexpr float THROW_SECONDS = 2.0f;
constexpr float SINK_SECONDS = 2.0f;
constexpr float AFTER_THROW_SECONDS = 0.5f;
constexpr float LOWEST_ABOVE_GROUND = 100;
constexpr float FALL_SECONDS = 1.5f;
// Off screen, below the left edge, between her throws.
const eng::Vec2 AWAY(-RunGeometry::W, 0);
} // namespace

PrincessBoss::PrincessBoss() : BossSprite(HIT_POINTS, CONTACT) {}

PrincessBoss* PrincessBoss::create() { return eng::createAndInit<PrincessBoss>(); }

bool PrincessBoss::init() {
    if (!initWithFileName("princess01.png")) {
        return false;
    }
    setSwordAction(frameanimation::once("princess%02d.png", 1, 9, 1.0f / 12));
    return true;
}

void PrincessBoss::enter() { setPosition(AWAY); }

void PrincessBoss::attack() {
    // Two steps a throw and three to close, 2 * 5 + 3 = 13; a step added below needs a larger
    // array.
    std::array<eng::FiniteTimeAction*, 2 * THROWS + 3> show{};
    std::size_t next = 0;
    for (int throwNumber = 0; throwNumber < THROWS; ++throwNumber) {
        show[next++] = eng::CallFuncN::create(this, &PrincessBoss::pBossAttackOnce);
        show[next++] = eng::DelayTime::create(THROW_SECONDS);
    }
    show[next++] = eng::CallFunc::create(this, &PrincessBoss::princessReallyShow);
    show[next++] = eng::MoveBy::create(SINK_SECONDS, {0, -RunGeometry::H});
    show[next++] = eng::CallFunc::create(cues().showEnded);
    runAction(eng::Sequence::create(show));
}

void PrincessBoss::pBossAttackOnce(eng::Node*) {
    setPosition(RunGeometry::rightDown.x, showY());
    runAction(eng::Sequence::create({
        getSwordAction(),
        eng::CallFunc::create(cues().swordDrawn),
        eng::DelayTime::create(AFTER_THROW_SECONDS),
        eng::CallFunc::create(this, &PrincessBoss::pBossAttackOnceEnd),
    }));
}

void PrincessBoss::pBossAttackOnceEnd() { setPosition(AWAY); }

void PrincessBoss::princessReallyShow() { setPosition(RunGeometry::rightDown.x, RunGeometry::rightUp.y); }

float PrincessBoss::showY() const {
    const int span = static_cast<int>(std::floor(RunGeometry::leftUp.y)) -
                     static_cast<int>(std::floor(RunGeometry::leftDown.y)) + 1;
    // The span is 390 - 150 + 1 = 241, so a draw of 500 gives 500 % 241 = 18 and a height of 150 +
    // 100 + 18 = 268.
    return RunGeometry::leftDown.y + LOWEST_ABOVE_GROUND + static_cast<float>(cues().draw() % span);
}

void PrincessBoss::poseForDeath() {
    setVisible(true);
    setSpriteFrame("princessDie1.png");
    // Between throws she is parked off screen, where her fall would not be seen.
    setPosition(RunGeometry::rightDown.x, showY());
}

eng::FiniteTimeAction* PrincessBoss::deathMove() {
    return eng::MoveBy::create(FALL_SECONDS, {0, -RunGeometry::H});
}
