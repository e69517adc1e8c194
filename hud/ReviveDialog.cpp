/*
 * Offers the way on after a death and charges for it. init() finds the widgets by tag and keeps
 * those that bindData() later fills from the saved counts; a widget the layout lacks is skipped
 * there. A finished touch on a button goes to the session the dialog is shown in, and a revive is
 * passed on only after payForRevive() has taken a feather or coins.
 */
#include "hud/ReviveDialog.h"

#include "data/SpriteData.h"
#include "engine/core/BoundMethod.h"
#include "engine/services/Audio.h"
#include "hud/DialogLayout.h"
#include "hud/NumberFit.h"
#include "hud/RunSession.h"

#include <string>

namespace {
constexpr const char* USE_FEATHER_CAPTION = "ui/use_feather.png";
constexpr const char* BUY_FEATHER_CAPTION = "ui/buy_feather.png";
constexpr const char* NO_COIN_SOUND = "music/nocoin.mp3";
} // namespace

ReviveDialog* ReviveDialog::create() { return eng::createAndInit<ReviveDialog>(); }

bool ReviveDialog::init() {
    if (!eng::Layer::init()) {
        return false;
    }
    setTouchEnabled(true);
    eng::ui::Widget* root = DialogLayout::addTo(this, LAYOUT_FILE);
    eng::Node* panel = DialogLayout::findTagged(root, PANEL_TAG, LAYOUT_FILE);
    for (int tag : {REVIVE_TAG, GIVE_UP_TAG}) {
        eng::ui::Widget* button = DialogLayout::attach(
            panel, tag, LAYOUT_FILE, eng::bindMethod(this, &ReviveDialog::reviveDialogBtnCallback));
        if (button) {
            button->setTouchEnabled(true);
        }
        // Accumulates over the loop, and only a give-up button that was really found counts; a
        // found revive button leaves it false.
        _hasWayOut = _hasWayOut || (button != nullptr && tag == GIVE_UP_TAG);
        // Giving up ends the run for good; reviving spends only what the player bought for it.
        if (tag == REVIVE_TAG) {
            DialogLayout::makeFirstFocus(button);
        }
    }
    featherImg = DialogLayout::find<eng::ui::ImageView>(panel, FEATHER_IMG_TAG, LAYOUT_FILE);
    featherBadge = DialogLayout::find<eng::ui::ImageView>(panel, FEATHER_BADGE_TAG, LAYOUT_FILE);
    featherNum = DialogLayout::find<eng::ui::TextAtlas>(panel, FEATHER_NUM_TAG, LAYOUT_FILE);
    if (featherNum) {
        // Read once, before any count is fitted, so each later fit starts from the layout's scale
        // and not from an already shrunken one.
        featherNumScale = featherNum->getScaleX();
    }
    coinNum = DialogLayout::find<eng::ui::TextAtlas>(panel, COIN_NUM_TAG, LAYOUT_FILE);
    return true;
}

// Reads the counts afresh on each call, so it has to run again whenever the dialog reappears after
// feathers or coins have changed.
void ReviveDialog::bindData() {
    SpriteData* data = SpriteData::sharedSpriteData();
    const int feathers = data->getResurgenceNumber();
    if (featherNum) {
        featherNum->setString(std::to_string(feathers));
        NumberFit::fitInBadge(*featherNum, featherNumScale);
    }
    if (coinNum) {
        coinNum->setString(std::to_string(data->getCoin()));
        coinNum->setVisible(true);
    }
    if (featherImg) {
        // The caption follows feathers alone: with none it offers the purchase even when the coins
        // fall short, and the press then finds that out.
        featherImg->loadTexture(feathers > 0 ? USE_FEATHER_CAPTION : BUY_FEATHER_CAPTION);
    }
    if (featherBadge) {
        featherBadge->setVisible(feathers > 0);
    }
}

void ReviveDialog::reviveDialogBtnCallback(eng::ui::Widget* sender, eng::ui::TouchEventType type) {
    // Acting only on the end of a touch keeps one press from paying or giving up more than once as
    // its earlier events arrive.
    if (type != eng::ui::TouchEventType::Ended) {
        return;
    }
    // Looked up before any payment, so a dialog shown outside a session costs the player nothing.
    RunSession* session = RunSession::of(*this, "ReviveDialog");
    if (!session) {
        return;
    }
    if (sender->getTag() != REVIVE_TAG) {
        session->gameOver();
        return;
    }
    // A refused payment leaves the dialog as it is, so the player can still give up.
    if (!payForRevive()) {
        eng::Audio::getInstance().playEffect(NO_COIN_SOUND);
        return;
    }
    session->heroRevive();
}

bool ReviveDialog::payForRevive() {
    SpriteData* data = SpriteData::sharedSpriteData();
    // Feathers go first: a player with one never pays coins, and the result of apply() decides
    // whether the revive goes ahead.
    if (data->getResurgenceNumber() > 0) {
        return data->apply({.resurgenceNumber = -1});
    }
    // Strictly more than the price: 1500 coins are refused, 1501 are accepted and leave 1.
    if (data->getCoin() > REVIVE_PRICE) {
        // The feather bought this way is used at once, so the feather count stays as it is.
        return data->apply({.coin = -REVIVE_PRICE});
    }
    return false;
}
