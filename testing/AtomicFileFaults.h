#pragma once
// Failed and interrupted file writes on demand, for the tests of saving: a hook called before each step of
// every atomic replacement (engine/services/AtomicFile.h). Linking this library puts its answer in place of
// the engine's, which lets every step run.

#include "engine/services/AtomicFile.h"

#include <string>

namespace eng {

// Returning false makes that step fail as if the system had refused it (EIO); a hook may also end the
// process there, to show what a kill at that exact point leaves on disk. Null removes the hook.
using AtomicFileStepHook = bool (*)(AtomicFileStep step, const std::string& path);
void setAtomicFileStepHook(AtomicFileStepHook hook);

} // namespace eng
