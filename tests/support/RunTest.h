#pragma once
// The fixture of run-world tests: the run's assets written once per test suite, and a RunScenario started
// by start() on a fresh settings folder (so a case can store saved data first, and each start begins
// from a player's first launch).

#include "tests/support/RunAssets.h"
#include "tests/support/RunScenario.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <memory>

namespace testsupport {

class RunTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        assetsFolder() = std::make_unique<TemporaryFolder>();
        writeRunAssets(assetsFolder()->path());
    }
    static void TearDownTestSuite() { assetsFolder().reset(); }

    void TearDown() override { _scenario.reset(); }

    // A fresh session, built for a screen of `framePixels`; a case may start several in turn.
    RunScenario& start(void (*beforeSession)() = nullptr, eng::Size framePixels = {960, 540}) {
        _scenario.reset(); // the old scenario's teardown must not undo the new one's set-up
        _settings = std::make_unique<TemporaryFolder>();
        RunScenarioOptions options;
        options.assetsFolder = assetsFolder()->path();
        options.settingsFolder = _settings->path();
        options.beforeSession = beforeSession;
        options.framePixels = framePixels;
        _scenario = std::make_unique<RunScenario>(options);
        return *_scenario;
    }

    RunScenario& scenario() { return *_scenario; }

    // The folder the suite's assets are written into; fixtures that need more assets add theirs to it.
    static std::unique_ptr<TemporaryFolder>& assetsFolder() {
        static std::unique_ptr<TemporaryFolder> folder;
        return folder;
    }

private:
    std::unique_ptr<TemporaryFolder> _settings;
    std::unique_ptr<RunScenario> _scenario; // declared last: it ends before its settings folder goes
};

} // namespace testsupport
