#include "desktop/RunRecorder.h"

#include "app/EmbeddingOptions.h"
#include "app/FrameTrace.h"
#include "engine/core/Log.h"

namespace desktop {

bool RunRecorder::open(const RunnerOptions& options) {
    if (!options.inputFile.empty()) {
        std::optional<std::vector<ScriptedEvent>> loaded = loadInputScript(options.inputFile);
        if (!loaded) {
            return false;
        }
        _script = std::move(*loaded);
    }
    _traceFile = options.traceFile;
    if (!_traceFile.empty()) {
        _trace.open(_traceFile, std::ios::binary | std::ios::trunc);
        if (!_trace) {
            eng::logError("runner: cannot write the trace %s", _traceFile.c_str());
            return false;
        }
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

bool RunRecorder::recordFrame(std::uint64_t frame) {
    if (_trace.is_open()) {
        _trace << describeFrame(frame) << '\n';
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
    if (_trace.is_open() && !_trace.flush()) {
        eng::logError("runner: the trace %s could not be written whole", _traceFile.c_str());
        return false;
    }
    return true;
}

} // namespace desktop
