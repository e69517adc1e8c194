#pragma once
// The fixture of run-world tests: the run's assets written once per test suite, and a RunScenario started
// by start() on a fresh settings folder (so a case can store saved data first, and each start begins
// from a player's first launch).

#include "tests/support/RunAssets.h"
#include "tests/support/RunScenario.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <variant>
#include <vector>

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
        return startIn(_settings->path(), beforeSession, framePixels);
    }
    // A fresh session on a settings folder the case owns.
    RunScenario& startIn(const std::string& settingsFolder, void (*beforeSession)() = nullptr,
                         eng::Size framePixels = {960, 540}) {
        _scenario.reset();
        RunScenarioOptions options;
        options.assetsFolder = assetsFolder()->path();
        options.settingsFolder = settingsFolder;
        options.beforeSession = beforeSession;
        options.framePixels = framePixels;
        options.invulnerable = _invulnerable;
        _scenario = std::make_unique<RunScenario>(options);
        return *_scenario;
    }
    // Ends the session as closing the app would: the saved data is flushed as it goes.
    void finish() { _scenario.reset(); }

    RunScenario& scenario() { return *_scenario; }

    // The advert codes the run asked the host for, in order.
    std::vector<int> adverts() {
        std::vector<int> codes;
        for (const platform::HostCall& call : _scenario->host().calls()) {
            if (call.method == "info") {
                codes.push_back(std::get<int>(call.argument));
            }
        }
        return codes;
    }

    // Sessions started from now on cannot hurt the heroine, and play on as usual: for cases about
    // something else that run long enough for the field to reach her.
    void keepHeroUnhurt() { _invulnerable = true; }

    // The folder the suite's assets are written into; fixtures that need more assets add theirs to it.
    static std::unique_ptr<TemporaryFolder>& assetsFolder() {
        static std::unique_ptr<TemporaryFolder> folder;
        return folder;
    }

private:
    bool _invulnerable = false;
    std::unique_ptr<TemporaryFolder> _settings;
    std::unique_ptr<RunScenario> _scenario; // declared last: it ends before its settings folder goes
};

} // namespace testsupport
