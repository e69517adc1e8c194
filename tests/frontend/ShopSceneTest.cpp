// The shop, played through the embedding on the baked assets: what a balance buys, the badges and
// numbers, what each purchase leaves stored, the host's advert and the way into a run.

#include "frontend/ShopScene.h"

#include "data/EncrytionUtil.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/widgets/ImageView.h"
#include "engine/ui/widgets/TextAtlas.h"
#include "frontend/CoverScene.h"
#include "platform/AdvertCode.h"
#include "tests/frontend/FrontEndTest.h"

#include <limits>

namespace {

using testsupport::FrontEndTest;

constexpr int SHIELD_BADGE = 305;
constexpr int SHIELD_NUMBER = 306;
constexpr int CALL_BOOK_BADGE = 309;
constexpr int FEATHER_BADGE = 313;

class ShopSceneTest : public FrontEndTest {
protected:
    // The shop entered from the cover with this many coins saved.
    void openShopWith(int coins) {
        saved().setCoin(coins);
        // Puts the starting balance in the file itself, so the disk check after a refused purchase
        // does not depend on the refusal writing anything.
        saved().flush();
        press(CoverScene::SHOP_TAG);
        ASSERT_EQ(sceneName(), "shop");
    }

    // A missing label reads "(none)", so the comparison fails with a readable text instead of
    // following a null pointer.
    static std::string text(int tag) {
        auto* label = widget<eng::ui::TextAtlas>(tag);
        return label != nullptr ? label->getString() : "(none)";
    }
    // A missing badge counts as not shown, so a false result alone does not prove that the tag
    // exists.
    static bool shown(int tag) {
        auto* badge = widget<eng::ui::ImageView>(tag);
        return badge != nullptr && badge->isVisible();
    }

    // The coins and shields as the settings file on disk holds them.
    std::pair<int, int> storedCoinsAndShields() const {
        // A second store opened on the same path reads what reached the disk, not what the running
        // game holds in memory.
        eng::SettingsStore disk;
        disk.open(data().path());
        return {EncrytionUtil::decrytInt(disk.getStringForKey("coin")),
                EncrytionUtil::decrytInt(disk.getStringForKey("shellNumber"))};
    }

    // This is a running total, so a test takes the difference around one press.
    int refusals() const {
        return audio().timesCalled("playEffect " + std::string(ShopScene::NO_COIN_SOUND));
    }
};

TEST_F(ShopSceneTest, ABalanceBuysWhatItCoversAndNoMore) {
    struct Case {
        const char* name;
        int coins;
        bool bought;
        const char* balanceAfter;
        int shields = 0;
    };
    constexpr int FULL = std::numeric_limits<int>::max();
    const Case cases[] = {
        {"one coin short", 299, false, "299"},
        {"exactly the price", 300, true, "0"},
        {"a balance below zero from a damaged save", -5, false, "-5"},
        {"a full stock, which could take the coins and give nothing", 900000, false, "900000", FULL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startOver();
        saved().setShellNumber(c.shields);
        openShopWith(c.coins);
        EXPECT_EQ(text(ShopScene::COIN_LABEL_TAG), std::to_string(c.coins)) << "the balance as loaded";
        const int refusedBefore = refusals();
        press(ShopScene::SHIELD_BUY_TAG);
        EXPECT_EQ(refusals() - refusedBefore, c.bought ? 0 : 1) << "the refusal sound";
        EXPECT_EQ(text(ShopScene::COIN_LABEL_TAG), c.balanceAfter) << "the balance shows the same way";
        EXPECT_EQ(shown(SHIELD_BADGE), c.bought || c.shields > 0);
        const std::pair<int, int> stored = storedCoinsAndShields();
        EXPECT_EQ(stored.first, c.bought ? 0 : c.coins);
        EXPECT_EQ(stored.second, c.shields + (c.bought ? 1 : 0));
    }
}

TEST_F(ShopSceneTest, EachPurchaseShowsItsBadgeAndIsStoredAtOnce) {
    openShopWith(2000);
    EXPECT_FALSE(shown(SHIELD_BADGE)) << "no stock, no badge";
    press(ShopScene::SHIELD_BUY_TAG);
    EXPECT_TRUE(shown(SHIELD_BADGE));
    EXPECT_EQ(text(SHIELD_NUMBER), "1");
    press(ShopScene::SHIELD_BUY_TAG);
    // Two shields at 300 bring 2000 down to 1400, and the call book takes 500 more, which gives
    // the 900 expected below.
    press(ShopScene::CALL_BOOK_BUY_TAG);
    EXPECT_EQ(text(SHIELD_NUMBER), "2");
    EXPECT_TRUE(shown(CALL_BOOK_BADGE));
    EXPECT_EQ(text(ShopScene::COIN_LABEL_TAG), "900");
    EXPECT_EQ(storedCoinsAndShields(), std::make_pair(900, 2)) << "each purchase is flushed";
    press(ShopScene::FEATHER_BUY_TAG);
    EXPECT_EQ(text(ShopScene::COIN_LABEL_TAG), "900") << "a feather costs 1500";

    // Leaving and coming back shows what was bought.
    press(BaseUIScene::BACK_TAG);
    press(CoverScene::SHOP_TAG);
    EXPECT_EQ(text(SHIELD_NUMBER), "2");
    EXPECT_EQ(text(ShopScene::COIN_LABEL_TAG), "900");
    EXPECT_EQ(saved().getCallBookNumber(), 1);
}

// The balance keeps inside the shop's panel and each stock inside its badge, however long: a number that
// fits shows at its laid-out size, a longer one shrinks, and one that becomes short again grows back.
TEST_F(ShopSceneTest, NumbersShrinkToFitTheirPanelAndBadges) {
    constexpr int FULL = std::numeric_limits<int>::max();
    saved().setShellNumber(FULL);
    saved().setCallBookNumber(999);
    saved().setResurgenceNumber(7);
    openShopWith(1000200);
    const auto box = [](const eng::Node& node) {
        const eng::Size& size = node.getContentSize();
        return node.getNodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
    };
    const eng::Rect panel = box(*widget(ShopScene::PANEL_TAG));
    const eng::Rect balance = box(*widget(ShopScene::COIN_LABEL_TAG));
    EXPECT_LE(balance.getMaxX(), panel.getMaxX() - 20) << "7 digits within the panel's frame";
    for (int badge : {SHIELD_BADGE, CALL_BOOK_BADGE, FEATHER_BADGE}) {
        SCOPED_TRACE(badge);
        const eng::Rect outer = box(*widget(badge));
        const eng::Rect number = box(*widget(badge + 1));
        EXPECT_GE(number.getMinX(), outer.getMinX());
        EXPECT_LE(number.getMaxX(), outer.getMaxX());
    }
    EXPECT_FLOAT_EQ(widget(FEATHER_BADGE + 1)->getScaleX(), 0.8f) << "one digit keeps its size";
    EXPECT_LT(widget(ShopScene::COIN_LABEL_TAG)->getScaleX(), 1.0f);
    press(ShopScene::FEATHER_BUY_TAG); // 998700: six digits fit
    EXPECT_EQ(text(ShopScene::COIN_LABEL_TAG), "998700");
    EXPECT_FLOAT_EQ(widget(ShopScene::COIN_LABEL_TAG)->getScaleX(), 1.0f);
    EXPECT_LE(box(*widget(ShopScene::COIN_LABEL_TAG)).getMaxX(), panel.getMaxX() - 20);
}

TEST_F(ShopSceneTest, EnteringTheShopShowsAdvert1002) {
    const int before = adverts(platform::ADVERT_RUN_INTERRUPTED);
    press(CoverScene::SHOP_TAG);
    EXPECT_EQ(adverts(platform::ADVERT_RUN_INTERRUPTED), before + 1);
}

TEST_F(ShopSceneTest, ThePlayButtonStartsTheLoadingScreenAsTheTouchBegins) {
    press(CoverScene::SHOP_TAG);
    eng::ui::Widget* play = widget(ShopScene::ENTER_GAME_TAG);
    ASSERT_NE(play, nullptr);
    frames(18); // the shop takes touches once it has settled
    ASSERT_FALSE(play->isSettling());
    const eng::Vec2 at = eng::Director::getInstance()->getScreenShape().toWindow(centreOf(*play));
    tavoline_touch_began(1, at.x, at.y);
    frames(2);
    EXPECT_EQ(sceneName(), "loading") << "before the touch ends";
    EXPECT_EQ(saved().getGameTimes(), 0) << "the shop's way into a run is not a start from the cover";
}

// Two quick presses of a jump key on arriving: the first shows the focus, the second presses it, which must
// not be a buy button (one sits nearest the middle).
TEST_F(ShopSceneTest, TwoKeyPressesOnArrivingSpendNothing) {
    openShopWith(5000);
    frames(18);
    eng::KeyFocus::press();
    const eng::Node* focused = eng::KeyFocus::focused();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->getTag(), ShopScene::ENTER_GAME_TAG);
    eng::KeyFocus::press();
    frames(2);
    EXPECT_EQ(saved().getCoin(), 5000);
}

} // namespace
