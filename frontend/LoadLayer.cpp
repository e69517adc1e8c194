/*
 * Builds a scene around the layer itself, fills it with the background, runners and hint, and
 * leaves it by a timer. newLoadingScreen is the way in: create runs init, which puts the layer
 * into a new scene, and the caller gets that scene to run. The runners come before the hint, which
 * is placed from the heroine's height.
 */
#include "frontend/LoadLayer.h"

#include "actors/FrameAnimation.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/ColorLayer.h"
#include "frontend/SceneSwitch.h"
#include "frontend/ScreenBackground.h"
#include "run/NewGameSession.h"

#include <cstdio>

namespace {

constexpr float SECONDS_PER_FRAME = 1.0f / 12;
constexpr eng::Color3B HINT_TINT{0, 0, 255};
// The tinted words read dark on the sand; on this pale plate they stand out several times over.
constexpr eng::Color4B HINT_PLATE{255, 248, 228, 225};
constexpr float HINT_PLATE_MARGIN = 12;

float middleX() { return eng::Director::getInstance()->getVisibleSize().width / 2; }

} // namespace

LoadLayer* LoadLayer::create() { return eng::createAndInit<LoadLayer>(); }

bool LoadLayer::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    setTouchEnabled(true);
    eng::Scene* scene = eng::Scene::create();
    if (scene == nullptr) {
        return false;
    }
    scene->addChild(this);
    setLoadScene(scene);
    ScreenBackground::addTo(this, BEACH_PICTURE);
    // addRunners looks frames up by name, so the sheet is loaded first.
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("hero.plist");
    addRunners();
    addHint();
    schedule(&LoadLayer::loadPic, SECONDS_SHOWN);
    return true;
}

void LoadLayer::addRunners() {
    const float designMiddleY = eng::Director::getInstance()->getDesignResolutionSize().height / 2;
    heroine = eng::Sprite::createWithSpriteFrameName("supermanrun01.png");
    if (heroine) {
        heroine->setPosition(middleX() - 50, designMiddleY);
        heroine->runAction(frameanimation::forever("supermanrun%02d.png", 1, 10, SECONDS_PER_FRAME));
        addChild(heroine.get());
    }
    deer = eng::Sprite::createWithSpriteFrameName("deer1.png");
    if (deer) {
        const float heroineFeet = designMiddleY - (heroine ? heroine->getContentSize().height / 2 : 0);
        deer->setScale(-0.6f, 0.6f);
        deer->setPosition(middleX() + 50, heroineFeet + deer->getContentSize().width / 2 - 10);
        deer->runAction(frameanimation::forever("deer%d.png", 1, 6, SECONDS_PER_FRAME));
        addChild(deer.get());
    }
}

void LoadLayer::addHint() {
    eng::Random::seed(static_cast<std::uint32_t>(eng::Clock::now()));
    // The remainder is 0 to 13 and the files count from 1: a draw of 27 leaves 13 and shows
    // hint14.png.
    const int hint = eng::Random::next() % HINT_COUNT + 1;
    char file[32];
    std::snprintf(file, sizeof file, HINT_FORMAT, hint);
    eng::Sprite* picture = eng::Sprite::create(file);
    if (picture == nullptr) {
        return;
    }
    const float heroineFeet = eng::Director::getInstance()->getDesignResolutionSize().height / 2 -
                              (heroine ? heroine->getContentSize().height / 2 : 0);
    picture->setColor(HINT_TINT);
    picture->setPosition(middleX(), heroineFeet - picture->getContentSize().height / 2 - 40);
    // The plate is measured from the hint's bounding box, so the hint is positioned first; the
    // plate is added before the picture so that it lies behind it.
    addHintPlate(*picture);
    addChild(picture);
}

void LoadLayer::addHintPlate(const eng::Sprite& hint) {
    eng::ColorLayer* plate = eng::ColorLayer::create(HINT_PLATE);
    if (plate == nullptr) {
        return;
    }
    const eng::Rect box = hint.getBoundingBox();
    // The margin counts on both sides: a hint box of 300 x 50 gets a plate of 324 x 74, set 12
    // further left and down to stay centred.
    plate->setContentSize({box.size.width + 2 * HINT_PLATE_MARGIN, box.size.height + 2 * HINT_PLATE_MARGIN});
    plate->setPosition(box.getMinX() - HINT_PLATE_MARGIN, box.getMinY() - HINT_PLATE_MARGIN);
    addChild(plate);
}

eng::Scene* newLoadingScreen() {
    LoadLayer* loading = LoadLayer::create();
    if (loading == nullptr) {
        return nullptr;
    }
    loading->setSceneType(GAME_SCENE_FIRST);
    return loading->getLoadScene();
}

void LoadLayer::loadPic(float) {
    // The timer set in init repeats, so it is stopped before the hand-over; otherwise it could
    // fire again and start a second session.
    unschedule(&LoadLayer::loadPic);
    SceneSwitch::runNextOrCover([] { return newGameSession(); }, "game session");
}
