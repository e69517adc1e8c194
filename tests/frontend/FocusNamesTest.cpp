// The names the focus keys and the trace know a screen's buttons by: tags do not tell them apart (the
// cover's More and Privacy share 104, the help pages have none), so every button the focus can reach on
// a screen has a name of its own.

#include "engine/ui/KeyFocus.h"
#include "frontend/BaseUIScene.h"
#include "frontend/CoverScene.h"
#include "frontend/HelpUI.h"
#include "tests/frontend/FrontEndTest.h"

#include <functional>
#include <set>
#include <string>

namespace {

class FocusNamesTest : public testsupport::FrontEndTest {
protected:
    // The names of the buttons the focus can reach now.
    static std::multiset<std::string> reachableNames() {
        std::multiset<std::string> names;
        for (const eng::ReachableButton& button : eng::KeyFocus::reachable()) {
            names.emplace(button.name);
        }
        return names;
    }
    static void openSettings() {
        press(BaseUIScene::SETTINGS_TAG);
        frames(20); // the panel takes presses once it has settled
    }
    static void openHelp() {
        openSettings();
        press(BaseUIScene::HELP_TAG);
        frames(20);
    }
};

TEST_F(FocusNamesTest, EveryButtonAScreenOffersHasANameOfItsOwn) {
    struct Case {
        const char* screen;
        std::function<void()> open;
        std::set<std::string> mustHave;
    };
    const Case cases[] = {
        {"cover", [] {}, {"start", "story", "shop", "exit", "more", "privacy", "settings"}},
        {"cover with its settings open", openSettings, {"more", "privacy", "help", "rank", "sound on"}},
        {"shop", [] { press(CoverScene::SHOP_TAG); }, {"enter game", "buy shield", "back"}},
        {"help on its three play pages",
         [] {
             openHelp();
             press(HelpUI::PLAY_TAG);
         },
         {"pages", "story topic", "play topic", "back"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        restartGame();
        c.open();
        frames(20);
        const std::multiset<std::string> names = reachableNames();
        for (const std::string& name : names) {
            EXPECT_FALSE(name.empty());
            EXPECT_EQ(names.count(name), 1u) << name;
        }
        for (const std::string& name : c.mustHave) {
            EXPECT_EQ(names.count(name), 1u) << name;
        }
    }
}

TEST_F(FocusNamesTest, TheTraceNamesTheFocusedButton) {
    openHelp();
    EXPECT_EQ(trace()["focus"], nullptr);
    eng::KeyFocus::press();
    frames(1);
    EXPECT_EQ(trace()["focus"], "play topic");
    press(HelpUI::PLAY_TAG);
    frames(20);
    eng::KeyFocus::move(eng::FocusDirection::Right);
    frames(1);
    EXPECT_EQ(trace()["focus"], "pages") << "right of the topics";
}

} // namespace
