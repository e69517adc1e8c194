#include "frontend/QZNLayer.h"

#include "engine/core/Director.h"
#include "engine/input/InputDispatcher.h"
#include "engine/services/Audio.h"
#include "engine/ui/TransitionTiledFade.h"
#include "engine/ui/widgets/Button.h"
#include "frontend/SceneSwitch.h"
#include "platform/AdvertCode.h"
#include "platform/CommonUtils.h"
#include "run/NewGameSession.h"

eng::Scene* QZNLayer::createScene(int value) {
    QZNLayer* intro = QZNLayer::create(value);
    eng::Scene* scene = intro != nullptr ? eng::Scene::create() : nullptr;
    if (scene != nullptr) {
        scene->addChild(intro);
    }
    return scene;
}

QZNLayer* QZNLayer::create(int value) { return eng::createAndInit<QZNLayer>(value); }

bool QZNLayer::init(int) {
    if (!eng::Layer::init()) {
        return false;
    }
    // The skip button is the intro's one button: the keyboard and pad can reach it.
    setModal(true);
    // Every key is heard and ignored: the back key does nothing during the intro.
    eng::KeyListener* keys = eng::KeyListener::create();
    keys->onKeyReleased = [](eng::KeyCode) {};
    eng::InputDispatcher::getInstance()->addKeyListener(keys, this);
    isJumped = false;

    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    eng::ui::Button* skip = eng::ui::Button::create(SKIP_PICTURE, SKIP_PRESSED_PICTURE);
    skip->setTag(SKIP_TAG);
    skip->setScale(0.6f);
    skip->setPosition(visible.width - 100, 60);
    skip->addTouchEventListener(
        [this](eng::ui::Widget* sender, eng::ui::TouchEventType type) { skipBtnCallback(sender, type); });
    addChild(skip, 110);

    scheduleOnce(&QZNLayer::Jump, SECONDS_SHOWN);
    return true;
}

void QZNLayer::skipBtnCallback(eng::ui::Widget*, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::Ended) {
        Jump(0);
    }
}

void QZNLayer::Jump(float) {
    if (isJumped) {
        return;
    }
    isJumped = true;
    CommonUtils::showAd(platform::ADVERT_RUN_STARTS);
    eng::Audio::getInstance().stopBackgroundMusic();
    SceneSwitch::runNext([] { return eng::TransitionTiledFade::create(FADE_SECONDS, newGameSession()); },
                         "game session");
}
