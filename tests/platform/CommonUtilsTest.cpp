/*
 * Checks the CommonUtils calls against a recording host: the class, method name and argument that
 * reach it, the answers that come back, and the log line when the method is missing. Two tables
 * hold the expectations, one for calls that return nothing and one for queries that return an int,
 * and most tests loop over them. The same tables serve a host that has the methods, a host that
 * lacks them and no host at all. A test that wants the host in place installs it with a
 * ScopedHost; the fixture only owns it and the log capture.
 */
#include "platform/CommonUtils.h"

#include "platform/CurrentHost.h"
#include "platform/HostMethods.h"
#include "platform/RecordingHost.h"
#include "tests/support/LogCapture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using platform::HostArgument;
using platform::HostCall;
using platform::RecordingHost;
using platform::StaticMethod;

constexpr const char* ACTIVITY = "com/brelcove/tavoline/QZNActivity";
constexpr const char* PROMOTION = "com/pp/sdk/KelsorUtil";

// The host's side of the contract, written out here rather than taken from the game's table so that a
// wrong name or signature there cannot go unnoticed.
struct CallCase {
    const char* name;
    StaticMethod method;
    std::function<void()> call;
    // Compared with the recorded argument as a variant, so the type counts as well as the value:
    // std::monostate stands for a call without an argument.
    HostArgument expectedArgument;
    const char* missingMessage;
};

const std::vector<CallCase>& callCases() {
    static const std::vector<CallCase> cases{
        {"showAd",
         {ACTIVITY, "info", "(I)V"},
         [] { CommonUtils::showAd(1001); },
         1001,
         "jni-java: info method not exist!"},
        {"exitGame",
         {ACTIVITY, "backButtonClicked", "()V"},
         [] { CommonUtils::exitGame(); },
         std::monostate{},
         "jni-java: exit method not exist!"},
        {"showApp",
         {PROMOTION, "showApp", "(Ljava/lang/String;)V"},
         [] { CommonUtils::showApp("VDX_APP"); },
         std::string("VDX_APP"),
         "jni-java: showApp method not exist!"},
        {"disableExitDialog",
         {PROMOTION, "disableExitDialog", "(I)V"},
         [] { CommonUtils::disableExitDialog(1); },
         1,
         "jni-java: disableExitDialog method not exist!"},
        {"showPrivcyDlg",
         {PROMOTION, "showPrivcyDlg", "(I)V"},
         [] { CommonUtils::showPrivcyDlg(1); },
         1,
         "jni-java: showPrivcyDlg method not exist!"},
        {"showCommAgent",
         {PROMOTION, "showCommAgent", "(I)V"},
         [] { CommonUtils::showCommAgent(0); },
         0,
         "jni-java: showCommAgent method not exist!"},
    };
    return cases;
}

// A call that returns the host's int. In each row hostAnswer differs from fallback (0 against 1
// for IsShowCommAgent), so a query that ignored the host could not pass both the present and the
// missing test.
struct QueryCase {
    const char* name;
    StaticMethod method;
    std::function<int()> query;
    int hostAnswer;
    int fallback;
    const char* missingMessage;
};

const std::vector<QueryCase>& queryCases() {
    static const std::vector<QueryCase> cases{
        {"getOpenday",
         {PROMOTION, "getOpenday", "()I"},
         [] { return CommonUtils::getOpenday(); },
         20240517,
         0,
         "jni-java: getShowTime method not exist!"},
        {"getPkgType",
         {PROMOTION, "getPkgType", "()I"},
         [] { return CommonUtils::getPkgType(); },
         2,
         0,
         "jni-java: getPkgType method not exist!"},
        {"IsShowCommAgent",
         {PROMOTION, "IsShowCommAgent", "()I"},
         [] { return CommonUtils::isShowCommAgent(); },
         0,
         1,
         "jni-java: IsShowCommAgent method not exist!"},
    };
    return cases;
}

class CommonUtilsTest : public ::testing::Test {
protected:
    testsupport::LogCapture log;
    // Owned here but not installed, so that a test can also run with no current host.
    RecordingHost host;
};

TEST_F(CommonUtilsTest, PresentMethodsAreCalledWithTheirArgument) {
    // A local of the test body, so it is gone before the fixture's host is destroyed and no dead
    // host stays current.
    platform::ScopedHost installed(host);
    for (const CallCase& c : callCases()) {
        SCOPED_TRACE(c.name);
        // Methods provided for earlier rows stay on the host. Only the record of calls is emptied,
        // so the comparison below sees this row's single call and nothing from the rows before.
        host.provide(c.method);
        host.clearCalls();
        c.call();
        EXPECT_EQ(host.calls(),
                  (std::vector<HostCall>{{c.method.className, c.method.name, c.expectedArgument}}));
    }
    EXPECT_EQ(log.all(), std::vector<std::string>{});
}

TEST_F(CommonUtilsTest, PresentQueriesAnswerWhatTheHostSays) {
    platform::ScopedHost installed(host);
    for (const QueryCase& c : queryCases()) {
        SCOPED_TRACE(c.name);
        // The second argument is what the host will return, for example 20240517 for getOpenday,
        // which the query must hand back unchanged.
        host.provide(c.method, c.hostAnswer);
        host.clearCalls();
        EXPECT_EQ(c.query(), c.hostAnswer);
        EXPECT_EQ(host.calls(),
                  (std::vector<HostCall>{{c.method.className, c.method.name, std::monostate{}}}));
    }
    EXPECT_EQ(log.all(), std::vector<std::string>{});
}

// Every call is checked against a host that lacks it, and against no host at all.
void expectEveryMethodMissing(const RecordingHost& host, testsupport::LogCapture& log) {
    for (const CallCase& c : callCases()) {
        SCOPED_TRACE(c.name);
        // Emptied for each row, so the exact comparison also fails if a call logs twice or logs
        // another method's message.
        log.clear();
        c.call();
        EXPECT_EQ(log.all(), std::vector<std::string>{c.missingMessage});
    }
    for (const QueryCase& c : queryCases()) {
        SCOPED_TRACE(c.name);
        log.clear();
        EXPECT_EQ(c.query(), c.fallback);
        EXPECT_EQ(log.all(), std::vector<std::string>{c.missingMessage});
    }
    // Checked once after both loops: a missing method must end in the log and never as a recorded
    // call.
    EXPECT_EQ(host.calls(), std::vector<HostCall>{});
}

TEST_F(CommonUtilsTest, MissingMethodsLogTheirMessageAndQueriesFallBack) {
    platform::ScopedHost installed(host);
    expectEveryMethodMissing(host, log);
}

TEST_F(CommonUtilsTest, WithoutAHostEveryMethodIsMissing) {
    // The precondition of this test: a host left installed by something else would make it a
    // repeat of the one above. The fixture's host is still passed in, to show that it hears
    // nothing while not installed.
    ASSERT_EQ(platform::currentHost(), nullptr);
    expectEveryMethodMissing(host, log);
}

TEST_F(CommonUtilsTest, AMethodWithAnotherSignatureIsMissing) {
    platform::ScopedHost installed(host);
    // Class and name match what showAd looks for, but the parameter is a string where it wants
    // (I)V, so the lookup must fail on the signature alone.
    host.provide({ACTIVITY, "info", "(Ljava/lang/String;)V"});
    // Here only the return type differs, long (J) instead of int (I). The query must give its
    // fallback 0, not the 20240517 on offer.
    host.provide({PROMOTION, "getOpenday", "()J"}, 20240517);
    CommonUtils::showAd(1);
    EXPECT_EQ(CommonUtils::getOpenday(), 0);
    EXPECT_EQ(host.calls(), std::vector<HostCall>{});
    EXPECT_EQ(log.all(), (std::vector<std::string>{"jni-java: info method not exist!",
                                                   "jni-java: getShowTime method not exist!"}));
}

TEST_F(CommonUtilsTest, CallsReachTheHostInOrder) {
    platform::ScopedHost installed(host);
    // With all methods present nothing is skipped, so the record holds the three calls in the
    // order they were made, across both host classes.
    host.provideEveryGameMethod();
    CommonUtils::disableExitDialog(1);
    CommonUtils::showApp("VDX_APP");
    CommonUtils::showAd(1002);
    EXPECT_EQ(host.calls(), (std::vector<HostCall>{{PROMOTION, "disableExitDialog", 1},
                                                   {PROMOTION, "showApp", std::string("VDX_APP")},
                                                   {ACTIVITY, "info", 1002}}));
}

TEST_F(CommonUtilsTest, EveryGameMethodCanBeProvided) {
    platform::ScopedHost installed(host);
    host.provideEveryGameMethod();
    for (const CallCase& c : callCases()) {
        c.call();
    }
    for (const QueryCase& c : queryCases()) {
        c.query();
    }
    // One recorded call per table row: 6 calls and 3 queries need 9 entries in ALL. A method added
    // to the game's table without a row here makes the sizes differ.
    EXPECT_EQ(host.calls().size(), platform::methods::ALL.size());
    EXPECT_EQ(log.all(), std::vector<std::string>{});
}

TEST(ScopedHostTest, PutsThePreviousHostBack) {
    RecordingHost outer;
    RecordingHost inner;
    platform::ScopedHost outerScope(outer);
    {
        platform::ScopedHost innerScope(inner);
        EXPECT_EQ(platform::currentHost(), &inner);
    }
    // The inner scope has closed by now, and it must restore the outer host rather than clear the
    // current one.
    EXPECT_EQ(platform::currentHost(), &outer);
}

} // namespace
