#pragma once
// The shop, from "shopLayer.json" over the shared frame: coins buy shields (300), call books (500) and
// feathers (1500). It shows the balance and a badge with the stock of each item held, and its play button
// starts a run through the loading screen. Each purchase stores the new count and balance in one flush,
// so no purchase is ever lost or half stored.

#include "data/SpriteData.h"
#include "engine/core/RefPtr.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ImageView.h"
#include "engine/ui/widgets/TextAtlas.h"
#include "frontend/BaseUIScene.h"

#include <span>

class ShopScene : public BaseUIScene {
public:
    static ShopScene* create();
    // Tells the host the shop opens (advert 1002), then builds the screen from the saved data; fails only
    // when the frame fails.
    bool init() override;

    // The balance and the stocks from the saved data, into the fields and the labels.
    void initBySpriteData();
    // A buy button (304, 308, 312), on touch ended. A stock at the largest int buys nothing: the purchase
    // is refused as an unpaid one is.
    void buyBtnCallback(eng::ui::Widget* sender, eng::ui::TouchEventType type);
    // True when `coin` pays `price`; otherwise plays the refusal sound. A balance below zero (a damaged
    // save) pays nothing.
    bool checkGoldIsEnough(int coin, unsigned price);
    // The play button: the loading screen. It reacts as a touch on it begins.
    void enterGameBtnCallback(eng::ui::Widget* sender);
    // The play button's touches: every touch on it begins with Began, and the first event starts the run.
    void enterGameBtnTouched(eng::ui::Widget* sender, eng::ui::TouchEventType type);

    static constexpr const char* LAYOUT_FILE = "shopLayer.json";
    static constexpr const char* NO_COIN_SOUND = "music/nocoin.mp3";
    static constexpr int PANEL_TAG = 22;
    static constexpr int COIN_LABEL_TAG = 302;
    static constexpr int ENTER_GAME_TAG = 315;
    static constexpr int SHIELD_BUY_TAG = 304;
    static constexpr int CALL_BOOK_BUY_TAG = 308;
    static constexpr int FEATHER_BUY_TAG = 312;
    static constexpr unsigned SHIELD_PRICE = 300;
    static constexpr unsigned CALL_BOOK_PRICE = 500;
    static constexpr unsigned FEATHER_PRICE = 1500;

protected:
    ~ShopScene() override = default;

private:
    // One item of the shop: its button, price, saved count, field and badge.
    struct Item {
        int buyTag;
        unsigned price;
        int (SpriteData::*stored)();
        // The item's count in a change of the saved data.
        int SpriteData::Change::*bought;
        int ShopScene::*count;
        eng::RefPtr<eng::ui::ImageView> ShopScene::*badge;
        eng::RefPtr<eng::ui::TextAtlas> ShopScene::*number;
        int badgeTag;
        int numberTag;
    };
    static std::span<const Item> items();

    void wireShop(eng::Node* panel);
    void showCount(const Item& item);
    void showCoin();
    // Answers a purchase it will not make: every sound effect stops and the refusal sound plays.
    static void refusePurchase();

    eng::RefPtr<eng::ui::Widget> shopWidget;
    eng::RefPtr<eng::ui::TextAtlas> coinLabel;
    eng::RefPtr<eng::ui::ImageView> shieldCountBg;
    eng::RefPtr<eng::ui::ImageView> callBookCountBg;
    eng::RefPtr<eng::ui::ImageView> featherCountBg;
    eng::RefPtr<eng::ui::TextAtlas> shieldCountLabel;
    eng::RefPtr<eng::ui::TextAtlas> callBookCountLabel;
    eng::RefPtr<eng::ui::TextAtlas> featherCountLabel;
    eng::RefPtr<eng::ui::Button> enterGameBtn;
    int coin = 0;
    int shieldCount = 0;
    int callBookCount = 0;
    int featherCount = 0;
    // The scales the layout gives the balance and the stock numbers; longer numbers shrink below them.
    float coinLabelScale = 1;
    float countLabelScale = 1;
};
