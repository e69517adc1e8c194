/*
 * Puts real buttons, menu items and modal layers on a running scene and drives the key focus
 * through the static calls press, move, focused and reachable. The outcome is read back in two
 * ways: the tag of the focused node, and the strings that the button listeners append as events
 * reach them. Focus belongs to the nodes and their place in the tree, so tests that loop over
 * cases first put the flags back. The last test looks at drawing instead, visiting a button with a
 * recording renderer to find the quads that focus adds.
 */
#include "engine/ui/KeyFocus.h"

#include "engine/core/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/widgets/Button.h"
#include "tests/engine/render/RecordingRenderer.h"
#include "tests/engine/render/RenderTestSupport.h"

#include <cmath>
#include <functional>
#include <gmock/gmock.h>
#include <map>
#include <string>

namespace eng::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ui::TouchEventType;

// A screen of five 40 x 20 buttons on a 960 x 540 scene, tagged by where they stand:
//
//          top (480, 460)
//   left (200, 270)   middle (480, 270)   right (760, 300)
//          bottom (500, 80)
class KeyFocusTest : public RenderTest {
protected:
    // Tags start at 1 so that 0, which focusedTag returns for no focus, can't be mistaken for a
    // button. Recorded events start with the number, so MIDDLE appears as "3".
    enum Tag { TOP = 1, LEFT, MIDDLE, RIGHT, BOTTOM };

    void SetUp() override {
        RenderTest::SetUp();
        writePng("button.png", solidImage(40, 20, {255, 255, 255, 255}));
        scene = runScene();
        // Keys act only while a visible modal node exists. Without this, move and press would
        // return false and nothing could take the focus.
        scene->setModal(true);
        const std::map<Tag, Vec2> places = {{TOP, {480, 460}},
                                            {LEFT, {200, 270}},
                                            {MIDDLE, {480, 270}},
                                            {RIGHT, {760, 300}},
                                            {BOTTOM, {500, 80}}};
        for (const auto& [tag, place] : places) {
            buttons[tag] = addButton(scene, tag, place);
        }
    }

    // The position is in the parent's space, so a moved or scaled parent shifts the button on
    // screen. The listener writes anything other than Began as "ended", so a Moved or Canceled
    // event would show up under that word too.
    ui::Button* addButton(Node* parent, int tag, Vec2 at) {
        ui::Button* button = ui::Button::create("button.png");
        button->setTag(tag);
        button->setPosition(at);
        button->addTouchEventListener([this, tag](ui::Widget*, TouchEventType type) {
            pressed.push_back(std::to_string(tag) + (type == TouchEventType::Began ? " began" : " ended"));
        });
        parent->addChild(button);
        return button;
    }

    // Gives 0 when nothing has the focus, which lets a failed check print a tag instead of
    // dereferencing null.
    static int focusedTag() {
        Node* focused = KeyFocus::focused();
        return focused != nullptr ? focused->getTag() : 0;
    }

    Scene* scene = nullptr;
    std::map<int, ui::Button*> buttons;
    // Events of all buttons in order of arrival, as tag and word, such as "3 began".
    std::vector<std::string> pressed;
};

TEST_F(KeyFocusTest, TheFirstKeyOnlyShowsTheFocusNearestTheMiddleAndTheNextPressesIt) {
    for (bool firstKeyIsPress : {true, false}) {
        SCOPED_TRACE(firstKeyIsPress ? "press first" : "arrow first");
        // The second pass must start with no focus again, or its arrow would be a real move from
        // the middle button.
        for (auto& [tag, button] : buttons) {
            button->setFocus(false);
        }
        EXPECT_EQ(KeyFocus::focused(), nullptr);
        // Left tells showing from moving: had the arrow also moved the focus, it would be on LEFT.
        // MIDDLE stands exactly at the centre of the 960 x 540 scene, (480, 270).
        EXPECT_TRUE(firstKeyIsPress ? KeyFocus::press() : KeyFocus::move(FocusDirection::Left));
        EXPECT_EQ(focusedTag(), MIDDLE);
        EXPECT_THAT(pressed, IsEmpty());
    }
    EXPECT_TRUE(KeyFocus::press());
    EXPECT_THAT(pressed, ElementsAre("3 began", "3 ended")) << "a tap, as a touch would make it";
}

TEST_F(KeyFocusTest, TheFirstKeyShowsTheScreensSafeChoiceWhereItNamesOne) {
    // BOTTOM is about 190 units from the centre and would lose to MIDDLE on distance, so only the
    // first-focus mark can bring the focus there.
    buttons[BOTTOM]->setFirstFocus(true);
    EXPECT_TRUE(KeyFocus::press());
    EXPECT_EQ(focusedTag(), BOTTOM);
    EXPECT_THAT(pressed, IsEmpty());
    // Once a focus shows, the mark no longer counts. From (500, 80) the middle costs 190 up plus 2
    // x 20 sideways, 230, and the top 380 + 40 = 420.
    EXPECT_TRUE(KeyFocus::move(FocusDirection::Up));
    EXPECT_EQ(focusedTag(), MIDDLE) << "only the first key goes there";
}

TEST_F(KeyFocusTest, ArrowsGoToTheNearestButtonThatWayAndStayWhereNoneIs) {
    struct Case {
        const char* name;
        Tag from;
        FocusDirection way;
        Tag to;
    };
    // Worked between centres, up from the left: the top costs 190 + 2 x 280 = 750, the right
    // button 30 + 2 x 560 = 1150. Right from the bottom, only the right button has a larger x, so
    // it wins despite being 220 higher.
    const Case cases[] = {
        {"up from the middle", MIDDLE, FocusDirection::Up, TOP},
        {"down from the middle", MIDDLE, FocusDirection::Down, BOTTOM},
        {"left from the middle", MIDDLE, FocusDirection::Left, LEFT},
        {"right from the middle, a little higher", MIDDLE, FocusDirection::Right, RIGHT},
        // Along the way counts once, sideways twice: the top is nearer the line than the right button.
        {"up from the left", LEFT, FocusDirection::Up, TOP},
        {"right from the bottom goes up to the right button", BOTTOM, FocusDirection::Right, RIGHT},
        {"nothing above the top", TOP, FocusDirection::Up, TOP},
        {"nothing left of the left", LEFT, FocusDirection::Left, LEFT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& [tag, button] : buttons) {
            // Gives the focus to the starting button and takes it from the other four, whatever
            // the previous case left behind.
            button->setFocus(tag == c.from);
        }
        // The move returns true even where no button lies that way: the key still counts as used
        // while a modal node has buttons.
        EXPECT_TRUE(KeyFocus::move(c.way));
        EXPECT_EQ(focusedTag(), c.to);
        int focusedButtons = 0;
        for (auto& [tag, button] : buttons) {
            focusedButtons += button->hasFocus() ? 1 : 0;
        }
        // The tag alone would not reveal a button that kept its flag after the focus moved on, so
        // the flags are counted.
        EXPECT_EQ(focusedButtons, 1);
    }
}

TEST_F(KeyFocusTest, OnlyButtonsATouchCouldPressTakeTheFocus) {
    writePng("item.png", solidImage(40, 20, {255, 255, 255, 255}));
    int activations = 0;
    MenuItemImage* item =
        MenuItemImage::create("item.png", "item.png", [&activations](Node*) { ++activations; });
    // A tag outside the enum, so the item can't be confused with one of the five buttons.
    item->setTag(9);
    item->setPosition(520, 270);
    Menu* menu = Menu::create({item});
    scene->addChild(menu);

    // The item stands right of the middle, nearer than the right button, or beyond it.
    constexpr Vec2 NEAR(520, 270);
    // From the middle at x = 480, the item costs 40 at NEAR and 420 at FAR, while the right button
    // costs 280 + 2 x 30 = 340. At NEAR the button wins only if the item can't take the focus, and
    // at FAR the item wins only if the button can't.
    constexpr Vec2 FAR(900, 270);
    struct Case {
        const char* name;
        Vec2 itemAt;
        // Takes one candidate out of the running. It runs after the reset at the top of the loop,
        // which would otherwise undo it.
        std::function<void()> change;
        int rightOfMiddle;
    };
    const Case cases[] = {
        {"a menu item", NEAR, [] {}, 9},
        {"an item of a menu that is off", NEAR, [menu] { menu->setEnabled(false); }, RIGHT},
        {"a disabled item", NEAR, [item] { item->setEnabled(false); }, RIGHT},
        {"a hidden item", NEAR, [item] { item->setVisible(false); }, RIGHT},
        {"a paused item", NEAR, [item] { item->pause(); }, RIGHT},
        {"a disabled button", FAR, [this] { buttons[RIGHT]->setEnabled(false); }, 9},
        {"a button with touch off", FAR, [this] { buttons[RIGHT]->setTouchEnabled(false); }, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes every change a case can make, so that each case differs from the plain state in
        // one thing only.
        menu->setEnabled(true);
        item->setEnabled(true);
        item->setVisible(true);
        item->resume();
        item->setPosition(c.itemAt);
        buttons[RIGHT]->setEnabled(true);
        buttons[RIGHT]->setTouchEnabled(true);
        c.change();
        buttons[MIDDLE]->setFocus(true);
        item->setFocus(false);
        buttons[RIGHT]->setFocus(false);
        KeyFocus::move(FocusDirection::Right);
        EXPECT_EQ(focusedTag(), c.rightOfMiddle);
    }
    // Relies on the last case, which leaves the focus on the item. No earlier press was made, so
    // the count goes from 0 to exactly 1.
    KeyFocus::press();
    EXPECT_EQ(activations, 1) << "Enter activates the focused menu item";
}

TEST_F(KeyFocusTest, TheTopmostModalNodeKeepsTheFocusToItsButtons) {
    Layer* dialog = Layer::create();
    dialog->setModal(true);
    scene->addChild(dialog, 10);
    // This button is 70 below the scene's centre and its neighbour about 139 away, so the first
    // key picks this one. The scene's middle button would be nearer than both.
    addButton(dialog, 20, {480, 200});
    addButton(dialog, 21, {600, 200});

    KeyFocus::press();
    EXPECT_EQ(focusedTag(), 20) << "the scene's middle button lies beneath the dialog";
    KeyFocus::move(FocusDirection::Up);
    EXPECT_EQ(focusedTag(), 20) << "the scene's top button is out of reach";
    KeyFocus::move(FocusDirection::Right);
    EXPECT_EQ(focusedTag(), 21);

    dialog->setVisible(false);
    EXPECT_EQ(KeyFocus::focused(), nullptr) << "a hidden dialog takes nothing";
    // Nothing in reach has the focus now, so this press only shows it and sends no event. That is
    // why the list of events is still empty further down.
    KeyFocus::press();
    EXPECT_EQ(focusedTag(), MIDDLE);

    Layer* emptyDialog = Layer::create();
    emptyDialog->setModal(true);
    scene->addChild(emptyDialog, 20);
    // False tells the caller that the key was not used. The scene's own buttons are not offered
    // instead, because the empty dialog is still the topmost modal node.
    EXPECT_FALSE(KeyFocus::move(FocusDirection::Left)) << "a modal node without buttons leaves the keys";
    EXPECT_FALSE(KeyFocus::press());
    EXPECT_THAT(pressed, IsEmpty());

    // Both steps are needed to leave no visible modal node: this dialog would go on holding the
    // keys, and the scene is modal itself. The first dialog is still attached but hidden, so it
    // doesn't count.
    emptyDialog->removeFromParent();
    scene->setModal(false);
    EXPECT_FALSE(KeyFocus::move(FocusDirection::Up)) << "no modal node: the keys are the game's";
    EXPECT_FALSE(KeyFocus::press());
    EXPECT_EQ(KeyFocus::focused(), nullptr);
}

TEST_F(KeyFocusTest, ReachableButtonsAreTheTopmostModalNodesWithTheirBoxesInWorldSpace) {
    // The scene is itself the topmost modal node here, so its five buttons are the ones listed.
    EXPECT_EQ(KeyFocus::reachable().size(), 5u);
    Layer* dialog = Layer::create();
    dialog->setModal(true);
    dialog->setPosition(100, 50);
    dialog->setScale(2);
    scene->addChild(dialog, 10);
    addButton(dialog, 20, {100, 100});
    addButton(dialog, 21, {300, 100})->setEnabled(false);

    const std::vector<ReachableButton> reachable = KeyFocus::reachable();
    ASSERT_EQ(reachable.size(), 1u) << "the scene's buttons lie beneath, the disabled one takes no press";
    EXPECT_EQ(reachable[0].tag, 20);
    // The dialog's place and scale apply to the button's centre: 100 + 2 x 100 = 300 and 50 + 2 x
    // 100 = 250. Half of the 80 x 40 box is then taken off, giving the corner (260, 230).
    EXPECT_EQ(reachable[0].box, Rect(260, 230, 80, 40)) << "centred at (300, 250), twice its 40 x 20";

    scene->setModal(false);
    dialog->removeFromParent();
    EXPECT_THAT(KeyFocus::reachable(), IsEmpty()) << "no modal node: nothing to press";
}

TEST_F(KeyFocusTest, AButtonDisabledUnderTheFocusKeepsItButPressesNothing) {
    buttons[MIDDLE]->setFocus(true);
    buttons[MIDDLE]->setEnabled(false);
    // True although nothing is pressed: the key is used up by the focused button and doesn't fall
    // through to the caller.
    EXPECT_TRUE(KeyFocus::press());
    EXPECT_THAT(pressed, IsEmpty());
    EXPECT_EQ(focusedTag(), MIDDLE);
    KeyFocus::move(FocusDirection::Up);
    EXPECT_EQ(focusedTag(), TOP) << "the focus moves on from where it was";
}

TEST_F(KeyFocusTest, APressThatRemovesItsButtonIsSafe) {
    // This listener replaces the one from addButton, which is why no "3 began" is recorded. It
    // runs for both events of the press, so the second reaches a button that has already left the
    // tree.
    buttons[MIDDLE]->addTouchEventListener([this](ui::Widget* sender, TouchEventType) {
        pressed.push_back("removed");
        sender->removeFromParent();
    });
    buttons[MIDDLE]->setFocus(true);
    KeyFocus::press();
    EXPECT_THAT(pressed, ElementsAre("removed", "removed"));
    EXPECT_EQ(KeyFocus::focused(), nullptr);
}

TEST_F(KeyFocusTest, OnlyTheFocusedButtonDrawsAFrameTheSameWidthAtEveryScale) {
    RecordingRenderer renderer;
    // Clears the previous recording first and returns a copy, so a result stays valid when the
    // next draw overwrites the renderer's list.
    const auto draw = [&renderer](Node* node) {
        renderer.quads.clear();
        node->visit(renderer, AffineTransform::identity());
        return renderer.quads;
    };
    // The number of quads without focus. The frame is drawn after them, so this count is also the
    // index of the frame's first quad.
    const std::size_t plain = draw(buttons[TOP]).size();
    buttons[TOP]->setFocus(true);
    for (float scale : {1.0f, 0.4f}) {
        SCOPED_TRACE(scale);
        buttons[TOP]->setScale(scale);
        const std::vector<TexturedQuad> quads = draw(buttons[TOP]);
        ASSERT_GT(quads.size(), plain);
        // The first side of the frame is its bottom band: its height in design units.
        const TexturedQuad& band = quads[plain];
        // The length of (c, d) is how far one unit of the quad's height reaches in the world. At
        // scale 0.4, a band must be 12.5 high in its own space to come out as 0.4 x 12.5 = 5.
        EXPECT_FLOAT_EQ(std::hypot(band.quadToWorld.c, band.quadToWorld.d) * band.size.height, 5.0f);
    }
    buttons[TOP]->setFocus(false);
    EXPECT_EQ(draw(buttons[TOP]).size(), plain);
}

} // namespace
} // namespace eng::test
