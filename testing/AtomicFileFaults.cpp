#include "testing/AtomicFileFaults.h"

namespace eng {

namespace {
AtomicFileStepHook stepHook = nullptr;
}

void setAtomicFileStepHook(AtomicFileStepHook hook) { stepHook = hook; }

// Takes the place of the engine's weak answer in everything that links the testing library and sets a hook.
bool atomicFileStepMayRun(AtomicFileStep step, const std::string& path) {
    return stepHook == nullptr || stepHook(step, path);
}

} // namespace eng
