// A pad's buttons through the window's events, on the cover of a game started in this process: the pad
// help the host's call opens, and the back key a pad player meets over it.

#include "desktop/WindowEvents.h"

#include "app/RunningScene.h"
#include "frontend/CoverScene.h"
#include "platform/HostMethods.h"
#include "platform/RecordingHost.h"
#include "tests/desktop/InProcessGame.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace {

class WindowEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.provideEveryGameMethod();
        game.emplace(host);
        ASSERT_TRUE(game->started());
    }

    // The button pressed and let go, then a frame, which hears the keys the button gave.
    void pressPad(SDL_GameControllerButton button) {
        SDL_Event event{};
        event.cbutton.button = static_cast<Uint8>(button);
        event.type = event.cbutton.type = SDL_CONTROLLERBUTTONDOWN;
        events.handle(event);
        event.type = event.cbutton.type = SDL_CONTROLLERBUTTONUP;
        events.handle(event);
        tavoline_frame();
    }
    bool padHelpShows() const {
        auto* cover = dynamic_cast<CoverScene*>(RunningScene::get());
        return cover != nullptr && cover->getPadHelpLayer() != nullptr;
    }
    long exitRequests() const {
        const platform::HostCall exit{platform::methods::ACTIVITY_CLASS, "backButtonClicked", {}};
        return std::count(host.calls().begin(), host.calls().end(), exit);
    }

    platform::RecordingHost host;
    std::optional<testsupport::InProcessGame> game;
    desktop::WindowEvents events{nullptr};
};

TEST_F(WindowEventsTest, OverThePadHelpBClosesItAndOnlyThenLeavesTheGame) {
    pressPad(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(padHelpShows()) << "Start outside a run is the pad-help key";
    pressPad(SDL_CONTROLLER_BUTTON_B);
    EXPECT_FALSE(padHelpShows()) << "B, the back key, closes it";
    EXPECT_EQ(exitRequests(), 0) << "and does not leave the game beneath it";

    pressPad(SDL_CONTROLLER_BUTTON_START);
    pressPad(SDL_CONTROLLER_BUTTON_X);
    EXPECT_FALSE(padHelpShows()) << "the call-book key closes it as any pad key does";

    pressPad(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(exitRequests(), 1) << "on the bare cover the back key leaves";
}

} // namespace
