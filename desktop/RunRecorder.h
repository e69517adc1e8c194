#pragma once
// What a scripted, recorded run adds to the frame loop, in a window or headless: the input script's
// events due before each frame, and after it the trace line, the event log's line and the screenshots
// asked for that frame; the record of every event delivered, as an input script; and at the end the event
// log's line of the last frame.
// With --timings it also notes, on the steady clock, when the start-up's phases ended and when each
// frame was drawn, and writes them at the end as "what nanoseconds" lines: "runner" (the runner began,
// once the process was loaded), "window" (the window is open), "started" (the game's first scene is
// built), and "drawn N" for frame N. Noting costs a clock read; nothing is written during the run.

#include "desktop/InputScript.h"
#include "desktop/RunnerOptions.h"
#include "testing/EventTrace.h"

#include <chrono>
#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace desktop {

class RunRecorder {
public:
    // Loads the script and opens the files the options name (a trace of "-": standard output, a line
    // written whole as its frame ends); false, with one log line, when one fails.
    bool open(const RunnerOptions& options);

    // The events not yet handed out whose frame is at most `frame` (frames count from 1), in order.
    std::span<const ScriptedEvent> eventsBefore(std::uint64_t frame);
    // An event about to be delivered.
    void recordDelivered(const ScriptedEvent& event);
    // Whether `frame` must be drawn for its screenshots, even as a frame the window catches up on.
    bool needsDrawing(std::uint64_t frame) const;
    // After `frame` has run (and been drawn, when `drawn`): its trace line, its event line and its
    // screenshots. False when a screenshot could not be saved.
    bool recordFrame(std::uint64_t frame, bool drawn);
    // Notes that a start-up phase ended now (with --timings).
    void notePhase(const char* phase);
    // Writes the event log's line of the last frame recorded, flushes the files and writes the timings;
    // false, with one log line, when one could not be written whole, or when the run ended before a
    // screenshot's frame.
    bool finish();

private:
    bool writeTimings() const;

    std::vector<ScriptedEvent> _script;
    std::size_t _nextEvent = 0;
    std::ofstream _traceToFile;
    // The file's stream, standard output, or null without a trace.
    std::ostream* _trace = nullptr;
    std::string _traceFile;
    std::ofstream _events;
    std::string _eventsFile;
    EventTrace _eventTrace;
    std::uint64_t _lastFrame = 0;
    std::ofstream _inputRecord;
    std::string _inputRecordFile;
    std::vector<ScreenshotRequest> _screenshots;

    struct Moment {
        std::string what;
        std::chrono::steady_clock::time_point when;
    };
    std::string _timingsFile;
    std::vector<Moment> _moments;
};

} // namespace desktop
