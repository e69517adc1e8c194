/*
 * Builds the title screen on top of the shared frame and routes its buttons by tag to a start, the
 * shop or the exit. The layout supplies the shop and small start buttons; the big start and exit
 * buttons are made in code, so they appear even when the layout cannot be read. A start is counted
 * and saved before the next scene is chosen, since the count decides whether the intro can be
 * skipped. The help layer and the touch layer take turns: opening one switches off touches on the
 * other.
 */
#include "frontend/CoverScene.h"

#include "data/SpriteData.h"
#include "engine/actions/Actions.h"
#include "engine/core/BoundMethod.h"
#include "engine/core/Director.h"
#include "engine/input/InputDispatcher.h"
#include "engine/services/Audio.h"
#include "frontend/LoadLayer.h"
#include "frontend/QZNLayer.h"
#include "frontend/SceneSwitch.h"
#include "frontend/ShopScene.h"
#include "hud/DialogLayout.h"
#include "hud/PadHelpLayer.h"
#include "platform/CommonUtils.h"
#include "promo/UIDtBtn.h"
#include "promo/UIPrivcy.h"

#include <limits>

namespace {

constexpr const char* SMALL_START_PICTURE = "ui/story/gs.png";
constexpr const char* BIG_START_PICTURE = "ui/story/bt_button.png";
constexpr const char* EXIT_PICTURE = "comm/exit.dravk";
constexpr const char* EXIT_PRESSED_PICTURE = "comm/exit2.dravk";

// Plays the two actions in turn without end. With relative actions the second must undo the first,
// or the node drifts a little further in each round.
eng::Action* forever(eng::FiniteTimeAction* there, eng::FiniteTimeAction* back) {
    return eng::RepeatForever::create(eng::Sequence::create({there, back}));
}

} // namespace

CoverScene* CoverScene::create() { return eng::createAndInit<CoverScene>(); }

bool CoverScene::init() {
    // The cover's music plays whatever the stored sound setting says; the setting mutes the runs.
    eng::Audio::getInstance().playBackgroundMusic(MUSIC, true);
    if (!BaseUIScene::init()) {
        return false;
    }
    if (backBtn) {
        // Hidden, not removed: fitSettingsPanel() checks its visibility and gives its room to the
        // settings panel.
        backBtn->setVisible(false);
    }
    UIPrivcy::PopPriv(this, 0);
    UIDtBtn::PopDating(this);

    touchLayer = eng::Layer::create();
    touchLayer->setTouchEnabled(true);
    touchLayer->scheduleUpdate();
    addChild(touchLayer.get(), TOUCH_LAYER_Z_ORDER);

    eng::KeyListener* keys = eng::KeyListener::create();
    keys->onKeyReleased = eng::bindMethod(this, &CoverScene::onKeyReleased);
    eng::InputDispatcher::getInstance()->addKeyListener(keys, this);

    // Must come before addExitButton(), which takes its height from the shopButtonY set here.
    addLayout();
    addBigStartButton();
    addExitButton();
    return true;
}

void CoverScene::addLayout() {
    eng::ui::Widget* layout = addScreenLayout(LAYOUT_FILE, LAYOUT_Z_ORDER);
    if (!layout) {
        return;
    }
    // Centred on the visible width, so the title stays in the middle of any screen.
    SpriteData::AddNodeX(layout, 0.5f);
    const auto callback = eng::bindMethod(this, &CoverScene::coverBtnCallback);
    eng::ui::Widget* shop = DialogLayout::attach(layout, SHOP_TAG, LAYOUT_FILE, callback);
    auto* smallStart =
        dynamic_cast<eng::ui::Button*>(DialogLayout::attach(layout, SMALL_START_TAG, LAYOUT_FILE, callback));
    // Without the shop button there is nothing to align to: the small start button keeps its place
    // and pictures from the layout but still works, and shopButtonY keeps its earlier value.
    if (!shop) {
        return;
    }
    shopButtonY = shop->getPositionY();
    if (smallStart) {
        smallStart->loadTextures(SMALL_START_PICTURE, SMALL_START_PICTURE, "");
        smallStart->setScale(0.8f);
        // One and a half shop widths to the right: a shop button at x 300 and 120 wide puts it at
        // 480, on the same height.
        smallStart->setPosition(shop->getPositionX() + 1.5f * shop->getContentSize().width, shopButtonY);
        smallStart->runAction(forever(eng::RotateBy::create(1.9f, 10), eng::RotateBy::create(1.9f, -10)));
    }
}

void CoverScene::addBigStartButton() {
    eng::ui::Button* start = eng::ui::Button::create(BIG_START_PICTURE);
    const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
    start->setTag(BIG_START_TAG);
    start->setFocusName("start");
    start->addTouchEventListener(eng::bindMethod(this, &CoverScene::coverBtnCallback));
    // Centred, 50 units below the middle: on a 960 by 640 screen this is (480, 270).
    start->setPosition(visible.width / 2, visible.height / 2 - 50);
    addChild(start, BUTTON_Z_ORDER);
    start->runAction(forever(eng::ScaleTo::create(0.9f, 0.9f), eng::ScaleTo::create(0.9f, 1.0f)));
}

void CoverScene::addExitButton() {
    eng::ui::Button* exit = eng::ui::Button::create(EXIT_PICTURE, EXIT_PRESSED_PICTURE);
    exit->setTag(EXIT_TAG);
    exit->setFocusName("exit");
    exit->addTouchEventListener(eng::bindMethod(this, &CoverScene::coverBtnCallback));
    exit->setScale(0.4f);
    // The content size is the unscaled one. A picture 150 wide is drawn 60 wide and centred at x
    // 50, so its left edge lies 20 units inside the screen.
    exit->setPosition(exit->getContentSize().width / 3, shopButtonY);
    addChild(exit, BUTTON_Z_ORDER);
}

// closeSettingsPanel() is called just for the Back key and does the closing itself, so with the
// panel open the first Back closes it and the second leaves the game.
void CoverScene::onKeyReleased(eng::KeyCode key) {
    // An open settings panel is what the player backs out of first, not the game.
    if (key == eng::KeyCode::Back && !closeSettingsPanel()) {
        CommonUtils::exitGame();
    }
}

void CoverScene::coverBtnCallback(eng::ui::Widget* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::Ended) {
        return;
    }
    switch (sender->getTag()) {
    case SMALL_START_TAG:
    case BIG_START_TAG:
        // The tag goes along because the small start button leads to the intro whatever the count.
        start(sender->getTag());
        break;
    case SHOP_TAG:
        SceneSwitch::runNext([] { return ShopScene::create(); }, "shop");
        break;
    case EXIT_TAG:
        CommonUtils::exitGame();
        break;
    default:
        break;
    }
}

// Counts this start, then picks the next scene. If INTRO_STARTS were 3, the third start would
// still show the intro and the fourth, from the big button, would go straight to the loading
// screen.
void CoverScene::start(int tag) {
    // A second tap in the frame of the first leads nowhere, so it is no start.
    if (eng::Director::getInstance()->isSceneChangePending()) {
        return;
    }
    SpriteData* saved = SpriteData::sharedSpriteData();
    const int held = saved->getGameTimes();
    // A count at the largest int stays there: it is past the intro's starts either way.
    const int starts = held == std::numeric_limits<int>::max() ? held : held + 1;
    saved->setGameTimes(starts);
    saved->flush();
    if (starts > INTRO_STARTS && tag == BIG_START_TAG) {
        SceneSwitch::runNext([] { return newLoadingScreen(); }, "loading screen");
        return;
    }
    SceneSwitch::runNext([] { return QZNLayer::createScene(0); }, "intro");
}

// Does nothing while help is already open, so there is at most one help layer. Touches on the
// touch layer go off after the help layer exists; a failed creation leaves them on.
void CoverScene::showHelp(int) {
    if (padHelpLayer) {
        return;
    }
    padHelpLayer = PadHelpLayer::create();
    if (!padHelpLayer) {
        return;
    }
    addChild(padHelpLayer.get(), PAD_HELP_Z_ORDER);
    touchLayer->setTouchEnabled(false);
}

void CoverScene::closeHelp() {
    if (!padHelpLayer) {
        return;
    }
    removeChild(padHelpLayer.get(), true);
    touchLayer->setTouchEnabled(true);
    // Cleared last, as removeChild() needs the pointer; until it is null, showHelp() takes help to
    // be open.
    padHelpLayer = nullptr;
}
