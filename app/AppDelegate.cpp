#include "app/AppDelegate.h"

#include "app/InputRouter.h"
#include "app/SavingNotices.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "frontend/CoverScene.h"
#include "frontend/ReplayWatching.h"
#include "frontend/ShopScene.h"
#include "hud/DialogLayout.h"
#include "run/NewGameSession.h"
#include "run/RunExits.h"

namespace {

eng::Scene* createFirstScene(StartScene start) {
    switch (start) {
    case StartScene::COVER:
        return CoverScene::create();
    case StartScene::RUN:
        return newGameSession();
    case StartScene::BLANK:
        return eng::Scene::create();
    }
    return nullptr;
}

} // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    eng::Director* director = eng::Director::getInstance();
    // Fixed height: 540 design units always fill the surface's height; the visible width follows its shape.
    director->setDesignResolutionSize(DESIGN_WIDTH, DESIGN_HEIGHT);
    director->setAnimationInterval(FRAME_INTERVAL);
    // Each screen a button opens lets the taps meant for the screen before it go by.
    director->setSceneSettlingTime(DialogLayout::SETTLING_SECONDS);
    // The run's dialogs lead back to the front end through these.
    RunExits::setCoverMaker([] { return CoverScene::create(); });
    RunExits::setShopMaker([] { return ShopScene::create(); });
    ReplayWatching::setWatcher([](Replay replay) {
        if (InputRouter* router = InputRouter::current()) {
            router->watch(std::move(replay), ReplayWatch::Look::SHOWN);
        }
    });
    // What becomes of the player's progress is told over every screen.
    director->setOverlay(SavingNotices::create());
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
