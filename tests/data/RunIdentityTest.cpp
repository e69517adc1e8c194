// The run identity follows the assets' run digest: assets baked otherwise are another build's, and assets
// without a digest say so once.

#include "data/RunIdentity.h"

#include "engine/core/FileUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace {

// Points the global assets root at three temporary folders in turn and compares the identity each
// one gives.
TEST(RunIdentityTest, FollowsTheAssetsRunDigestAndNamesAssetsWithoutOne) {
    testsupport::TemporaryFolder baked;
    testsupport::TemporaryFolder bakedOtherwise;
    testsupport::TemporaryFolder bare;
    baked.write(RunIdentity::ASSETS_DIGEST_FILE, "0123456789abcdef\n");
    bakedOtherwise.write(RunIdentity::ASSETS_DIGEST_FILE, "fedcba9876543210\n");
    const std::string previousRoot = eng::FileUtils::getAssetsRoot();

    eng::FileUtils::setAssetsRoot(baked.path());
    const std::string identity = RunIdentity::current();
    // The file holds 16 digits and a newline, so its raw text would be 17 long and fail here.
    EXPECT_EQ(identity.size(), 16u);
    EXPECT_EQ(RunIdentity::current(), identity);
    eng::FileUtils::setAssetsRoot(bakedOtherwise.path());
    // Fails if the first identity were remembered regardless of the root.
    EXPECT_NE(RunIdentity::current(), identity);

    // Capturing starts only now, so the count below covers the bare folder alone.
    testsupport::LogCapture log;
    eng::FileUtils::setAssetsRoot(bare.path());
    EXPECT_NE(RunIdentity::current(), identity);
    // A repeated call on the same bare root: a second log line would make the count 2.
    RunIdentity::current();
    ASSERT_EQ(log.problems().size(), 1u);
    EXPECT_NE(log.problems()[0].find("have no run-digest.txt"), std::string::npos) << log.problems()[0];
    eng::FileUtils::setAssetsRoot(previousRoot);
}

} // namespace
