#pragma once
// What a scripted, recorded run adds to the frame loop, in a window or headless: the input script's
// events due before each frame, and after it the trace line, the event log's line and the screenshots
// asked for that frame; and the record of every event delivered, as an input script.

#include "app/EventTrace.h"
#include "desktop/InputScript.h"
#include "desktop/RunnerOptions.h"

#include <cstdint>
#include <fstream>
#include <span>
#include <vector>

namespace desktop {

class RunRecorder {
public:
    // Loads the script and opens the files the options name (a trace of "-": standard output, a line
    // written whole as its frame ends); false, with one log line, when one fails.
    bool open(const RunnerOptions& options);

    // The events not yet handed out whose frame is at most `frame` (frames count from 1), in order.
    std::span<const ScriptedEvent> eventsBefore(std::uint64_t frame);
    // An event about to be delivered before `frame` runs.
    void recordDelivered(const ScriptedEvent& event);
    // After `frame` has run and been drawn: its trace line, its event line (always on the `last` frame)
    // and its screenshots. False when a screenshot could not be saved.
    bool recordFrame(std::uint64_t frame, bool last);
    // Flushes the files; false, with one log line, when one could not be written whole.
    bool finish();

private:
    std::vector<ScriptedEvent> _script;
    std::size_t _nextEvent = 0;
    std::ofstream _traceToFile;
    // The file's stream, standard output, or null without a trace.
    std::ostream* _trace = nullptr;
    std::string _traceFile;
    std::ofstream _events;
    std::string _eventsFile;
    EventTrace _eventTrace;
    std::ofstream _inputRecord;
    std::string _inputRecordFile;
    std::vector<ScreenshotRequest> _screenshots;
};

} // namespace desktop
