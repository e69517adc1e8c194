// The bot's runs on one core, as scripts/balance plays them on every core: seeds 1 to 10 at skill good,
// each to its result or for at most 15 minutes of play, headless and without drawing, through the runner
// itself (desktop::runHeadless). It prints how many runs and how many frames a second one core plays;
// scripts/balance's report gives the same on all of them.

#include "desktop/HeadlessRunner.h"
#include "engine/core/Log.h"

#include <chrono>
#include <cstdio>

int main() {
    constexpr int RUNS = 10;
    constexpr std::uint64_t MOST_FRAMES = 15 * 60 * 60;
    eng::setLogLevel(eng::LogLevel::Error);

    desktop::RunnerOptions options;
    options.headless = true;
    options.start = StartScene::RUN;
    options.frames = MOST_FRAMES;
    options.autoplay.emplace();
    const auto started = std::chrono::steady_clock::now();
    for (std::uint32_t seed = 1; seed <= RUNS; ++seed) {
        options.seed = seed;
        options.autoplay->seed = seed;
        if (desktop::runHeadless(options) != 0) {
            std::fprintf(stderr, "bot_benchmark: the run on seed %u failed\n", seed);
            return 1;
        }
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    std::printf("bot runs: %d at skill good, at most %llu frames each, in %.2f s on one core\n", RUNS,
                static_cast<unsigned long long>(MOST_FRAMES), elapsed.count());
    std::printf("runs per second (one core): %.3f\n", RUNS / elapsed.count());
    return 0;
}
