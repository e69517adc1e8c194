#include "run/MainLayer.h"

#include "actors/Beetle.h"
#include "actors/Bomb.h"
#include "actors/CabriteBoss.h"
#include "actors/CollectCoin.h"
#include "actors/Deer.h"
#include "actors/DragonBoss.h"
#include "actors/FireBall.h"
#include "actors/FirePillarMonster.h"
#include "actors/Flower.h"
#include "actors/HoleMonster.h"
#include "actors/PrincessBoss.h"
#include "actors/StoneMonster.h"
#include "data/RunRecording.h"
#include "data/SpriteData.h"
#include "engine/core/BoundMethod.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/render/SpriteFrameCache.h"
#include "hud/DialogLayout.h"
#include "run/RunWorldSession.h"

#include <cmath>

namespace {
constexpr const char* ATLASES[] = {"hero.plist", "sprite.plist", "boss.plist"};

// The session the run world belongs to (its parent), or null with one log line when it has none.
RunWorldSession* sessionOf(const MainLayer& world, const char* step) {
    auto* session = dynamic_cast<RunWorldSession*>(world.getParent());
    if (session == nullptr) {
        eng::logWarning("MainLayer::%s: the run world is not in a game session; the session is not told",
                        step);
    }
    return session;
}
} // namespace

MainLayer::MainLayer()
    : _field(*this), _score(_field, _hud), _scroller(*this, _field, _hud), _spawner(_field, _draws),
      _bosses(_field, _hud, _draws, _score), _shield(_hero), _heroControl(_hero, _field),
      _superForms(_hero, _field, _scroller, _score, _shield,
                  eng::BoundMethod<void()>(this, &MainLayer::doClear),
                  eng::BoundMethod<void()>(this, &MainLayer::changeHeroToRun)),
      _combat(_hero, _field, _shield, _score, _bosses, _superForms,
              eng::BoundMethod<void()>(this, &MainLayer::heroDead)),
      _screenClear(_field, _combat, _bosses) {}

MainLayer::~MainLayer() = default;

MainLayer* MainLayer::create() { return eng::createAndInit<MainLayer>(); }

bool MainLayer::init() {
    eng::TouchListener* touch = eng::TouchListener::create();
    touch->setSwallowTouches(true);
    touch->onBegan = eng::bindMethod(this, &MainLayer::onTouchBegan);
    eng::InputDispatcher::getInstance()->addTouchListener(touch, this);

    const int fps = static_cast<int>(std::floor(1.0 / eng::Director::getInstance()->getAnimationInterval()));
    _bosses.setFps(fps);
    _score.setHighScore(SpriteData::sharedSpriteData()->getHighScore());
    eng::Random::seed(static_cast<std::uint32_t>(eng::Clock::now()));
    // Before the run uses anything saved (a shield): what it begins with, for its replay.
    RunRecording::runBegins(*this);

    if (!eng::Layer::init()) {
        return false;
    }
    setTouchEnabled(true);
    // Like a dialog, the run takes no new tap for a moment after it shows and after it comes back into play
    // (its touch on again after the pause or a revive): the taps that pressed the dialog's button, and
    // those that follow at once, were meant for the button, not for a jump.
    setSettlingTime(DialogLayout::SETTLING_SECONDS);
    _combat.initKillIcons();
    for (const char* atlas : ATLASES) {
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(atlas);
    }
    _animations.install();
    prepareActors();

    _score.initLabel();
    initBackgroud();
    initHero();
    if (!_hero) {
        eng::logError("MainLayer: the heroine could not be made; no run without her");
        return false;
    }

    // The far background takes about as long as the first two bosses' delays to crawl past.
    const int firstTwoDelays =
        BossStages::firstDelayOf(STAGE_CABRITE) + BossStages::firstDelayOf(STAGE_DRAGON);
    _scroller.setBgScrollPeriod(static_cast<unsigned>(firstTwoDelays) * static_cast<unsigned>(fps) / 1204u +
                                1u);

    scheduleUpdate();
    schedule(&MainLayer::gameLogic, 0.0f);
    schedule(&MainLayer::addMonster, 1.0f);

    _score.showStartArchive();
    return true;
}

void MainLayer::prepareActors() {
    // Made and let go: each builds its kind's animations into the run's store, and the object pool keeps
    // the memory of each for the spawns.
    Beetle::create();
    Deer::create();
    Flower::create();
    StoneMonster::create();
    HoleMonster::create();
    FireBall::create();
    FirePillarMonster::create();
    CollectCoin::create();
    Bomb::create();
    CabriteBoss::create();
    DragonBoss::create();
    PrincessBoss::create();
}

void MainLayer::setSessionOptions(const SessionOptions& options) {
    _combat.setInvulnerable(options.invulnerable);
}

void MainLayer::initBackgroud() { _scroller.initBackgroud(); }

void MainLayer::initHero() {
    setHero(HeroSprite::create());
    if (!_hero) {
        return;
    }
    addChild(_hero.get(), 1);
    _hero->setPosition(heroPosition);
    _hero->run();
    _heroControl.initPuffs();

    SpriteData* data = SpriteData::sharedSpriteData();
    const int shells = data->getShellNumber();
    if (shells >= 1) {
        runShell();
        data->setShellNumber(shells - 1);
        data->flush();
    }
}

void MainLayer::update(float) {
    _shield.centre();
    scoreCount();
    moveBackGround();
    moveSprite();
    collisionDetect();
}

void MainLayer::scoreCount() {
    _combat.countGraceFrame();
    _score.scoreCount();
}

void MainLayer::moveBackGround() {
    _scroller.moveBackGround(_score.getFrameCount(), _bosses.getBoss() != nullptr);
}

void MainLayer::moveSprite() { _scroller.moveSprite(); }

void MainLayer::collisionDetect() {
    _combat.collisionDetect(_screenClear.getIsCallBookFlying() ? _screenClear.getCallBook() : nullptr);
}

void MainLayer::gameLogic(float) { _bosses.gameLogic(); }

void MainLayer::addMonster(float) { _spawner.addMonster(spawnConditions()); }

SpawnConditions MainLayer::spawnConditions() const {
    return {.stage = _bosses.getGameStage(),
            .bossTimer = _bosses.getBossTimer(),
            .fps = _bosses.getFps(),
            .isBossShow = _bosses.getIsBossShow(),
            .isBossAttacking = _bosses.getIsBossAttacking(),
            .dragon = _bosses.getBoss(),
            .scene = _scroller.getGameScene(),
            .isFieldKeptEmpty = _scroller.keepsFieldEmpty()};
}

void MainLayer::controlHero() { _heroControl.controlHero(); }

bool MainLayer::onTouchBegan(eng::Touch*) {
    controlHero();
    return true;
}

void MainLayer::runShell() { _shield.runShell(); }

void MainLayer::startDying() { _combat.startDying(); }

void MainLayer::heroDead() {
    RunWorldSession* session = sessionOf(*this, "heroDead");
    if (!session) {
        return;
    }
    session->operateSchedulerAndActions(getParent(), OPERATE_PAUSE);
    setTouchEnabled(false);
    session->heroDead();
}

void MainLayer::heroRevive() {
    setTouchEnabled(true);
    // A death in a super form stopped the form's own end: she comes back at the running speed, with her
    // shield, and the form's streak icons go out.
    if (_hero->getHeroState() == HERO_CRAZY) {
        _superForms.endSuperForm();
        _combat.endStreak();
    }
    _hero->setPosition(heroPosition);
    _hero->setHeroState(HERO_RUN);
    _hero->setScaleX(1);
    _hero->run();
    _combat.startGracePeriod();
}

void MainLayer::gameOver() {
    const RunScore::Result result = _score.gameOver();
    if (RunWorldSession* session = sessionOf(*this, "gameOver")) {
        session->showResult(result.bestScore, result.score, result.runCoins, result.coins, 0, false, 0);
    }
}

void MainLayer::clearMonster() { _screenClear.clearMonster(); }

void MainLayer::doClear() { _screenClear.doClear(); }

void MainLayer::changeHeroToRun() {
    _hero->changeStateToRun();
    _superForms.endSuperForm();
    _combat.endStreak();
    _combat.startGracePeriod();
}
