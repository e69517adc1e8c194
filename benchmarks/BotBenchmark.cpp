// The bot's runs on one core, as scripts/balance plays them on every core: seeds 1 to 10 at skill good,
// each to its result or for at most 15 minutes of play, headless and without drawing. It prints how many
// runs a second one core plays through the runner itself (desktop::runHeadless; scripts/balance's report
// gives the same on all of them), then what the bot itself costs a frame of those runs, played again
// frame by frame: the time its answer to a view takes (BotPlayer::see and answersBefore) and the heap
// allocations it makes, apart from the game's frame and the reading of the view.

#include "app/EmbeddingOptions.h"
#include "benchmarks/AllocationCounter.h"
#include "bot/BotPlayer.h"
#include "desktop/BotInput.h"
#include "desktop/DesktopHost.h"
#include "desktop/HeadlessRunner.h"
#include "desktop/RunConditions.h"
#include "engine/core/Log.h"
#include "platform/Embedding.h"
#include "testing/FieldView.h"

#include <chrono>
#include <cstdio>

namespace {

constexpr int RUNS = 10;
constexpr std::uint64_t MOST_FRAMES = 15 * 60 * 60;

desktop::RunnerOptions runOptions(std::uint32_t seed) {
    desktop::RunnerOptions options;
    options.headless = true;
    options.start = StartScene::RUN;
    options.frames = MOST_FRAMES;
    options.seed = seed;
    options.autoplay.emplace();
    options.autoplay->seed = seed;
    return options;
}

struct BotCost {
    std::uint64_t frames = 0;
    double seconds = 0;
    std::uint64_t allocations = 0;
};

// One run as runHeadless plays it, with the bot's calls timed and counted.
void playTimed(std::uint32_t seed, BotCost& cost) {
    const desktop::RunnerOptions options = runOptions(seed);
    desktop::RunConditions conditions(options);
    bool quitAsked = false;
    platform::DesktopHost host(options.host, [&quitAsked] { quitAsked = true; });
    EmbeddingOptions embedding;
    embedding.renderer = RendererChoice::NONE;
    embedding.audio = AudioChoice::NONE;
    embedding.host = &host;
    embedding.start = options.start;
    embedding.savesSettleEachFrame = true;
    if (startEmbedding(embedding, conditions.assetsFolder().c_str(), conditions.dataFolder().c_str(), 960,
                       540) == 0) {
        std::fprintf(stderr, "bot_benchmark: the game did not start\n");
        return;
    }
    bot::BotPlayer player(*options.autoplay);
    for (std::uint64_t frame = 1; frame <= MOST_FRAMES && !quitAsked && !player.isDone(); ++frame) {
        const auto asking = std::chrono::steady_clock::now();
        const std::uint64_t allocationsBefore = heapAllocationCount();
        const std::span<const bot::BotAnswer> due = player.answersBefore(frame);
        cost.allocations += heapAllocationCount() - allocationsBefore;
        cost.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - asking).count();
        for (const bot::BotAnswer& answer : due) {
            desktop::deliverScriptedEvent(desktop::scriptedEventOf(answer));
        }
        tavoline_frame();
        const FieldView view = readFieldView();
        const auto seeing = std::chrono::steady_clock::now();
        const std::uint64_t allocationsBeforeSeeing = heapAllocationCount();
        player.see(frame, view);
        cost.allocations += heapAllocationCount() - allocationsBeforeSeeing;
        cost.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - seeing).count();
        ++cost.frames;
    }
    tavoline_shutdown();
}

} // namespace

int main() {
    eng::setLogLevel(eng::LogLevel::Error);
    const auto started = std::chrono::steady_clock::now();
    for (std::uint32_t seed = 1; seed <= RUNS; ++seed) {
        if (desktop::runHeadless(runOptions(seed)) != 0) {
            std::fprintf(stderr, "bot_benchmark: the run on seed %u failed\n", seed);
            return 1;
        }
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    std::printf("bot runs: %d at skill good, at most %llu frames each, in %.2f s on one core\n", RUNS,
                static_cast<unsigned long long>(MOST_FRAMES), elapsed.count());
    std::printf("runs per second (one core): %.3f\n", RUNS / elapsed.count());

    BotCost cost;
    for (std::uint32_t seed = 1; seed <= RUNS; ++seed) {
        playTimed(seed, cost);
    }
    const double frames = static_cast<double>(cost.frames);
    std::printf("the bot's answer to a view (%llu frames): %.2f us and %.3f heap allocations a frame\n",
                static_cast<unsigned long long>(cost.frames), cost.seconds / frames * 1e6,
                static_cast<double>(cost.allocations) / frames);
    return 0;
}
