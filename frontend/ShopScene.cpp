/*
 * Runs the shop from one table: each row ties a buy button to its price, its saved count and the
 * fields and widgets that show it. init wires the layout first and then fills it from the saved
 * data, since the labels and their scales must be known before numbers are fitted. A purchase
 * finds its row by the button's tag, checks stock and balance, applies one change to the saved
 * data and reads the results back into the fields. Widgets the layout lacks stay null, and the
 * show methods pass over them.
 */
#include "frontend/ShopScene.h"

#include "engine/core/BoundMethod.h"
#include "engine/services/Audio.h"
#include "frontend/KeyBackLayer.h"
#include "frontend/LoadLayer.h"
#include "frontend/SceneSwitch.h"
#include "hud/DialogLayout.h"
#include "hud/NumberFit.h"
#include "platform/AdvertCode.h"
#include "platform/CommonUtils.h"

#include <array>
#include <limits>
#include <string>

namespace {
// The balance keeps this far from the panel's right edge: the panel's frame.
constexpr float PANEL_FRAME = 24;
} // namespace

// Member pointers let the same code serve every item, so a new item needs a row here and its
// fields, not new branches. The table is static, so the returned span stays valid after the call.
std::span<const ShopScene::Item> ShopScene::items() {
    static const std::array<Item, 3> table = {{
        {SHIELD_BUY_TAG, SHIELD_PRICE, &SpriteData::getShellNumber, &SpriteData::Change::shellNumber,
         &ShopScene::shieldCount, &ShopScene::shieldCountBg, &ShopScene::shieldCountLabel, 305, 306},
        {CALL_BOOK_BUY_TAG, CALL_BOOK_PRICE, &SpriteData::getCallBookNumber,
         &SpriteData::Change::callBookNumber, &ShopScene::callBookCount, &ShopScene::callBookCountBg,
         &ShopScene::callBookCountLabel, 309, 310},
        {FEATHER_BUY_TAG, FEATHER_PRICE, &SpriteData::getResurgenceNumber,
         &SpriteData::Change::resurgenceNumber, &ShopScene::featherCount, &ShopScene::featherCountBg,
         &ShopScene::featherCountLabel, 313, 314},
    }};
    return table;
}

ShopScene* ShopScene::create() { return eng::createAndInit<ShopScene>(); }

bool ShopScene::init() {
    // Comes before the base init, so the host is told even when the screen then fails to build.
    CommonUtils::showAd(platform::ADVERT_RUN_INTERRUPTED);
    if (!BaseUIScene::init()) {
        return false;
    }
    addChild(KeyBackLayer::create(UI_SCENE_SHOP));
    shopWidget = addScreenLayout(LAYOUT_FILE);
    if (shopWidget) {
        SpriteData::AddNodeX(shopWidget.get(), 1.0f);
        wireShop(DialogLayout::findTagged(shopWidget.get(), PANEL_TAG, LAYOUT_FILE));
    }
    // Runs even without a layout: the balance and counts are still loaded, only nothing shows
    // them.
    initBySpriteData();
    return true;
}

void ShopScene::wireShop(eng::Node* panel) {
    for (const Item& item : items()) {
        DialogLayout::attach(panel, item.buyTag, LAYOUT_FILE,
                             eng::bindMethod(this, &ShopScene::buyBtnCallback));
        this->*item.badge = DialogLayout::find<eng::ui::ImageView>(panel, item.badgeTag, LAYOUT_FILE);
        // The number is looked up inside its badge, not in the panel.
        this->*item.number =
            DialogLayout::find<eng::ui::TextAtlas>((this->*item.badge).get(), item.numberTag, LAYOUT_FILE);
        // One scale serves all the stock numbers, and the last one found sets it, so the layout
        // should give them equal scales.
        if (this->*item.number) {
            countLabelScale = (this->*item.number)->getScaleX();
        }
    }
    enterGameBtn = dynamic_cast<eng::ui::Button*>(DialogLayout::attach(
        panel, ENTER_GAME_TAG, LAYOUT_FILE, eng::bindMethod(this, &ShopScene::enterGameBtnTouched)));
    // A buy button sits nearest the middle: two quick presses on arriving must not spend coins.
    DialogLayout::makeFirstFocus(enterGameBtn.get());
    coinLabel = DialogLayout::find<eng::ui::TextAtlas>(panel, COIN_LABEL_TAG, LAYOUT_FILE);
    if (coinLabel) {
        coinLabelScale = coinLabel->getScaleX();
    }
}

void ShopScene::initBySpriteData() {
    SpriteData* saved = SpriteData::sharedSpriteData();
    coin = saved->getCoin();
    showCoin();
    for (const Item& item : items()) {
        this->*item.count = (saved->*item.stored)();
        // An item with no stock keeps its badge as the layout left it; showCount makes it visible
        // with the first purchase.
        if (this->*item.count != 0) {
            showCount(item);
        }
    }
}

void ShopScene::buyBtnCallback(eng::ui::Widget* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::Ended) {
        return;
    }
    for (const Item& item : items()) {
        if (item.buyTag != sender->getTag()) {
            continue;
        }
        // A full stock could take nothing for the coins.
        if (this->*item.count == std::numeric_limits<int>::max()) {
            refusePurchase();
            return;
        }
        // With a balance of 450 a shield at 300 passes, while a call book at 500 plays the refusal
        // sound and stops here.
        if (!checkGoldIsEnough(coin, item.price)) {
            return;
        }
        // The count and the balance change in one flush: a purchase is kept whole or not at all.
        SpriteData::Change purchase{.coin = -static_cast<int>(item.price)};
        // Buying a shield thus asks for coin -300 and shellNumber +1 in a single change.
        purchase.*item.bought = 1;
        SpriteData* saved = SpriteData::sharedSpriteData();
        // When the change is not applied, the fields and labels keep their old values, which still
        // match what was shown.
        if (!saved->apply(purchase)) {
            return;
        }
        // Read back from the saved data rather than worked out here, so the screen shows what is
        // stored.
        this->*item.count = (saved->*item.stored)();
        coin = saved->getCoin();
        showCount(item);
        showCoin();
        return;
    }
}

// Both sides are widened because comparing int with unsigned directly would turn a balance of -1
// into 4294967295, enough for any price.
bool ShopScene::checkGoldIsEnough(int balance, unsigned price) {
    // Signed: a balance below zero never pays.
    if (static_cast<long long>(balance) >= static_cast<long long>(price)) {
        return true;
    }
    refusePurchase();
    return false;
}

// Stopping the effects first keeps quick repeated refusals from sounding over one another.
void ShopScene::refusePurchase() {
    eng::Audio& audio = eng::Audio::getInstance();
    audio.stopAllEffects();
    audio.playEffect(NO_COIN_SOUND);
}

void ShopScene::enterGameBtnTouched(eng::ui::Widget* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::Began) {
        enterGameBtnCallback(sender);
    }
}

// The switch ignores further requests in the same frame, so a second touch does not build a second
// loading screen.
void ShopScene::enterGameBtnCallback(eng::ui::Widget*) {
    SceneSwitch::runNext([] { return newLoadingScreen(); }, "loading screen");
}

void ShopScene::showCount(const Item& item) {
    if (eng::ui::ImageView* badge = (this->*item.badge).get()) {
        badge->setVisible(true);
    }
    eng::ui::TextAtlas* number = (this->*item.number).get();
    if (!number) {
        return;
    }
    number->setString(std::to_string(this->*item.count));
    // Fitted after the text is set, since the width to fit depends on the digits. The layout's
    // scale is passed each time, so an earlier shrink does not carry over.
    NumberFit::fitInBadge(*number, countLabelScale);
}

void ShopScene::showCoin() {
    if (!coinLabel) {
        return;
    }
    coinLabel->setString(std::to_string(coin));
    // It starts at its place and may reach as far as the panel's frame.
    if (const eng::Node* panel = coinLabel->getParent()) {
        // In a panel 600 wide with the label at x 420, the number may take 600 - 24 - 420 = 156.
        const float room = panel->getContentSize().width - PANEL_FRAME - coinLabel->getPositionX();
        NumberFit::fit(*coinLabel, room, coinLabelScale);
    }
}
