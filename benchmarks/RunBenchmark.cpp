// Ten minutes of a run (36,000 frames at 1/60 s), headless and without drawing: how many frames a second
// the run world sustains on one core, and how many heap allocations a frame costs once the run has
// started (AllocationCounter.cpp counts them). The heroine cannot be hurt, so the ten minutes are played
// with the collision step judging every contact as in play. Frames a second are counted in the process's
// CPU time: each call book saves the player's data, and the wait for the disk is not the run's work (the
// wall-clock time is printed too).
//
// The ten minutes are played, not watched: the pad's jump key on a steady rhythm (a jump, and every other
// one a double jump), so she kills what she lands on and rides her super forms, and a call book from time
// to time, which clears the field and beats the bosses on show. The counts at the end say what the run
// went through.
//
// The run is the shared scenario's (desktop/SharedScenario.h): its seed, its day and the assets this build
// baked, unless a folder is given (`run_benchmark <assets folder>`). The first line says which assets.

#include "app/PadKeys.h"
#include "benchmarks/AllocationCounter.h"
#include "engine/core/Log.h"
#include "platform/HostEntryPoints.h"
#include "tests/support/RunScenario.h"
#include "tests/support/TemporaryFolder.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

constexpr int TOTAL_FRAMES = 36000;
// The start of the run and the scenery change (frames 6025 to 6265 on the baked assets) build and load
// what they show; after them the run is in its steady state.
constexpr int WARM_UP_FRAMES = 7200;

// The rhythm of the player's keys, in frames.
constexpr int JUMP_PERIOD = 50;
constexpr int DOUBLE_JUMP_AFTER = 16;
constexpr int CALL_BOOK_PERIOD = 900;
// Enough books for every press of the ten minutes.
constexpr int CALL_BOOKS = TOTAL_FRAMES / CALL_BOOK_PERIOD + 1;

void storeCallBooks() { SpriteData::sharedSpriteData()->setCallBookNumber(CALL_BOOKS); }

// What happened in the run, for the last lines: the keys pressed and what the run reached.
struct Tally {
    int jumps = 0;
    int callBooks = 0;
    int kills = 0;
    int superForms = 0;
    int bossShows = 0;
    bool wasSuper = false;
    bool wasBossShow = false;
};

// Presses the keys of frame `frame` and then steps it.
void playFrame(testsupport::RunScenario& run, int frame, Tally& tally) {
    const int inRhythm = frame % (2 * JUMP_PERIOD);
    if (inRhythm == 0 || inRhythm == JUMP_PERIOD || inRhythm == DOUBLE_JUMP_AFTER) {
        platform::routePadKey(PAD_KEY_JUMP);
        ++tally.jumps;
    }
    if (frame % CALL_BOOK_PERIOD == CALL_BOOK_PERIOD - 1) {
        platform::routePadKey(PAD_KEY_CALL_BOOK);
        ++tally.callBooks;
    }
    run.step();

    MainLayer* world = run.world();
    tally.kills += static_cast<int>(world->getCombatRecord().kills().size());
    const bool isSuper = world->getHero()->getHeroState() == HERO_CRAZY;
    tally.superForms += isSuper && !tally.wasSuper;
    tally.wasSuper = isSuper;
    const bool isBossShow = world->getIsBossShow();
    tally.bossShows += isBossShow && !tally.wasBossShow;
    tally.wasBossShow = isBossShow;
}

} // namespace

int main(int argc, char** argv) {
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
    options.recordSounds = false;
    options.beforeSession = storeCallBooks;
    testsupport::RunScenario run(options);
    if (!run.session()) {
        std::fprintf(stderr, "run_benchmark: the game session could not be built from %s\n", assets.c_str());
        return 1;
    }

    Tally tally;
    int frame = 0;
    for (; frame < WARM_UP_FRAMES; ++frame) {
        playFrame(run, frame, tally);
    }
    const std::uint64_t allocationsBefore = heapAllocationCount();
    const std::clock_t cpuStarted = std::clock();
    const auto started = std::chrono::steady_clock::now();
    for (; frame < TOTAL_FRAMES; ++frame) {
        playFrame(run, frame, tally);
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    const double cpuSeconds = static_cast<double>(std::clock() - cpuStarted) / CLOCKS_PER_SEC;
    const std::uint64_t steadyAllocations = heapAllocationCount() - allocationsBefore;

    const int measured = TOTAL_FRAMES - WARM_UP_FRAMES;
    std::printf(
        "run: %d frames (%d measured after %d of warm-up) in %.3f s of CPU time, %.3f s of wall time\n",
        TOTAL_FRAMES, measured, WARM_UP_FRAMES, cpuSeconds, elapsed.count());
    std::printf("frames per second: %.0f\n", measured / cpuSeconds);
    std::printf("heap allocations per frame (steady state): %.3f (%llu in all)\n",
                static_cast<double>(steadyAllocations) / measured,
                static_cast<unsigned long long>(steadyAllocations));
    MainLayer* world = run.world();
    std::printf("played: %d jump presses, %d call books; %d kills, %d super forms, %d boss shows; the run "
                "ended in stage %d with a score of %u\n",
                tally.jumps, tally.callBooks, tally.kills, tally.superForms, tally.bossShows,
                static_cast<int>(world->getGameStage()), world->getScore());
    return 0;
}
