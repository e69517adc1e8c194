/*
 * Sends touches through the input system to a menu with one item and checks when the item looks
 * pressed and when it activates. The touch has to begin on the item for anything to happen; after
 * that the item follows the finger, and only a release over it runs the callback. Switching off
 * the menu stops all this for its item.
 */
#include "engine/ui/Menu.h"

#include "engine/ui/MenuItemImage.h"
#include "tests/engine/input/InputTestSupport.h"

namespace eng::test {
namespace {

constexpr int MENU_TAG = 111;

class MenuTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        writePng("normal.png", solidImage(40, 20, {255, 255, 255, 255}));
        writePng("pressed.png", solidImage(40, 20, {128, 128, 128, 255}));
        // The callback captures the fixture and counts, so a test sees double activations as well
        // as missing ones.
        item = MenuItemImage::create("normal.png", "pressed.png", [this](Node*) { ++activations; });
        item->setPosition(100, 100); // covers 80..120 x 90..110
        Menu* menu = Menu::create({item});
        menu->setTag(MENU_TAG);
        runScene()->addChild(menu);
    }

    // Looks the menu up by tag among the running scene's children; the cast holds because only the
    // menu gets that tag.
    Menu* menu() { return static_cast<Menu*>(director().getRunningScene()->getChildByTag(MENU_TAG)); }

    MenuItemImage* item = nullptr;
    int activations = 0;
};

TEST_F(MenuTest, AnItemActivatesOnlyWhenTheTouchEndsOverIt) {
    struct Case {
        const char* name;
        Vec2 down;
        Vec2 up;
        int activations;
    };
    const Case cases[] = {
        {"down and up inside", {100, 100}, {110, 105}, 1},
        {"down inside, up outside", {100, 100}, {200, 100}, 0},
        {"down outside, up inside", {200, 100}, {100, 100}, 0},
        {"on the edge", {80, 90}, {120, 110}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        activations = 0;
        touchDown(c.down);
        touchMove(c.up);
        touchUp(c.up);
        EXPECT_EQ(activations, c.activations);
        EXPECT_FALSE(item->isSelected());
    }
}

TEST_F(MenuTest, AnItemLooksPressedOnlyWhileTheTouchIsOverIt) {
    touchDown({100, 100});
    EXPECT_TRUE(item->isSelected());
    touchMove({300, 100});
    EXPECT_FALSE(item->isSelected());
    // Leaving does not end the touch: coming back selects the item again.
    touchMove({101, 100});
    EXPECT_TRUE(item->isSelected());
    // The touch is over the item here, so only the cancel keeps it from activating.
    touchCancel({101, 100});
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(activations, 0);
}

TEST_F(MenuTest, ADisabledMenuIgnoresTouchesUntilEnabledAgain) {
    menu()->setEnabled(false);
    tap({100, 100});
    EXPECT_EQ(activations, 0);
    menu()->setEnabled(true);
    tap({100, 100});
    EXPECT_EQ(activations, 1);
}

TEST_F(MenuTest, AnItemTakesTheSizeOfItsNormalPicture) { EXPECT_EQ(item->getContentSize(), Size(40, 20)); }

} // namespace
} // namespace eng::test
