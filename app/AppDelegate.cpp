#include "app/AppDelegate.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "run/GameScene.h"

namespace {

eng::Scene* createGameSession() {
    GameScene* session = GameScene::create();
    if (session != nullptr) {
        session->initGameBackground();
    }
    return session;
}

eng::Scene* createFirstScene(StartScene start) {
    switch (start) {
    case StartScene::COVER:
        // The front end is not in the game yet: the cover's place is taken by a run until it is.
    case StartScene::RUN:
        return createGameSession();
    }
    return nullptr;
}

} // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    eng::Director* director = eng::Director::getInstance();
    // Fixed height: 540 design units always fill the surface's height; the visible width follows its shape.
    director->setDesignResolutionSize(DESIGN_WIDTH, DESIGN_HEIGHT);
    director->setAnimationInterval(FRAME_INTERVAL);
    eng::Scene* first = createFirstScene(_start);
    if (first == nullptr) {
        eng::logError("app: the first scene could not be made");
        return false;
    }
    director->runWithScene(first);
    return true;
}

void AppDelegate::applicationDidEnterBackground() { eng::Director::getInstance()->stopAnimation(); }

void AppDelegate::applicationWillEnterForeground() { eng::Director::getInstance()->startAnimation(); }
