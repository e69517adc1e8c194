#include "run/MainLayer.h"

#include "actors/Beetle.h"
#include "actors/Bomb.h"
#include "actors/CollectCoin.h"
#include "actors/Deer.h"
#include "actors/FireBall.h"
#include "actors/FirePillarMonster.h"
#include "actors/Flower.h"
#include "actors/HoleMonster.h"
#include "actors/StoneMonster.h"
#include "data/SpriteData.h"
#include "engine/core/BoundMethod.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/CharMapLabel.h"
#include "hud/DialogLayout.h"

#include <cmath>

float MainLayer::downSpeed = MainLayer::RUNNING_SCROLL_SPEED;

namespace {
constexpr const char* ATLASES[] = {"hero.plist", "sprite.plist", "boss.plist"};
// More than the field ever holds at once (a busy field has about a dozen monsters).
constexpr std::size_t FIELD_CAPACITY = 64;
} // namespace

MainLayer::MainLayer() { downSpeed = RUNNING_SCROLL_SPEED; }

MainLayer::~MainLayer() = default;

MainLayer* MainLayer::create() { return eng::createAndInit<MainLayer>(); }

bool MainLayer::init() {
    eng::TouchListener* touch = eng::TouchListener::create();
    touch->setSwallowTouches(true);
    touch->onBegan = eng::bindMethod(this, &MainLayer::onTouchBegan);
    eng::InputDispatcher::getInstance()->addTouchListener(touch, this);

    _fps = static_cast<int>(std::floor(1.0 / eng::Director::getInstance()->getAnimationInterval()));
    _highScore = SpriteData::sharedSpriteData()->getHighScore();
    eng::Random::seed(static_cast<std::uint32_t>(eng::Clock::now()));

    if (!eng::Layer::init()) {
        return false;
    }
    setTouchEnabled(true);
    // Like a dialog, the run takes no new tap for a moment after it shows and after it comes back into play
    // (its touch on again after the pause or a revive): the taps that pressed the dialog's button, and
    // those that follow at once, were meant for the button, not for a jump.
    setSettlingTime(DialogLayout::SETTLING_SECONDS);
    initKillIcons();
    for (const char* atlas : ATLASES) {
        eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(atlas);
    }
    _animations.install();
    prepareActors();

    initLabel();
    initBackgroud();
    initHero();
    if (!_hero) {
        eng::logError("MainLayer: the heroine could not be made; no run without her");
        return false;
    }

    _cabriteBossDelay = 50;
    _dragonBossDelay = 50;
    _princessBossDelay = 40;
    _bossFirstDelay = _cabriteBossDelay;
    _bossAgainDelay = 20;
    // The far background takes about as long as the first two bosses' delays to crawl past.
    _bgScrollPeriod =
        static_cast<unsigned>(_cabriteBossDelay + _dragonBossDelay) * static_cast<unsigned>(_fps) / 1204u +
        1u;

    scheduleUpdate();
    schedule(&MainLayer::gameLogic, 0.0f);
    schedule(&MainLayer::addMonster, 1.0f);

    showStartArchive();
    return true;
}

void MainLayer::prepareActors() {
    _barrierMonsters.reserve(FIELD_CAPACITY);
    _touchedMonsters.reserve(FIELD_CAPACITY);
    _leavingMonsters.reserve(FIELD_CAPACITY);
    _shells.reserve(FIELD_CAPACITY);
    _touchedShells.reserve(FIELD_CAPACITY);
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

void MainLayer::initKillIcons() {
    const eng::Vec2 origin = eng::Director::getInstance()->getVisibleOrigin();
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    eng::RefPtr<eng::Sprite>* icons[] = {&_killIcon1, &_killIcon2, &_killIcon3};
    float x = origin.x;
    for (eng::RefPtr<eng::Sprite>* icon : icons) {
        x += 40;
        *icon = eng::Sprite::create();
        (*icon)->setPosition(x, origin.y + visible.height - 88);
        (*icon)->setVisible(false);
        addChild(icon->get(), 1);
    }
}

void MainLayer::initLabel() {
    _awardDigits = eng::CharMapLabel::create("0", "gameIcon/01234567890_03.png", 14, 22, '0');
    _awardDigits->setColor({245, 195, 47});
    _awardPlus = eng::CharMapLabel::create("+", "gameIcon/jiahao.png", 13, 14, '+');
    _awardNode = eng::Sprite::create();
    addChild(_awardNode.get(), 1);

    // "+" ends where the digits begin, both at the container's centre.
    const eng::Size containerSize = _awardNode->getContentSize();
    const eng::Vec2 centre(containerSize.width / 2, containerSize.height / 2);
    _awardPlus->setAnchorPoint({1, 0.5f});
    _awardDigits->setAnchorPoint({0, 0.5f});
    for (eng::CharMapLabel* label : {_awardPlus.get(), _awardDigits.get()}) {
        label->setScale(1.3f);
        label->setPosition(centre);
        _awardNode->addChild(label);
    }
    _awardNode->setPosition(0, -DESIGN_HEIGHT);
}

void MainLayer::update(float) {
    if (_shield) {
        const eng::Size heroSize = _hero->getContentSize();
        _shield->setPosition(heroSize.width / 2, heroSize.height / 2);
    }
    scoreCount();
    moveBackGround();
    moveSprite();
    collisionDetect();
}
