#include "desktop/HeadlessRunner.h"

#include "app/EmbeddingOptions.h"
#include "app/FrameTrace.h"
#include "desktop/DesktopHost.h"
#include "desktop/InputScript.h"
#include "desktop/RunConditions.h"
#include "engine/core/Log.h"
#include "platform/Embedding.h"

#include <cstdio>
#include <fstream>

namespace desktop {

namespace {

// The surface of a headless run: the design size, one pixel per design unit.
constexpr int SURFACE_WIDTH = 960;
constexpr int SURFACE_HEIGHT = 540;

// Ends the game however the run leaves.
struct GameSession {
    ~GameSession() { tavoline_shutdown(); }
};

} // namespace

int runHeadless(const RunnerOptions& options) {
    std::vector<ScriptedEvent> script;
    if (!options.inputFile.empty()) {
        std::optional<std::vector<ScriptedEvent>> loaded = loadInputScript(options.inputFile);
        if (!loaded) {
            return 1;
        }
        script = std::move(*loaded);
    }
    std::ofstream trace;
    if (!options.traceFile.empty()) {
        trace.open(options.traceFile, std::ios::binary | std::ios::trunc);
        if (!trace) {
            eng::logError("headless: cannot write the trace %s", options.traceFile.c_str());
            return 1;
        }
    }

    RunConditions conditions(options);
    bool quitAsked = false;
    platform::DesktopHostOptions hostOptions = options.host;
    hostOptions.headless = true;
    platform::DesktopHost host(hostOptions, [&quitAsked] { quitAsked = true; });

    EmbeddingOptions embedding;
    embedding.renderer = options.screenshots.empty() ? RendererChoice::NONE : RendererChoice::OFFSCREEN;
    embedding.audio = AudioChoice::NONE;
    embedding.host = &host;
    embedding.start = options.start;
    configureEmbedding(embedding);
    GameSession session;
    if (tavoline_start(conditions.assetsFolder().c_str(), conditions.dataFolder().c_str(), SURFACE_WIDTH,
                       SURFACE_HEIGHT) == 0) {
        eng::logError("headless: the game did not start");
        return 1;
    }

    int status = 0;
    auto nextEvent = script.begin();
    for (std::uint64_t frame = 1; frame <= options.frames && !quitAsked; ++frame) {
        for (; nextEvent != script.end() && nextEvent->frame == frame; ++nextEvent) {
            deliverScriptedEvent(*nextEvent, SURFACE_HEIGHT);
        }
        tavoline_frame();
        if (trace.is_open()) {
            trace << describeFrame(frame) << '\n';
        }
        for (const ScreenshotRequest& screenshot : options.screenshots) {
            if (screenshot.frame == frame && !saveEmbeddingScreenshot(screenshot.file)) {
                status = 1;
            }
        }
    }
    if (trace.is_open() && !trace.flush()) {
        eng::logError("headless: the trace %s could not be written whole", options.traceFile.c_str());
        status = 1;
    }
    return status;
}

} // namespace desktop
