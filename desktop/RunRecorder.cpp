#include "desktop/RunRecorder.h"

#include "app/EmbeddingOptions.h"
#include "app/FrameTrace.h"
#include "engine/core/Log.h"

#include <iostream>
#include <string_view>

namespace desktop {

namespace {

constexpr std::string_view STANDARD_OUTPUT = "-";

bool openOutput(std::ofstream& out, const std::string& file, const char* what) {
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
    if (out != nullptr && !out->flush()) {
        eng::logError("runner: the %s %s could not be written whole", what, file.c_str());
        return false;
    }
    return true;
}

std::ostream* openedOrNull(std::ofstream& out) { return out.is_open() ? &out : nullptr; }

} // namespace

bool RunRecorder::open(const RunnerOptions& options) {
    if (!options.inputFile.empty()) {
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

bool RunRecorder::recordFrame(std::uint64_t frame, bool last) {
    if (_trace != nullptr) {
        *_trace << describeFrame(frame) << '\n';
        if (_trace == &std::cout) {
            // Whoever reads standard output (a terminal, the browser's console) sees each frame as it ends.
            std::cout.flush();
        }
    }
    if (_events.is_open()) {
        const std::string line = _eventTrace.describe(frame, last);
        if (!line.empty()) {
            _events << line << '\n';
        }
    }
    bool saved = true;
    for (const ScreenshotRequest& screenshot : _screenshots) {
        if (screenshot.frame == frame && !saveEmbeddingScreenshot(screenshot.file)) {
            saved = false;
        }
    }
    return saved;
}

bool RunRecorder::finish() {
    const bool trace = flushOutput(_trace, _traceFile, "trace");
    const bool events = flushOutput(openedOrNull(_events), _eventsFile, "event log");
    const bool input = flushOutput(openedOrNull(_inputRecord), _inputRecordFile, "input record");
    return trace && events && input;
}

} // namespace desktop
