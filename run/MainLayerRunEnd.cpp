// The run's end: the heroine dies, the session freezes and asks the revive dialog; a revive puts her back
// with a grace period, a give-up pays the run's coins and saves its score.

#include "data/SpriteData.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Log.h"
#include "engine/services/Audio.h"
#include "run/GameScene.h"
#include "run/MainLayer.h"

#include <algorithm>
#include <climits>

namespace {
// One coin for every this many points, paid at game over on top of the achievements' coins.
constexpr unsigned POINTS_PER_COIN = 20;

// The session the run world belongs to (its parent), or null with one log line when it has none.
GameScene* sessionOf(const MainLayer& world, const char* step) {
    auto* session = dynamic_cast<GameScene*>(world.getParent());
    if (session == nullptr) {
        eng::logWarning("MainLayer::%s: the run world is not in a game session; the session is not told",
                        step);
    }
    return session;
}
} // namespace

void MainLayer::startDying() {
    _hero->stopAllActions();
    eng::Action* dying =
        eng::Sequence::create({_hero->getDyingAction(), eng::CallFunc::create(this, &MainLayer::heroDead)});
    dying->setTag(HeroSprite::DYING_SEQUENCE_TAG);
    _hero->runAction(dying);
    eng::Audio::getInstance().playEffect("music/die.ogg");
}

void MainLayer::heroDead() {
    GameScene* session = sessionOf(*this, "heroDead");
    if (!session) {
        return;
    }
    session->operateSchedulerAndActions(session, OPERATE_PAUSE);
    setTouchEnabled(false);
    session->heroDead();
}

void MainLayer::heroRevive() {
    setTouchEnabled(true);
    // A death in a super form stopped the form's own end: she comes back at the running speed, with her
    // shield, and the form's streak icons go out.
    if (_hero->getHeroState() == HERO_CRAZY) {
        endSuperForm();
    }
    _hero->setPosition(heroPosition);
    _hero->setHeroState(HERO_RUN);
    _hero->setScaleX(1);
    _hero->run();
    _isInvincible = true;
    _invincibleFrames = 0;
}

void MainLayer::gameOver() {
    _runCoins += static_cast<int>(_score / POINTS_PER_COIN);
    SpriteData* data = SpriteData::sharedSpriteData();
    const int score = static_cast<int>(std::min<unsigned>(_score, INT_MAX));
    // Everything the run's end changes goes out in one flush: a kill can never pay the run without
    // ending the first run, or enter the score without its best.
    SpriteData::Change result{.coin = _runCoins, .isFirstTime = false, .enteredScore = score};
    if (score >= data->getHighScore()) {
        result.highScore = score;
    }
    data->apply(result);
    if (GameScene* session = sessionOf(*this, "gameOver")) {
        session->showResult(data->getHighScore(), score, _runCoins, data->getCoin(), 0, false, 0);
    }
}
