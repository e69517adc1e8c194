#include "testing/AtomicFileFaults.h"

#include <atomic>

namespace eng {

namespace {
// Set by a test's thread, called on the settings store's writer thread.
std::atomic<AtomicFileStepHook> stepHook = nullptr;
} // namespace

void setAtomicFileStepHook(AtomicFileStepHook hook) { stepHook = hook; }

// Takes the place of the engine's weak answer in everything that links the testing library and sets a hook.
bool atomicFileStepMayRun(AtomicFileStep step, const std::string& path) {
    const AtomicFileStepHook hook = stepHook;
    return hook == nullptr || hook(step, path);
}

} // namespace eng
