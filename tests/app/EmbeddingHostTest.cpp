// A host written in C drives the game through the C calls alone, as an embedder of the installed library
// does: it hands the game its TavolineHost, starts the game on its cover, and hears the game's calls:
// the promotion page, leaving the game; the pad-help call and the back key behave as from the Java host.

#include "desktop/SharedScenario.h"
#include "platform/Embedding.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> heard;

TavolineHost recordingHost() {
    TavolineHost host{};
    host.show_advert = [](void*, int moment) { heard.push_back("advert " + std::to_string(moment)); };
    host.leave_game = [](void*) { heard.push_back("leave"); };
    host.show_promotion = [](void*, const char* page) { heard.push_back(std::string("promotion ") + page); };
    host.disable_exit_dialog = [](void*, int flag) {
        heard.push_back("disable exit dialog " + std::to_string(flag));
    };
    host.promotion_first_day = [](void*) { return 0; };
    host.promotion_picture = [](void*) { return 1; };
    host.shows_agreement_button = [](void*) { return 1; };
    host.show_privacy = [](void*, int page) { heard.push_back("privacy " + std::to_string(page)); };
    host.show_agreement = [](void*, int page) { heard.push_back("agreement " + std::to_string(page)); };
    return host;
}

void frames(int count) {
    for (int i = 0; i < count; ++i) {
        tavoline_frame();
    }
}

class EmbeddingHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        heard.clear();
        const TavolineHost host = recordingHost();
        tavoline_set_host(&host);
        ASSERT_EQ(tavoline_start(desktop::SCENARIO_ASSETS, _data.path().c_str(), 960, 540), 1);
        frames(30);
    }
    void TearDown() override {
        tavoline_shutdown();
        tavoline_set_host(nullptr);
    }

    testsupport::TemporaryFolder _data;
    testsupport::LogCapture _log;
};

TEST_F(EmbeddingHostTest, TheCoversPromotionButtonOpensTheHostsPage) {
    // The button sits at the middle of the right edge; the surface is the design size.
    tavoline_touch_began(0, 900.f, 270.f);
    tavoline_touch_ended(0, 900.f, 270.f);
    frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"disable exit dialog 1", "promotion VDX_APP"}));
    EXPECT_EQ(_log.problems(), std::vector<std::string>{});
}

TEST_F(EmbeddingHostTest, ThePadCallsReachTheCoverAndItsBackKeyLeavesThroughTheHost) {
    tavoline_pad_key(TAVOLINE_PAD_KEY_JUMP);
    tavoline_pad_key(TAVOLINE_PAD_KEY_CALL_BOOK);
    tavoline_show_pad_help();
    frames(1);
    tavoline_back_key();
    frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{}) << "the first back key only closes the pad help";
    tavoline_back_key();
    frames(1);
    EXPECT_EQ(heard, std::vector<std::string>{"leave"});
    EXPECT_EQ(_log.problems(), std::vector<std::string>{});
}

} // namespace
