// Every screen of buttons at every shape of window a player has, on the baked assets: each button lies whole
// on the visible field, clear of the others, the run's dialogs stand in its middle, and the focus keys alone
// reach every button; in a run, what comes at the heroine enters from the field's edge.

#include "engine/ui/Focusable.h"
#include "engine/ui/KeyFocus.h"
#include "frontend/CoverScene.h"
#include "frontend/HelpUI.h"
#include "hud/OverDialog.h"
#include "hud/PauseDialog.h"
#include "hud/ReviveDialog.h"
#include "promo/UIPrivcy.h"
#include "run/GameScene.h"
#include "run/SessionOptions.h"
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

    // The window shapes players have: 16:9 at the design size and larger, 4:3, wider than 16:9 (pillar-box),
    // a 5:3 phone, and portrait (letter-box).
    static constexpr Surface SHAPES[] = {{960, 540},   {1024, 768}, {1280, 540},
                                         {2560, 1080}, {800, 480},  {540, 960}};
    static std::string nameOf(Surface shape) {
        return std::to_string(shape.width) + " x " + std::to_string(shape.height);
    }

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
    // A screen, a panel or a dialog that has just shown takes keys only once it has settled.
    static void settled() { frames(20); }

    // The dialog's panel stands in the middle of the visible field.
    static void expectCentred(eng::Node* dialog, int panelTag) {
        const eng::Node* panel = eng::ui::findWidgetByTag(dialog, panelTag);
        ASSERT_NE(panel, nullptr);
        const float visibleWidth = eng::Director::getInstance()->getVisibleSize().width;
        EXPECT_NEAR(worldBox(*panel).getMidX(), visibleWidth / 2, 1) << "the dialog's panel is off centre";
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
        // A dialog's panel, which stands in the middle of the field; none for a whole screen.
        int panelTag = 0;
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
         [] { return static_cast<eng::Node*>(session()->getPauseDialog()); }, PauseDialog::PANEL_TAG},
        {"revive dialog", [] { dying(); },
         [] { return static_cast<eng::Node*>(session()->getReviveDialog()); }, ReviveDialog::PANEL_TAG},
        {"result dialog",
         [] {
             dying();
             press(ReviveDialog::GIVE_UP_TAG);
         },
         [] { return static_cast<eng::Node*>(session()->getOverDialog()); }, OverDialog::PANEL_TAG},
    };
    for (Surface shape : SHAPES) {
        for (const Screen& screen : screens) {
            SCOPED_TRACE(std::string(screen.name) + " at " + nameOf(shape));
            startOver(shape);
            screen.open();
            settled();
            std::vector<eng::Node*> buttons;
            collectPressable(screen.root(), buttons);
            ASSERT_FALSE(buttons.empty());
            expectOnTheScreenAndApart(buttons);
            if (screen.panelTag != 0) {
                expectCentred(screen.root(), screen.panelTag);
            }
            const std::set<eng::Node*> reached = reachedByArrows(buttons);
            for (eng::Node* button : buttons) {
                EXPECT_TRUE(reached.contains(button)) << describe(*button) << " is out of the arrows' reach";
            }
            EXPECT_EQ(reached.size(), buttons.size()) << "the arrows reach only the screen's own buttons";
        }
    }
}

// Everything the run sends at the heroine is placed at the design width's right end or beyond, so on every
// shape it first shows at the visible field's right edge, never inside it. Darts and the bosses' attacks are
// shot from inside the field and are left out.
TEST_F(ScreenShapesTest, WhatComesAtTheHeroineEntersFromTheRightEdgeOfTheVisibleField) {
    constexpr int PLAYED_FRAMES = 60 * 90;
    for (Surface shape : SHAPES) {
        SCOPED_TRACE(nameOf(shape));
        startOver(shape);
        setSessionOptions({.invulnerable = true}); // until the next start: she meets all that comes
        intoARun();
        const float rightEdge = eng::Director::getInstance()->getVisibleSize().width;
        std::set<const MonsterSprite*> seen;
        std::vector<eng::RefPtr<MonsterSprite>> held; // so no later monster is made where a gone one was
        int entered = 0;
        for (int frame = 0; frame < PLAYED_FRAMES; ++frame) {
            for (const eng::RefPtr<MonsterSprite>& monster :
                 session()->getMainLayer()->getField().getBarrierMonsters()) {
                const _MonsterType kind = monster->getMonsterType();
                if (!seen.insert(monster.get()).second) {
                    continue;
                }
                held.push_back(monster);
                if (kind == MONSTER_TOOTH || kind == MONSTER_FIREBALL || kind == MONSTER_LIGHT_BALL ||
                    kind == MONSTER_FIRE_PILLAR) {
                    continue;
                }
                ++entered;
                EXPECT_GE(monster->getPositionX(), rightEdge - 0.5f)
                    << "a monster of kind " << kind
                    << " appeared inside the field at x = " << monster->getPositionX();
            }
            frames(1);
        }
        EXPECT_GT(entered, 10) << "the run sent enough at her to tell";
    }
}

} // namespace
