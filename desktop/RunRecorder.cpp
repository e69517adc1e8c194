/*
 * Feeds scripted events into a run and collects what the run was asked to record. open comes
 * first; then for each frame the due events are handed out and recordFrame writes what belongs to
 * that frame; finish writes what is known only at the end and tests the streams. An output not
 * asked for stays a closed stream or a null pointer, and the later steps skip it. _lastFrame
 * carries the point the run reached from recordFrame to finish.
 */
#include "desktop/RunRecorder.h"

#include "app/EmbeddingOptions.h"
#include "engine/core/Log.h"
#include "testing/FrameTrace.h"

#include <algorithm>
#include <iostream>
#include <string_view>

namespace desktop {

namespace {

constexpr std::string_view STANDARD_OUTPUT = "-";

bool openOutput(std::ofstream& out, const std::string& file, const char* what) {
    // An empty name means the output was not asked for: that counts as success and leaves `out`
    // closed, which later steps test with is_open.
    if (file.empty()) {
        return true;
    }
    out.open(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        eng::logError("runner: cannot write the %s %s", what, file.c_str());
        return false;
    }
    return true;
}

bool flushOutput(std::ostream* out, const std::string& file, const char* what) {
    // A stream keeps its error state, so this one test at the end also catches a write that failed
    // many frames earlier.
    if (out != nullptr && !out->flush()) {
        eng::logError("runner: the %s %s could not be written whole", what, file.c_str());
        return false;
    }
    return true;
}

std::ostream* openedOrNull(std::ofstream& out) { return out.is_open() ? &out : nullptr; }

} // namespace

bool RunRecorder::open(const RunnerOptions& options) {
    _timingsFile = options.timingsFile;
    // Needs _timingsFile set first: notePhase drops the moment while that name is empty.
    notePhase("runner");
    if (!options.inputFile.empty()) {
        // Loaded before any output is opened, so a script that fails to load leaves existing
        // output files untruncated.
        std::optional<std::vector<ScriptedEvent>> loaded = loadInputScript(options.inputFile);
        if (!loaded) {
            return false;
        }
        _script = std::move(*loaded);
    }
    _traceFile = options.traceFile;
    _eventsFile = options.eventsFile;
    _inputRecordFile = options.recordInputFile;
    if (_traceFile == STANDARD_OUTPUT) {
        _trace = &std::cout;
    } else if (!openOutput(_traceToFile, _traceFile, "trace")) {
        return false;
    } else {
        _trace = openedOrNull(_traceToFile);
    }
    if (!openOutput(_events, _eventsFile, "event log") ||
        !openOutput(_inputRecord, _inputRecordFile, "input record")) {
        return false;
    }
    if (_events.is_open()) {
        _events << _eventTrace.header() << '\n';
    }
    _screenshots = options.screenshots;
    return true;
}

std::span<const ScriptedEvent> RunRecorder::eventsBefore(std::uint64_t frame) {
    const std::size_t first = _nextEvent;
    // Stops at the first event of a later frame, so the script must be in frame order. With events
    // at frames 1, 1 and 3, asking for frame 1 gives two, frame 2 an empty span and frame 3 the
    // last one. The span points into _script, which must not change while it is in use.
    while (_nextEvent < _script.size() && _script[_nextEvent].frame <= frame) {
        ++_nextEvent;
    }
    return std::span<const ScriptedEvent>(_script).subspan(first, _nextEvent - first);
}

void RunRecorder::recordDelivered(const ScriptedEvent& event) {
    if (_inputRecord.is_open()) {
        _inputRecord << describeScriptedEvent(event) << '\n';
    }
}

bool RunRecorder::needsDrawing(std::uint64_t frame) const {
    return std::any_of(_screenshots.begin(), _screenshots.end(),
                       [frame](const ScreenshotRequest& screenshot) { return screenshot.frame == frame; });
}

void RunRecorder::notePhase(const char* phase) {
    if (!_timingsFile.empty()) {
        _moments.push_back({phase, std::chrono::steady_clock::now()});
    }
}

bool RunRecorder::recordFrame(std::uint64_t frame, bool drawn) {
    if (drawn && !_timingsFile.empty()) {
        _moments.push_back({"drawn " + std::to_string(frame), std::chrono::steady_clock::now()});
    }
    if (_trace != nullptr) {
        *_trace << describeFrame(frame) << '\n';
        if (_trace == &std::cout) {
            // Whoever reads standard output (a terminal, the browser's console) sees each frame as it ends.
            std::cout.flush();
        }
    }
    _lastFrame = frame;
    if (_events.is_open()) {
        const std::string line = _eventTrace.describe(frame);
        if (!line.empty()) {
            _events << line << '\n';
        }
    }
    bool saved = true;
    // Goes on after a failed save, so the frame's other screenshots are still tried.
    for (const ScreenshotRequest& screenshot : _screenshots) {
        if (screenshot.frame == frame && !saveEmbeddingScreenshot(screenshot.file)) {
            saved = false;
        }
    }
    return saved;
}

bool RunRecorder::finish() {
    // Frames count from 1, so zero means none was recorded and there is no last frame to describe.
    if (_events.is_open() && _lastFrame > 0) {
        const std::string line = _eventTrace.describeLast(_lastFrame);
        if (!line.empty()) {
            _events << line << '\n';
        }
    }
    bool everyScreenshot = true;
    for (const ScreenshotRequest& screenshot : _screenshots) {
        if (screenshot.frame > _lastFrame) {
            eng::logError("runner: --screenshot %s --at %llu was not taken: the run ended at frame %llu",
                          screenshot.file.c_str(), static_cast<unsigned long long>(screenshot.frame),
                          static_cast<unsigned long long>(_lastFrame));
            everyScreenshot = false;
        }
    }
    // Each flush gets its own variable so that one failure does not keep the others from being
    // flushed and logged; inside the && chain below, the first false would skip the rest. The
    // timings are written only when all of these succeeded.
    const bool trace = flushOutput(_trace, _traceFile, "trace");
    const bool events = flushOutput(openedOrNull(_events), _eventsFile, "event log");
    const bool input = flushOutput(openedOrNull(_inputRecord), _inputRecordFile, "input record");
    return everyScreenshot && trace && events && input && writeTimings();
}

bool RunRecorder::writeTimings() const {
    if (_timingsFile.empty()) {
        return true;
    }
    std::ofstream timings(_timingsFile, std::ios::binary | std::ios::trunc);
    for (const Moment& moment : _moments) {
        const auto nanoseconds =
            std::chrono::duration_cast<std::chrono::nanoseconds>(moment.when.time_since_epoch()).count();
        timings << moment.what << ' ' << nanoseconds << '\n';
    }
    // A failed open leaves the stream in error too, so this test covers opening, writing and
    // flushing.
    if (!timings.flush()) {
        eng::logError("runner: cannot write the timings %s", _timingsFile.c_str());
        return false;
    }
    return true;
}

} // namespace desktop
