// A host written in C: the TavolineHost handed to tavoline_set_host answers the game's host calls, member by
// member, and a member it leaves null is a method it lacks.

#include "platform/CallbackHost.h"

#include "platform/CommonUtils.h"
#include "platform/CurrentHost.h"
#include "platform/EmbeddingHost.h"
#include "tests/support/LogCapture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// What a C host heard, one line a call, and what its queries answer.
struct HostLog {
    std::vector<std::string> calls;
};

// The context comes back as a bare void pointer, so the cast holds only while the host's context
// is a HostLog, as everyMember and the tests below set it.
void record(void* context, const std::string& line) { static_cast<HostLog*>(context)->calls.push_back(line); }

// The lambdas capture nothing, which lets them convert to plain C function pointers; they reach
// the log only through the context. The log must therefore outlive the time the host is set.
TavolineHost everyMember(HostLog& log) {
    TavolineHost host{};
    host.context = &log;
    host.show_advert = [](void* context, int moment) { record(context, "advert " + std::to_string(moment)); };
    host.leave_game = [](void* context) { record(context, "leave"); };
    host.show_promotion = [](void* context, const char* page) {
        record(context, std::string("promotion ") + page);
    };
    host.disable_exit_dialog = [](void* context, int flag) {
        record(context, "disable exit dialog " + std::to_string(flag));
    };
    // The three queries record nothing, and their answers differ from what the game falls back on
    // without them (0, 0 and 1), so a fallback cannot pass for an answer.
    host.promotion_first_day = [](void*) { return 20270101; };
    host.promotion_picture = [](void*) { return 2; };
    host.shows_agreement_button = [](void*) { return 0; };
    host.show_privacy = [](void* context, int page) { record(context, "privacy " + std::to_string(page)); };
    host.show_agreement = [](void* context, int page) {
        record(context, "agreement " + std::to_string(page));
    };
    return host;
}

// One game call with both its outcomes: the line the host hears when the member is set, and the
// message logged when it is null.
struct CallCase {
    const char* name;
    std::function<void()> call;
    const char* heard;
    const char* missingMessage;
};

// Both tests walk this one table, so a call added here is checked with its member set and with it
// null.
const std::vector<CallCase>& callCases() {
    static const std::vector<CallCase> cases{
        {"showAd", [] { CommonUtils::showAd(1002); }, "advert 1002", "jni-java: info method not exist!"},
        {"exitGame", [] { CommonUtils::exitGame(); }, "leave", "jni-java: exit method not exist!"},
        {"showApp", [] { CommonUtils::showApp("VDX_APP"); }, "promotion VDX_APP",
         "jni-java: showApp method not exist!"},
        {"disableExitDialog", [] { CommonUtils::disableExitDialog(1); }, "disable exit dialog 1",
         "jni-java: disableExitDialog method not exist!"},
        {"showPrivcyDlg", [] { CommonUtils::showPrivcyDlg(1); }, "privacy 1",
         "jni-java: showPrivcyDlg method not exist!"},
        {"showCommAgent", [] { CommonUtils::showCommAgent(0); }, "agreement 0",
         "jni-java: showCommAgent method not exist!"},
    };
    return cases;
}

class CallbackHostTest : public ::testing::Test {
protected:
    // The host set is shared by the whole process and its context points into this fixture, so it
    // is removed before `heard` is destroyed; otherwise a later test could call into a dead log.
    void TearDown() override { tavoline_set_host(nullptr); }

    testsupport::LogCapture log;
    HostLog heard;
};

TEST_F(CallbackHostTest, EveryHostCallReachesItsMemberWithItsArgument) {
    const TavolineHost host = everyMember(heard);
    tavoline_set_host(&host);
    for (const CallCase& c : callCases()) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so the comparison also catches a call that reaches a second
        // member or arrives twice.
        heard.calls.clear();
        c.call();
        EXPECT_EQ(heard.calls, std::vector<std::string>{c.heard});
    }
    EXPECT_EQ(CommonUtils::getOpenday(), 20270101);
    EXPECT_EQ(CommonUtils::getPkgType(), 2);
    EXPECT_EQ(CommonUtils::isShowCommAgent(), 0);
    // With every member set, neither the calls nor the queries log a missing method.
    EXPECT_EQ(log.all(), std::vector<std::string>{});
}

TEST_F(CallbackHostTest, ANullMemberIsAMissingMethodAndItsQueryFallsBack) {
    TavolineHost host{};
    host.context = &heard;
    tavoline_set_host(&host);
    for (const CallCase& c : callCases()) {
        SCOPED_TRACE(c.name);
        log.clear();
        c.call();
        EXPECT_EQ(log.all(), std::vector<std::string>{c.missingMessage});
    }
    // Drops the last case's message, leaving just the three queries' messages, in the order they
    // are asked.
    log.clear();
    EXPECT_EQ(CommonUtils::getOpenday(), 0);
    EXPECT_EQ(CommonUtils::getPkgType(), 0);
    // This fallback is 1 where the other two are 0: a host that cannot answer gets the agreement
    // button.
    EXPECT_EQ(CommonUtils::isShowCommAgent(), 1);
    EXPECT_EQ(log.all(), (std::vector<std::string>{"jni-java: getShowTime method not exist!",
                                                   "jni-java: getPkgType method not exist!",
                                                   "jni-java: IsShowCommAgent method not exist!"}));
    EXPECT_EQ(heard.calls, std::vector<std::string>{});
}

TEST_F(CallbackHostTest, TheMembersAreCopiedAndANullHostRemovesIt) {
    TavolineHost host = everyMember(heard);
    tavoline_set_host(&host);
    // Changes only the test's own struct, after it was handed over; the call below still reaches
    // the member as it was then.
    host.leave_game = nullptr;
    CommonUtils::exitGame();
    EXPECT_EQ(heard.calls, std::vector<std::string>{"leave"});

    tavoline_set_host(nullptr);
    EXPECT_EQ(platform::currentHost(), nullptr);
    CommonUtils::exitGame();
    // Still the single line from before the removal: the second exitGame went to the log instead.
    EXPECT_EQ(heard.calls, std::vector<std::string>{"leave"});
    EXPECT_EQ(log.all(), std::vector<std::string>{"jni-java: exit method not exist!"});
}

} // namespace
