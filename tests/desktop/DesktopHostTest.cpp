/*
 * Checks what the desktop host does with the game's calls and how its options are read from the
 * command line. The host tests install a DesktopHost through ScopedHost and then call CommonUtils
 * as the game does, so a call comes out as a log line, a page in the game, the quit callback or an
 * answered number. The option test needs no host: it feeds names and values to the parser and
 * looks at the resulting options and error text.
 */
#include "desktop/DesktopHost.h"

#include "app/RunningScene.h"
#include "platform/CommonUtils.h"
#include "platform/CurrentHost.h"
#include "promo/HostPagePanel.h"
#include "tests/desktop/InProcessGame.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::DesktopHost;
using platform::DesktopHostOptions;

// The game's calls, made through CommonUtils against the desktop host.
class DesktopHostTest : public ::testing::Test {
protected:
    // Built with the fixture, so it is listening before a test makes its host. all() holds debug
    // lines too, while shown() holds just what a player would see on standard error.
    testsupport::LogCapture log;
    int quitRequests = 0;
};

TEST_F(DesktopHostTest, AdvertsAreLoggedWithTheirMomentAtDebugLevel) {
    DesktopHost host({}, [] {});
    platform::ScopedHost installed(host);
    CommonUtils::showAd(1001);
    CommonUtils::showAd(1);
    CommonUtils::showAd(1002);
    EXPECT_EQ(log.all(),
              (std::vector<std::string>{"advert 1001: a run starts or resumes", "advert 1: a run pauses",
                                        "advert 1002: the heroine died or the shop opened"}));
    EXPECT_TRUE(log.shown().empty()) << "a player's standard error stays quiet";
}

TEST_F(DesktopHostTest, LeavingTheAppRequestsAQuit) {
    DesktopHost host({}, [this] { ++quitRequests; });
    platform::ScopedHost installed(host);
    // The call returns and the test goes on: the host passes the wish to leave to its callback and
    // does not end the process itself.
    CommonUtils::exitGame();
    EXPECT_EQ(quitRequests, 1);
}

// The pages go to the game, which shows them inside itself: the log names each as the game asked for it.
TEST_F(DesktopHostTest, PagesAreLoggedAndShownInTheRunningGame) {
    DesktopHost host({}, [] {});
    platform::ScopedHost installed(host);
    // Four calls give three lines: disableExitDialog adds none, and the other three are logged
    // though this test has not started its game yet.
    CommonUtils::disableExitDialog(1);
    CommonUtils::showApp("VDX_APP");
    CommonUtils::showPrivcyDlg(1);
    CommonUtils::showCommAgent(0);
    EXPECT_EQ(log.all(), (std::vector<std::string>{
                             "desktop host: page \"More games\" (VDX_APP) shown in the game",
                             "desktop host: page \"Privacy policy\" shown in the game",
                             "desktop host: page \"User agreement\" shown in the game",
                         }));
    EXPECT_TRUE(log.shown().empty()) << "a player's standard error stays quiet";

    // With a game running, the page shows over its screen.
    const testsupport::InProcessGame game(host);
    ASSERT_TRUE(game.started());
    CommonUtils::showPrivcyDlg(1);
    const HostPagePanel* page = HostPagePanel::shownOn(RunningScene::get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getPage(), HOST_PAGE_PRIVACY);
}

TEST_F(DesktopHostTest, QueriesAnswerTheRunnersOptions) {
    {
        // The default host has its own scope, so that it is uninstalled before the next one goes
        // in.
        DesktopHost host({}, [] {});
        platform::ScopedHost installed(host);
        EXPECT_EQ(CommonUtils::getOpenday(), 0);
        EXPECT_EQ(CommonUtils::getPkgType(), 0);
        EXPECT_EQ(CommonUtils::isShowCommAgent(), 1);
    }
    DesktopHostOptions options;
    options.openDay = 20300101;
    options.packageType = 2;
    options.showAgreement = 0;
    DesktopHost host(options, [] {});
    platform::ScopedHost installed(host);
    EXPECT_EQ(CommonUtils::getOpenday(), 20300101);
    EXPECT_EQ(CommonUtils::getPkgType(), 2);
    EXPECT_EQ(CommonUtils::isShowCommAgent(), 0);
    EXPECT_EQ(log.all(), std::vector<std::string>{});
}

TEST_F(DesktopHostTest, UnknownMethodsAreMissing) {
    DesktopHost host({}, [this] { ++quitRequests; });
    // Each method is given by class, name and JNI signature. The host reports an unknown one by
    // its return value: false from the calls, an empty optional from the query. An unknown
    // "finish" must not count as leaving the app.
    EXPECT_FALSE(host.call({"com/brelcove/tavoline/QZNActivity", "finish", "()V"}));
    EXPECT_FALSE(host.callWithInt({"com/brelcove/tavoline/QZNActivity", "info", "(J)V"}, 1));
    EXPECT_FALSE(host.queryInt({"com/pp/sdk/KelsorUtil", "getOpenday", "()J"}).has_value());
    EXPECT_EQ(quitRequests, 0);
}

// A value the host could not answer is refused with a line naming the option and what it takes; the
// options keep their defaults.
TEST(DesktopHostOptionsTest, ParsesTheHostsCommandLineOptions) {
    struct Case {
        const char* name;
        const char* option;
        const char* value;
        bool recognised;
        bool refused;
        int openDay;
        int packageType;
        int showAgreement;
    };
    // 20240230 has eight digits like 20240517, but February has no 30th day, so it is refused; 0
    // is taken though it is no date. Package type 0 is what an unset option reads, yet giving it
    // on the command line is refused.
    const Case cases[] = {
        {"open day", "--open-day", "20240517", true, false, 20240517, 0, 1},
        {"open day from the start", "--open-day", "0", true, false, 0, 0, 1},
        {"package type", "--package-type", "2", true, false, 0, 2, 1},
        {"agreement hidden", "--show-agreement", "0", true, false, 0, 0, 0},
        {"negative open day", "--open-day", "-1", true, true, 0, 0, 1},
        {"open day not a date", "--open-day", "20240230", true, true, 0, 0, 1},
        {"open day not a number", "--open-day", "abc", true, true, 0, 0, 1},
        {"package type 0", "--package-type", "0", true, true, 0, 0, 1},
        {"package type 3", "--package-type", "3", true, true, 0, 0, 1},
        {"package type -1", "--package-type", "-1", true, true, 0, 0, 1},
        {"package type not a number", "--package-type", "two", true, true, 0, 0, 1},
        {"agreement 2", "--show-agreement", "2", true, true, 0, 0, 1},
        {"trailing junk", "--open-day", "2024x", true, true, 0, 0, 1},
        {"empty", "--show-agreement", "", true, true, 0, 0, 1},
        {"someone else's option", "--frames", "1", false, false, 0, 0, 1},
        {"a name with its value still attached", "--open-day=1", "1", false, false, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each row, so that neither a parsed value nor an error text carries over
        // into the next.
        DesktopHostOptions options;
        std::string error;
        EXPECT_EQ(platform::isHostOption(c.option), c.recognised);
        // The return value tells only whether the option is the host's: a bad value still returns
        // true and shows in the error text alone.
        EXPECT_EQ(platform::parseHostOption(c.option, c.value, options, error), c.recognised);
        EXPECT_EQ(!error.empty(), c.refused) << error;
        if (c.refused) {
            EXPECT_NE(error.find(c.option), std::string::npos) << error;
            EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
        }
        EXPECT_EQ(options.openDay, c.openDay);
        EXPECT_EQ(options.packageType, c.packageType);
        EXPECT_EQ(options.showAgreement, c.showAgreement);
    }
}

} // namespace
