#include "desktop/HeadlessRunner.h"

#include "app/EmbeddingOptions.h"
#include "bot/BotPlayer.h"
#include "desktop/BotInput.h"
#include "desktop/DesktopHost.h"
#include "desktop/LiveObjectWatch.h"
#include "desktop/ReplayRun.h"
#include "desktop/RunConditions.h"
#include "desktop/RunRecorder.h"
#include "engine/core/Log.h"
#include "platform/Embedding.h"
#include "testing/FieldView.h"

#include <optional>

namespace desktop {

namespace {

// The surface of a headless run unless --size says otherwise: the design size, one pixel per design unit.
constexpr SurfaceSize DEFAULT_SURFACE{960, 540};

// Ends the game however the run leaves.
struct GameSession {
    ~GameSession() { tavoline_shutdown(); }
};

} // namespace

int runHeadless(const RunnerOptions& options) {
    RunRecorder recorder;
    if (!recorder.open(options)) {
        return 1;
    }

    RunConditions conditions(options);
    std::optional<Replay> replay;
    if (!options.replayFile.empty()) {
        replay = loadReplay(options.replayFile, conditions.assetsFolder());
        if (!replay) {
            return 1;
        }
    }
    bool quitAsked = false;
    platform::DesktopHost host(options.host, [&quitAsked] { quitAsked = true; });

    // Frames are drawn only for the screenshots asked for.
    const bool drawing = !options.screenshots.empty();
    EmbeddingOptions embedding;
    embedding.renderer = drawing ? RendererChoice::OFFSCREEN : RendererChoice::NONE;
    embedding.audio = AudioChoice::NONE;
    embedding.host = &host;
    embedding.start = options.start;
    embedding.invulnerable = options.invulnerable;
    embedding.replay = replay;
    embedding.replayBare = true;
    // A headless run is the same on every machine: what a frame saves is on disk before the next.
    embedding.savesSettleEachFrame = true;
    GameSession session;
    const SurfaceSize surface = options.size.value_or(replay ? replaySurface(*replay) : DEFAULT_SURFACE);
    if (startEmbedding(embedding, conditions.assetsFolder().c_str(), conditions.dataFolder().c_str(),
                       surface.width, surface.height) == 0) {
        eng::logError("headless: the game did not start");
        return 1;
    }
    recorder.notePhase("started");

    std::optional<bot::BotPlayer> bot;
    if (options.autoplay) {
        bot.emplace(*options.autoplay);
    }
    LiveObjectWatch liveObjects;
    int status = 0;
    // A replay runs its own run's frames unless --frames says otherwise.
    const std::uint64_t frames = lastFrame(options).value_or(replay ? replay->frames : 0);
    for (std::uint64_t frame = 1; frame <= frames && !quitAsked; ++frame) {
        const auto deliver = [&recorder](const ScriptedEvent& event) {
            recorder.recordDelivered(event);
            deliverScriptedEvent(event);
        };
        for (const ScriptedEvent& event : recorder.eventsBefore(frame)) {
            deliver(event);
        }
        if (bot) {
            for (const bot::BotAnswer& answer : bot->answersBefore(frame)) {
                deliver(scriptedEventOf(answer));
            }
        }
        tavoline_frame();
        if (!recorder.recordFrame(frame, drawing)) {
            status = 1;
        }
        if (bot) {
            const FieldView view = readFieldView();
            bot->see(frame, view);
            if (!liveObjects.check(frame, view.scene)) {
                status = 1;
            }
            if (bot->isDone()) {
                break;
            }
        }
    }
    if (!recorder.finish()) {
        status = 1;
    }
    // A replay is also a test: its run must end as it ended when it was played.
    std::string why;
    if (replay && frames >= replay->frames && !embeddedReplayEndedAsRecorded(why)) {
        eng::logError("replay %s: %s", options.replayFile.c_str(), why.c_str());
        status = 1;
    }
    return status;
}

} // namespace desktop
