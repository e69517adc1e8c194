#pragma once
// What a scripted, recorded run adds to the frame loop, in a window or headless: the input script's
// events due before each frame, and after it the trace line and the screenshots asked for that frame.

#include "desktop/InputScript.h"
#include "desktop/RunnerOptions.h"

#include <cstdint>
#include <fstream>
#include <span>
#include <vector>

namespace desktop {

class RunRecorder {
public:
    // Loads the script and opens the trace the options name ("-": standard output, a line written whole as
    // its frame ends); false, with one log line, when either fails.
    bool open(const RunnerOptions& options);

    // The events not yet handed out whose frame is at most `frame` (frames count from 1), in order.
    std::span<const ScriptedEvent> eventsBefore(std::uint64_t frame);
    // After `frame` has run and been drawn: its trace line and its screenshots. False when a screenshot
    // could not be saved.
    bool recordFrame(std::uint64_t frame);
    // Flushes the trace; false, with one log line, when it could not be written whole.
    bool finish();

private:
    std::vector<ScriptedEvent> _script;
    std::size_t _nextEvent = 0;
    std::ofstream _traceToFile;
    // The file's stream, standard output, or null without a trace.
    std::ostream* _trace = nullptr;
    std::string _traceFile;
    std::vector<ScreenshotRequest> _screenshots;
};

} // namespace desktop
