/*
 * Builds the HUD on screens of several shapes and compares the boxes of its pieces with the
 * visible area and with one another. All boxes are brought into the HUD's own space first, since a
 * menu item or a part of the progress bar is placed relative to its parent. A second test pins the
 * exact places at the design width.
 */
#include "engine/core/Director.h"
#include "engine/ui/Menu.h"
#include "hud/ControlLayer.h"
#include "tests/support/SessionTest.h"

namespace {

// The HUD on every shape of screen: every piece inside the visible area, none over another.
class HudLayoutTest : public testsupport::SessionTest {
protected:
    static eng::Rect menuItemBox(ControlLayer& hud, int tag) {
        const eng::Node* menu = hud.getChildByTag(tag);
        // The item's box is in the menu's space, and the menu's transform carries it into the
        // HUD's. Only the first child is measured, so the menu must have one, and a second item
        // would go unnoticed.
        return menu->getNodeToParentTransform().applyToRect(menu->getChildren().front()->getBoundingBox());
    }
    // The progress bar's frame with its marker and fish, in the HUD's space.
    static eng::Rect progressBox(ControlLayer& hud) {
        eng::Rect box = hud.getTotalProcess()->getBoundingBox();
        const eng::AffineTransform toHud = hud.getTotalProcess()->getNodeToParentTransform();
        for (const eng::RefPtr<eng::Node>& piece : hud.getTotalProcess()->getChildren()) {
            const eng::Rect pieceBox = toHud.applyToRect(piece->getBoundingBox());
            const float minX = std::min(box.getMinX(), pieceBox.getMinX());
            const float maxX = std::max(box.getMaxX(), pieceBox.getMaxX());
            // The box grows sideways only: a marker that sticks out past an end widens it, while
            // the height stays that of the bar's frame.
            box = eng::Rect(minX, box.getMinY(), maxX - minX, box.size.height);
        }
        return box;
    }
    // Two boxes are apart when a gap separates them on at least one axis. The comparisons are
    // strict, so boxes that just touch count as overlapping.
    static bool apart(const eng::Rect& a, const eng::Rect& b) {
        return a.getMaxX() < b.getMinX() || b.getMaxX() < a.getMinX() || a.getMaxY() < b.getMinY() ||
               b.getMaxY() < a.getMinY();
    }
};

TEST_F(HudLayoutTest, NothingOverlapsAndEverythingStaysOnScreenAtEveryShape) {
    struct Case {
        const char* name;
        eng::Size pixels;
        float visibleWidth;
    };
    // The visible height is 540 throughout and the width follows the screen's shape, held between
    // 720 and 960: 800 by 480 gives 540 * 800 / 480 = 900, while 21:9 would give 1280 and stops at
    // 960.
    const Case cases[] = {
        {"16:9", {1280, 720}, 960},
        {"4:3", {1024, 768}, 720},
        {"5:3", {800, 480}, 900},
        {"wider than 16:9, pillar-boxed", {1280, 540}, 960},
        {"21:9, pillar-boxed", {2560, 1080}, 960},
        {"portrait, letter-boxed", {540, 960}, 720},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start({}, c.pixels);
        // Fetched anew after each start, because the start builds another session with its own
        // HUD.
        ControlLayer& hud = *scenario().session()->getControlLayer();
        // An assertion that ends the test, since the screen box below is built from this width.
        ASSERT_FLOAT_EQ(eng::Director::getInstance()->getVisibleSize().width, c.visibleWidth);

        const eng::Rect pause = menuItemBox(hud, ControlLayer::PAUSE_MENU_TAG);
        const eng::Rect callBook = menuItemBox(hud, ControlLayer::CALL_BOOK_MENU_TAG);
        const eng::Rect score = hud.getScoreSprite()->getBoundingBox();
        const eng::Rect progress = progressBox(hud);
        const eng::Rect bossBar = hud.getBossHp()->getBoundingBox();
        const eng::Rect screen(0, 0, c.visibleWidth, 540);
        for (const eng::Rect& piece : {pause, callBook, score, progress, bossBar}) {
            EXPECT_GE(piece.getMinX(), screen.getMinX());
            EXPECT_LE(piece.getMaxX(), screen.getMaxX());
            EXPECT_GE(piece.getMinY(), screen.getMinY());
            EXPECT_LE(piece.getMaxY(), screen.getMaxY());
        }
        // Pairs are listed by hand, so a new HUD piece needs its own lines here as well as a place
        // in the loop above.
        EXPECT_TRUE(apart(progress, pause));
        EXPECT_TRUE(apart(progress, score));
        EXPECT_TRUE(apart(bossBar, pause));
        EXPECT_TRUE(apart(bossBar, score));
        EXPECT_TRUE(apart(callBook, score));
    }
}

TEST_F(HudLayoutTest, OnAScreenOfTheDesignWidthThePiecesStandWhereTheyAreDesigned) {
    start({}, {1280, 720});
    ControlLayer& hud = *scenario().session()->getControlLayer();
    const float barWidth = hud.getTotalProcess()->getContentSize().width;
    // Half the bar's width to the right of the middle is the right end of a centred bar, so the
    // bar is placed by that end.
    EXPECT_FLOAT_EQ(hud.getTotalProcess()->getPositionX(), 960.0f / 2 + barWidth / 2);
    EXPECT_FLOAT_EQ(hud.getBossHp()->getPositionX(), 960.0f / 2);
    EXPECT_FLOAT_EQ(hud.getChildByTag(ControlLayer::CALL_BOOK_MENU_TAG)->getPositionX(), 960.0f - 70);
}

} // namespace
