/*
 * Forwards a run's begin and end to the installed recorder, a borrowed pointer that has to be
 * replaced or cleared before that recorder is destroyed.
 */
#include "data/RunRecording.h"

namespace {
RunRecording* installed = nullptr;
} // namespace

void RunRecording::install(RunRecording* recording) { installed = recording; }

void RunRecording::runBegins(const eng::Node& world) {
    if (installed != nullptr) {
        installed->begins(world);
    }
}

std::optional<std::string> RunRecording::runEnds(int score) {
    return installed != nullptr ? installed->ends(score) : std::nullopt;
}
