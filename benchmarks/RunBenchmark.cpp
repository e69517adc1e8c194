// Ten minutes of a run (36,000 frames at 1/60 s), headless and without drawing: how many frames a second
// the run world sustains on one core, and how many heap allocations a frame costs once the run has
// started (AllocationCounter.cpp counts them). The heroine cannot be hurt, so the ten minutes are played
// with the collision step judging every contact as in play.
//
// The run is the shared scenario's (desktop/SharedScenario.h): its seed, its day and the assets this build
// baked, unless a folder is given (`run_benchmark <assets folder>`). The first line says which assets.

#include "benchmarks/AllocationCounter.h"
#include "engine/core/Log.h"
#include "tests/support/RunScenario.h"
#include "tests/support/TemporaryFolder.h"

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    constexpr int TOTAL_FRAMES = 36000;
    // The start of the run and the scenery change (frames 6025 to 6265 on the baked assets) build and load
    // what they show; after them the run is in its steady state.
    constexpr int WARM_UP_FRAMES = 7200;

    testsupport::TemporaryFolder settings;
    testsupport::RunScenarioOptions options;
    if (argc > 1) {
        options.assetsFolder = argv[1];
    }
    options.settingsFolder = settings.path();
    const std::string& assets = options.assetsFolder;
    std::printf("assets: %s%s\n", assets.c_str(), argc > 1 ? "" : " (baked by this build)");
    eng::setLogLevel(eng::LogLevel::Error);

    options.invulnerable = true;
    testsupport::RunScenario run(options);
    if (!run.session()) {
        std::fprintf(stderr, "run_benchmark: the game session could not be built from %s\n", assets.c_str());
        return 1;
    }

    run.step(WARM_UP_FRAMES);
    const std::uint64_t allocationsBefore = heapAllocationCount();
    const auto started = std::chrono::steady_clock::now();
    run.step(TOTAL_FRAMES - WARM_UP_FRAMES);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    const std::uint64_t steadyAllocations = heapAllocationCount() - allocationsBefore;

    const int measured = TOTAL_FRAMES - WARM_UP_FRAMES;
    std::printf("run: %d frames (%d measured after %d of warm-up) in %.3f s\n", TOTAL_FRAMES, measured,
                WARM_UP_FRAMES, elapsed.count());
    std::printf("frames per second: %.0f\n", measured / elapsed.count());
    std::printf("heap allocations per frame (steady state): %.3f (%llu in all)\n",
                static_cast<double>(steadyAllocations) / measured,
                static_cast<unsigned long long>(steadyAllocations));
    // A run that really ran ten minutes scored a point every 6 frames.
    std::printf("score shown at the end: %s\n",
                run.session()->getControlLayer()->getScore()->getString().c_str());
    return 0;
}
