#pragma once
// The fixture of run-world tests: the run's assets written once per test suite, a fresh settings folder per
// case, and a RunScenario started by start() (so a case can store saved data first).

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

    RunScenario& start(void (*beforeSession)() = nullptr) {
        RunScenarioOptions options;
        options.assetsFolder = assetsFolder()->path();
        options.settingsFolder = _settings.path();
        options.beforeSession = beforeSession;
        _scenario.reset(); // the old scenario's teardown must not undo the new one's set-up
        _scenario = std::make_unique<RunScenario>(options);
        return *_scenario;
    }

    RunScenario& scenario() { return *_scenario; }

  private:
    static std::unique_ptr<TemporaryFolder>& assetsFolder() {
        static std::unique_ptr<TemporaryFolder> folder;
        return folder;
    }

    TemporaryFolder _settings;
    std::unique_ptr<RunScenario> _scenario;
};

} // namespace testsupport
