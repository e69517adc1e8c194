#pragma once
// Counts the times the settings file is replaced while it lives, through the atomic writer's test seam.

#include "engine/services/SettingsStore.h"
#include "testing/AtomicFileFaults.h"

#include <string>

namespace testsupport {

class SettingsWrites {
public:
    SettingsWrites() {
        count() = 0;
        eng::setAtomicFileStepHook(&onStep);
    }
    ~SettingsWrites() { eng::setAtomicFileStepHook(nullptr); }
    SettingsWrites(const SettingsWrites&) = delete;
    SettingsWrites& operator=(const SettingsWrites&) = delete;

    int writes() const { return count(); }

private:
    static int& count() {
        static int writes = 0;
        return writes;
    }
    static bool onStep(eng::AtomicFileStep step, const std::string& path) {
        if (step == eng::AtomicFileStep::RENAME && path.ends_with(eng::SettingsStore::FILE_NAME)) {
            ++count();
        }
        return true;
    }
};

} // namespace testsupport
