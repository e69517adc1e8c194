/*
 * Checks the game's build identity against the project version macro and the revision git reports
 * while the test runs, so a binary built at another commit fails.
 */
#include "app/GameVersion.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace {

// HEAD's revision as git names it, or empty outside a checkout.
std::string checkoutRevision() {
    const char* source = std::getenv("TAVOLINE_SOURCE_DIR");
    if (source == nullptr) {
        return {};
    }
    const std::string command = std::string("git -C '") + source + "' rev-parse --short=12 HEAD 2>/dev/null";
    FILE* git = ::popen(command.c_str(), "r");
    if (git == nullptr) {
        return {};
    }
    char line[64] = {};
    // When git fails it prints nothing to stdout, fgets returns null and the revision stays empty.
    const bool read = std::fgets(line, sizeof line, git) != nullptr;
    ::pclose(git);
    std::string revision = read ? line : "";
    return revision.substr(0, revision.find('\n'));
}

TEST(GameVersionTest, TheIdentityIsTheProjectsVersionAndTheCheckoutsRevision) {
    EXPECT_STREQ(gameVersion(), TAVOLINE_PROJECT_VERSION);
    const std::string identity = buildIdentity();
    // The suffix is optional, and ".modified" can only follow a revision: "1.2.3" and
    // "1.2.3+0123456789ab.modified" match, "1.2.3.modified" does not.
    EXPECT_TRUE(std::regex_match(identity, std::regex(R"(\d+\.\d+\.\d+(\+[0-9a-f]{12}(\.modified)?)?)")))
        << identity;
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(identity.rfind(gameVersion(), 0), 0u) << identity;
    const std::string revision = checkoutRevision();
    if (!revision.empty()) {
        EXPECT_NE(identity.find("+" + revision), std::string::npos) << identity << " names no " << revision;
    }
}

} // namespace
