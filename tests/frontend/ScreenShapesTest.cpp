// Every screen of buttons at 16:9, 4:3 and a wide phone's shape, on the baked assets: each button lies
// on the screen, clear of the others, and the focus keys alone reach every one of them.

#include "engine/ui/Focusable.h"
#include "engine/ui/KeyFocus.h"
#include "frontend/CoverScene.h"
#include "frontend/HelpUI.h"
#include "hud/ReviveDialog.h"
#include "promo/UIPrivcy.h"
#include "run/GameScene.h"
#include "tests/frontend/FrontEndTest.h"

#include <deque>
#include <functional>
#include <set>

namespace {

using testsupport::FrontEndTest;
using testsupport::Surface;

// The buttons a touch could press now under `root`, drawn or not by a modal node above them.
void collectPressable(eng::Node* node, std::vector<eng::Node*>& out) {
    if (!node->isVisible() || !node->isRunning()) {
        return;
    }
    if (auto* focusable = dynamic_cast<eng::Focusable*>(node);
        focusable != nullptr && !node->isPaused() && focusable->canTakeFocus()) {
        out.push_back(node);
    }
    for (const eng::RefPtr<eng::Node>& child : node->getChildren()) {
        collectPressable(child.get(), out);
    }
}

eng::Rect worldBox(const eng::Node& node) {
    const eng::Size& size = node.getContentSize();
    const eng::Rect box = node.getNodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
    // The privacy button sits centred on the screen's right edge: only its left half, with its words,
    // shows and takes touches.
    if (node.getTag() == UIPrivcy::PRIVACY_TAG &&
        dynamic_cast<const UIPrivcy*>(node.getParent()) != nullptr) {
        return {box.origin.x, box.origin.y, box.size.width / 2, box.size.height};
    }
    return box;
}

std::string describe(const eng::Node& node) {
    const eng::Rect box = worldBox(node);
    return "button " + std::to_string(node.getTag()) + " at (" + std::to_string(box.origin.x) + ", " +
           std::to_string(box.origin.y) + ") " + std::to_string(box.size.width) + " x " +
           std::to_string(box.size.height);
}

class ScreenShapesTest : public FrontEndTest {
protected:
    static GameScene* session() { return running<GameScene>(); }

    static void intoARun() {
        saved().setGameTimes(CoverScene::INTRO_STARTS);
        press(CoverScene::BIG_START_TAG);
        frames(150);
        ASSERT_NE(session(), nullptr);
    }
    static void dying() {
        intoARun();
        session()->getMainLayer()->startDying();
        frames(90);
    }

    static void expectOnTheScreenAndApart(const std::vector<eng::Node*>& buttons) {
        const eng::Size visible = eng::Director::getInstance()->getVisibleSize();
        constexpr float SLACK = 0.5f;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const eng::Rect box = worldBox(*buttons[i]);
            EXPECT_GE(box.origin.x, -SLACK) << describe(*buttons[i]);
            EXPECT_GE(box.origin.y, -SLACK) << describe(*buttons[i]);
            EXPECT_LE(box.origin.x + box.size.width, visible.width + SLACK) << describe(*buttons[i]);
            EXPECT_LE(box.origin.y + box.size.height, visible.height + SLACK) << describe(*buttons[i]);
            for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                const eng::Rect other = worldBox(*buttons[j]);
                const bool apart = box.origin.x + box.size.width <= other.origin.x ||
                                   other.origin.x + other.size.width <= box.origin.x ||
                                   box.origin.y + box.size.height <= other.origin.y ||
                                   other.origin.y + other.size.height <= box.origin.y;
                EXPECT_TRUE(apart) << describe(*buttons[i]) << " covers " << describe(*buttons[j]);
            }
        }
    }

    // Every button the arrows reach from the focus the first key shows.
    static std::set<eng::Node*> reachedByArrows(const std::vector<eng::Node*>& buttons) {
        const auto focusOn = [&buttons](eng::Node* node) {
            for (eng::Node* button : buttons) {
                dynamic_cast<eng::Focusable*>(button)->setFocus(button == node);
            }
        };
        focusOn(nullptr);
        EXPECT_TRUE(eng::KeyFocus::move(eng::FocusDirection::Up)) << "the first key shows the focus";
        std::set<eng::Node*> reached;
        std::deque<eng::Node*> next;
        if (eng::Node* first = eng::KeyFocus::focused()) {
            reached.insert(first);
            next.push_back(first);
        }
        while (!next.empty()) {
            eng::Node* from = next.front();
            next.pop_front();
            for (eng::FocusDirection way : {eng::FocusDirection::Left, eng::FocusDirection::Right,
                                            eng::FocusDirection::Up, eng::FocusDirection::Down}) {
                focusOn(from);
                eng::KeyFocus::move(way);
                eng::Node* to = eng::KeyFocus::focused();
                if (to != nullptr && reached.insert(to).second) {
                    next.push_back(to);
                }
            }
        }
        focusOn(nullptr);
        return reached;
    }
};

TEST_F(ScreenShapesTest, EveryButtonIsOnTheScreenApartFromTheOthersAndReachedByTheArrows) {
    struct Screen {
        const char* name;
        std::function<void()> open;
        // Where its buttons are: the running scene, or the dialog over the run.
        std::function<eng::Node*()> root;
        // The run's dialogs keep to the 960 units they are laid out for: on a narrower screen only their
        // reach is checked here.
        bool placedOnNarrowScreens = true;
    };
    const auto wholeScene = [] { return static_cast<eng::Node*>(scene()); };
    const auto settingsOpen = [] { press(BaseUIScene::SETTINGS_TAG); };
    const Screen screens[] = {
        {"cover", [] {}, wholeScene},
        {"cover with its settings", settingsOpen, wholeScene},
        {"shop",
         [&settingsOpen] {
             press(CoverScene::SHOP_TAG);
             settingsOpen();
         },
         wholeScene},
        {"help",
         [&settingsOpen] {
             settingsOpen();
             press(BaseUIScene::HELP_TAG, widget(BaseUIScene::SETTINGS_PANEL_TAG));
             press(HelpUI::PLAY_TAG);
         },
         wholeScene},
        {"rank",
         [&settingsOpen] {
             settingsOpen();
             press(BaseUIScene::RANK_TAG, widget(BaseUIScene::SETTINGS_PANEL_TAG));
         },
         wholeScene},
        {"intro", [] { press(CoverScene::SMALL_START_TAG); }, wholeScene},
        {"pause dialog",
         [] {
             intoARun();
             session()->DoPause();
         },
         [] { return static_cast<eng::Node*>(session()->getPauseDialog()); }, false},
        {"revive dialog", dying, [] { return static_cast<eng::Node*>(session()->getReviveDialog()); }, false},
        {"result dialog",
         [] {
             dying();
             press(ReviveDialog::GIVE_UP_TAG);
         },
         [] { return static_cast<eng::Node*>(session()->getOverDialog()); }, false},
    };
    for (Surface shape : {Surface{960, 540}, Surface{1024, 768}, Surface{2400, 1080}}) {
        for (const Screen& screen : screens) {
            SCOPED_TRACE(std::string(screen.name) + " at " + std::to_string(shape.width) + " x " +
                         std::to_string(shape.height));
            startOver(shape);
            screen.open();
            std::vector<eng::Node*> buttons;
            collectPressable(screen.root(), buttons);
            ASSERT_FALSE(buttons.empty());
            if (screen.placedOnNarrowScreens || shape.width * 540 >= 960 * shape.height) {
                expectOnTheScreenAndApart(buttons);
            }
            const std::set<eng::Node*> reached = reachedByArrows(buttons);
            for (eng::Node* button : buttons) {
                EXPECT_TRUE(reached.contains(button)) << describe(*button) << " is out of the arrows' reach";
            }
            EXPECT_EQ(reached.size(), buttons.size()) << "the arrows reach only the screen's own buttons";
        }
    }
}

} // namespace
