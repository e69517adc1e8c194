// A runner installed under a prefix (bin/tavoline) reads the assets in share/tavoline beside its bin/,
// wherever the prefix is; a runner with none there reads what its build baked.
#include "tests/desktop/RunnerProcess.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// The built runner copied into `prefix`/bin (a link would not do: the runner finds its folder through
// the file it was started from, links resolved).
std::string installRunner(const fs::path& prefix) {
    fs::create_directories(prefix / "bin");
    const fs::path runner = prefix / "bin" / "tavoline";
    fs::copy_file(TAVOLINE_RUNNER_PATH, runner);
    return runner.string();
}

int runInstalled(const std::string& runner, const std::string& log) {
    const std::string command = testsupport::shellQuoted(runner) + " --headless --frames 2 > " +
                                testsupport::shellQuoted(log) + " 2>&1";
    return std::system(command.c_str());
}

TEST(InstalledAssetsTest, AnInstalledRunnerReadsTheAssetsOfItsPrefix) {
    testsupport::TemporaryFolder prefix;
    const std::string runner = installRunner(prefix.path());
    // An empty assets folder: every picture the cover asks for is missing from it, and the log says where.
    const fs::path installedAssets = fs::path(prefix.path()) / "share" / "tavoline";
    fs::create_directories(installedAssets);

    ASSERT_EQ(runInstalled(runner, prefix.file("run.log")), 0) << prefix.read("run.log");
    EXPECT_NE(prefix.read("run.log").find("(" + installedAssets.string() + "/"), std::string::npos)
        << prefix.read("run.log");
}

TEST(InstalledAssetsTest, WithoutAssetsBesideItTheRunnerReadsItsBuildsOwn) {
    testsupport::TemporaryFolder prefix;
    const std::string runner = installRunner(prefix.path());

    ASSERT_EQ(runInstalled(runner, prefix.file("run.log")), 0) << prefix.read("run.log");
    EXPECT_EQ(prefix.read("run.log").find("cannot read"), std::string::npos) << prefix.read("run.log");
}

} // namespace
