#include "frontend/QZNLayer.h"

#include "actors/FrameAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/core/BoundMethod.h"
#include "engine/core/Director.h"
#include "engine/input/InputDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/services/Audio.h"
#include "engine/ui/TransitionTiledFade.h"
#include "engine/ui/widgets/Button.h"
#include "frontend/SceneSwitch.h"
#include "frontend/ScreenBackground.h"
#include "platform/AdvertCode.h"
#include "platform/CommonUtils.h"
#include "run/NewGameSession.h"

#include <cstdio>
#include <string>

namespace {

constexpr const char* SEA_PICTURE = "ui/story/sea_bg.jpg";
constexpr const char* BEACH_PICTURE = "ui/story/beach_bg.jpg";
constexpr const char* BOSS_PICTURE = "ui/story/boss.png";
constexpr const char* MERMAID_PICTURE = "ui/story/yu1.png";
// The mermaid's pictures are whole files, each shown as one frame of this rectangle.
constexpr eng::Rect MERMAID_FRAME_RECT{0, 0, 225, 178};
constexpr int TIP_ROWS = 3;
constexpr float TIP_ROW_SPACING = 60;
constexpr float TIP_SCROLL_SECONDS = 0.9f;
constexpr int CAPTION_Z_ORDER = 1000;
constexpr int SKIP_Z_ORDER = 110;

eng::Size visible() { return eng::Director::getInstance()->getVisibleSize(); }

std::string numbered(const char* format, int number) {
    char name[64];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

// The pictures of `format` 1 to `count`, each shown as one frame of `rect`, `secondsPerFrame` each, forever.
eng::Action* picturesForever(const char* format, int count, const eng::Rect& rect, float secondsPerFrame) {
    eng::Animation* animation = eng::Animation::create(secondsPerFrame);
    for (int i = 1; i <= count; ++i) {
        if (eng::Texture* texture = eng::TextureCache::getInstance()->addImage(numbered(format, i))) {
            animation->addSpriteFrame(eng::SpriteFrame::create(texture, rect));
        }
    }
    if (animation->getFrames().empty()) {
        return eng::RepeatForever::create(eng::DelayTime::create(secondsPerFrame));
    }
    return eng::RepeatForever::create(eng::Animate::create(animation));
}

} // namespace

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
    keys->onKeyReleased = eng::bindMethod(this, &QZNLayer::ignoreKey);
    eng::InputDispatcher::getInstance()->addKeyListener(keys, this);
    isJumped = false;

    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    for (const char* sheet :
         {"plist/qzn_0.plist", "plist/qzn2_0.plist", "plist/qzn2_1.plist", "hero.plist"}) {
        frames->addSpriteFramesWithFile(sheet);
    }
    addSkipButton();
    addSwimmer();
    addCaptionRows();
    scheduleSteps();
    return true;
}

void QZNLayer::addSkipButton() {
    eng::ui::Button* skip = eng::ui::Button::create(SKIP_PICTURE, SKIP_PRESSED_PICTURE);
    skip->setTag(SKIP_TAG);
    skip->setFocusName("skip");
    skip->setScale(0.6f);
    skip->setPosition(visible().width - 100, 60);
    skip->addTouchEventListener(eng::bindMethod(this, &QZNLayer::skipBtnCallback));
    addChild(skip, SKIP_Z_ORDER);
}

void QZNLayer::addSwimmer() {
    // The open sea she swims across lies under everything; the beach covers it later.
    ScreenBackground::addTo(this, SEA_PICTURE);
    swimmer = eng::Sprite::createWithSpriteFrameName("swim_cycle_1.jpg");
    if (!swimmer) {
        return;
    }
    const eng::Size screen = visible();
    swimmer->setPosition(-150, screen.height / 3);
    swimmer->setScale(0.6f);
    addChild(swimmer.get(), 0);
    swimmer->runAction(frameanimation::forever("swim_cycle_%i.jpg", 1, 20, 0.125f));
    // One crossing, then she waits out of sight on the left.
    swimmer->runAction(eng::Sequence::create({
        eng::MoveTo::create(8, {screen.width + 150, screen.height / 2}),
        eng::FadeOut::create(0.01f),
        eng::MoveTo::create(0.01f, {-150, 2 * screen.height / 3}),
        eng::FadeIn::create(0.01f),
    }));
}

void QZNLayer::addCaptionRows() {
    tipsDirty = true;
    tipIndex = 0;
    tipClock = 0;
    const float height = visible().height;
    for (int row = 0; row < TIP_ROWS; ++row) {
        tipRowY[static_cast<std::size_t>(row)] = height - TIP_ROW_SPACING * static_cast<float>(row + 1);
        tipSprites[static_cast<std::size_t>(row)] = eng::Sprite::create();
        addChild(tipSprites[static_cast<std::size_t>(row)].get(), CAPTION_Z_ORDER);
    }
}

void QZNLayer::scheduleSteps() {
    scheduleOnce(&QZNLayer::Swim, SWIM_SECONDS);
    scheduleOnce(&QZNLayer::showBeach, BEACH_SECONDS);
    scheduleOnce(&QZNLayer::showBoss, BOSS_SECONDS);
    scheduleOnce(&QZNLayer::showHelp, HELP_SECONDS);
    scheduleOnce(&QZNLayer::showHero, HERO_SECONDS);
    scheduleOnce(&QZNLayer::Jump, SECONDS_SHOWN);
    schedule(&QZNLayer::showtips, 1.0f);
}

void QZNLayer::Swim(float) {
    // A skip that came first has handed over already: the story music would play over the run.
    if (!isJumped) {
        eng::Audio::getInstance().playBackgroundMusic(STORY_MUSIC, false);
    }
}

void QZNLayer::showBeach(float) {
    beachBg = ScreenBackground::addTo(this, BEACH_PICTURE, 0);
    if (eng::Sprite* water = eng::Sprite::createWithSpriteFrameName("water1.png")) {
        ScreenBackground::fill(*water);
        water->setOpacity(200);
        addChild(water, 0);
        water->runAction(frameanimation::forever("water%i.png", 1, 3, 1.0f));
    }
    mermaid = eng::Sprite::create(MERMAID_PICTURE);
    if (mermaid) {
        mermaid->setPosition(mermaidPlace());
        addChild(mermaid.get(), 11);
        mermaid->runAction(picturesForever(MERMAID_FORMAT, 3, MERMAID_FRAME_RECT, 1.0f));
    }
}

eng::Vec2 QZNLayer::mermaidPlace() const {
    const eng::Size screen = visible();
    return {screen.width / 4, screen.height / 4};
}

eng::Vec2 QZNLayer::aboveTheMermaid() const {
    const float mermaidWidth = mermaid ? mermaid->getContentSize().width : 0;
    return {visible().width / 4 - mermaidWidth / 2, visible().height + 200};
}

void QZNLayer::showBoss(float) {
    boss = eng::Sprite::create(BOSS_PICTURE);
    if (!boss) {
        return;
    }
    boss->setPosition(aboveTheMermaid());
    boss->setScale(1.2f);
    boss->setFlippedX(true);
    addChild(boss.get(), 10);
    const eng::Size screen = visible();
    boss->runAction(eng::Sequence::create({
        eng::MoveTo::create(1, mermaidPlace()),
        eng::CallFunc::create(this, &QZNLayer::bossDown),
        eng::MoveTo::create(10, {screen.width + 200, screen.height / 2}),
    }));
}

void QZNLayer::bossDown() {
    if (mermaid) {
        mermaid->setVisible(false);
    }
    eng::Sprite* carried = eng::Sprite::create(MERMAID_PICTURE);
    if (!boss || carried == nullptr) {
        return;
    }
    // Upside down in the boss's grip.
    const eng::Size bossSize = boss->getContentSize();
    carried->setPosition(bossSize.width / 2, bossSize.height / 3);
    carried->setScale(0.7f);
    carried->setFlippedY(true);
    boss->addChild(carried, 11);
}

void QZNLayer::showHelp(float) { eng::Audio::getInstance().playEffect(CRY_SOUND); }

void QZNLayer::showHero(float) {
    heroine = eng::Sprite::create(BOSS_PICTURE);
    if (heroine) {
        heroine->setPosition(aboveTheMermaid());
        addChild(heroine.get(), 10);
        // The run frames take over the picture at once: she comes down running.
        heroine->runAction(frameanimation::forever("supermanrun%02d.png", 1, 10, 1.0f / 12));
        heroine->runAction(eng::MoveTo::create(1, mermaidPlace()));
    }
    eng::Audio::getInstance().playEffect(HERO_SOUND);
}

void QZNLayer::showtips(float) {
    if (tipsDirty) {
        tipsDirty = false;
        showTip(0, tipIndex + 1, 1.0f);
        showTip(1, tipIndex + 2, 0.7f);
        showTip(2, tipIndex + 3, 0.0f);
    }
    // After the last threshold the rows stay on their last captions until the intro ends.
    const std::size_t next = static_cast<std::size_t>(tipIndex) + 1;
    if (next < TIP_THRESHOLDS.size() && tipClock > TIP_THRESHOLDS[next]) {
        tipIndex += 1;
        tipsDirty = true;
        // Each row moves up into the place of the one above and takes its size; the next tick puts the
        // next captions back in the rows' own places.
        const float scales[TIP_ROWS] = {0.0f, 1.0f, 0.7f};
        for (int row = 0; row < TIP_ROWS; ++row) {
            tipSprites[static_cast<std::size_t>(row)]->runAction(eng::Spawn::create({
                eng::MoveBy::create(TIP_SCROLL_SECONDS, {0, TIP_ROW_SPACING}),
                eng::ScaleTo::create(TIP_SCROLL_SECONDS, scales[row]),
            }));
        }
    }
    tipClock += 1;
}

void QZNLayer::showTip(int row, int picture, float scale) {
    eng::Sprite& tip = *tipSprites[static_cast<std::size_t>(row)];
    tip.setTexture(eng::TextureCache::getInstance()->addImage(numbered(CAPTION_FORMAT, picture)));
    tip.setPosition(visible().width / 2, tipRowY[static_cast<std::size_t>(row)]);
    tip.setScale(scale);
}

void QZNLayer::skipBtnCallback(eng::ui::Widget*, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::Ended) {
        Jump(0);
    }
}

void QZNLayer::Jump(float) {
    // Once only: a skip during the fade, or the end timer after a skip, starts no second session.
    if (isJumped) {
        return;
    }
    isJumped = true;
    CommonUtils::showAd(platform::ADVERT_RUN_STARTS);
    eng::Audio::getInstance().stopBackgroundMusic();
    SceneSwitch::runNextOrCover(
        [] { return eng::TransitionTiledFade::create(FADE_SECONDS, newGameSession()); }, "game session");
}
