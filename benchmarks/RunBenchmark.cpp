// Ten minutes of a run (36,000 frames at 1/60 s), headless and without drawing: how many frames a second
// the run world sustains on one core, and how many heap allocations a frame costs in the steady state
// (AllocationCounter.cpp counts them). The heroine cannot be hurt, so the ten minutes are played with the
// collision step judging every contact as in play.
//
// The ten minutes are played, not watched: jumps on a steady rhythm, each a tap in the middle of the
// screen, and every other one followed by a double jump from the pad's jump key, so she kills what she
// lands on and rides her super forms; and a call book from time to time, which clears the field and
// beats the bosses on show. The counts at the end say what the run went through.
//
// The steady state is a second run of the process, started as the player restarts: the first run loads
// what a process loads once (each picture and sound at its first showing) and is the warm-up; its own
// figure is printed too. The second run is measured whole, from its first frame to its last. The runs are
// recorded as the embedding records every run (app/InputRouter.h): the inputs go through the input router,
// which codes each into the replay's kept buffer; a second pair of runs, not recorded, shows what the
// recording costs a frame.
//
// Each call book saves the player's data, as the game saves it: the frame hands the file's text to the
// settings store's writer thread, which writes it to disk (a temporary file on this machine's disk, two
// fsyncs, a rename). The two are reported apart: the simulation is the CPU time of the thread that runs
// the frames, handing over the saves included; the saving is the CPU time of every other thread (the
// writer: mostly the kernel's open, write, fsync and rename), with the wall time the last write was waited
// for at the end. The process's wall time is printed too.
//
// The runs are the shared scenario's (desktop/SharedScenario.h): its seed, its day and the assets this
// build baked, unless a folder is given (`run_benchmark <assets folder>`). The first line says which
// assets.

#include "app/HostEntryRoutes.h"
#include "app/PadKeys.h"
#include "benchmarks/AllocationCounter.h"
#include "data/SpriteData.h"
#include "engine/core/Log.h"
#include "engine/input/InputDispatcher.h"
#include "engine/services/SettingsStore.h"
#include "tests/support/RunScenario.h"
#include "tests/support/TemporaryFolder.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>

namespace {

constexpr int RUN_FRAMES = 36000;

// The rhythm of the player's keys, in frames.
constexpr int JUMP_PERIOD = 50;
constexpr int DOUBLE_JUMP_AFTER = 16;
constexpr int CALL_BOOK_PERIOD = 900;
// Enough books for every press of both runs.
constexpr int CALL_BOOKS = 2 * (RUN_FRAMES / CALL_BOOK_PERIOD + 1);

void storeCallBooks() { SpriteData::sharedSpriteData()->setCallBookNumber(CALL_BOOKS); }

// What one run went through, and what it cost.
struct Tally {
    int jumps = 0;
    int callBooks = 0;
    int kills = 0;
    int superForms = 0;
    int bossShows = 0;
    bool wasSuper = false;
    bool wasBossShow = false;
    std::uint64_t allocations = 0;
    // The frames' thread, and the process's other threads.
    double simulationSeconds = 0;
    double savingSeconds = 0;
    double wallSeconds = 0;
    // After the last frame, until the last save was on disk.
    double lastSaveWaitSeconds = 0;
    // The times the file was written: saves that come faster than the disk are written once.
    std::uint64_t writes = 0;
};

double cpuSeconds(clockid_t clock) {
    timespec now{};
    ::clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void tap(testsupport::RunScenario& run) {
    const eng::Size window = eng::Director::getInstance()->getFrameSize();
    const eng::Vec2 middle(window.width / 2, window.height / 2);
    if (InputRouter* router = run.router()) {
        router->touch(eng::TouchPhase::Began, 0, middle);
        router->touch(eng::TouchPhase::Ended, 0, middle);
        return;
    }
    eng::InputDispatcher::getInstance()->queueTouchBegan(0, middle);
    eng::InputDispatcher::getInstance()->queueTouchEnded(0, middle);
}

// Presses the keys of frame `frame` of the run and then steps it.
void playFrame(testsupport::RunScenario& run, int frame, Tally& tally) {
    const int inRhythm = frame % (2 * JUMP_PERIOD);
    if (inRhythm == 0 || inRhythm == JUMP_PERIOD) {
        tap(run);
        ++tally.jumps;
    } else if (inRhythm == DOUBLE_JUMP_AFTER) {
        routePadKey(PAD_KEY_JUMP);
        ++tally.jumps;
    }
    if (frame % CALL_BOOK_PERIOD == CALL_BOOK_PERIOD - 1) {
        routePadKey(PAD_KEY_CALL_BOOK);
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

Tally playRun(testsupport::RunScenario& run) {
    Tally tally;
    const std::uint64_t allocationsBefore = heapAllocationCount();
    eng::SettingsStore& store = eng::SettingsStore::getInstance();
    const std::uint64_t writesBefore = store.writesMade();
    const double threadStarted = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const double processStarted = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    const auto started = std::chrono::steady_clock::now();
    for (int frame = 0; frame < RUN_FRAMES; ++frame) {
        playFrame(run, frame, tally);
    }
    const auto played = std::chrono::steady_clock::now();
    tally.simulationSeconds = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - threadStarted;
    store.waitForWrites();
    const auto saved = std::chrono::steady_clock::now();
    tally.writes = store.writesMade() - writesBefore;
    tally.savingSeconds = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processStarted - tally.simulationSeconds;
    tally.wallSeconds = std::chrono::duration<double>(saved - started).count();
    tally.lastSaveWaitSeconds = std::chrono::duration<double>(saved - played).count();
    tally.allocations = heapAllocationCount() - allocationsBefore;
    return tally;
}

double perFrame(std::uint64_t count) { return static_cast<double>(count) / RUN_FRAMES; }

// A scenario's two runs: the warm-up, then the measured one.
struct Runs {
    Tally first;
    Tally second;
    std::size_t recordedBytes = 0;
    std::uint64_t recordedInputs = 0;
    int stage = 0;
    unsigned score = 0;
};

std::optional<Runs> playTwoRuns(testsupport::RunScenarioOptions options) {
    testsupport::RunScenario run(options);
    if (!run.session()) {
        std::fprintf(stderr, "run_benchmark: the game session could not be built from %s\n",
                     options.assetsFolder.c_str());
        return std::nullopt;
    }
    Runs runs;
    runs.first = playRun(run);
    run.restart();
    if (!run.session()) {
        std::fprintf(stderr, "run_benchmark: the second session could not be built\n");
        return std::nullopt;
    }
    runs.second = playRun(run);
    if (const InputRouter* router = run.router()) {
        runs.recordedBytes = router->recorder().recordedBytes();
        runs.recordedInputs = router->recorder().recordedInputs();
    }
    runs.stage = static_cast<int>(run.world()->getGameStage());
    runs.score = run.world()->getScore();
    return runs;
}

} // namespace

int main(int argc, char** argv) {
    // On the disk, as a player's data folder is (not in memory): saving there costs what it costs a player.
    testsupport::TemporaryFolder settings;
    eng::SettingsStore::getInstance().writeInBackground(true);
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
    // A process's first scenario plays slower than the next ones (what it loads once, caches it fills):
    // a pair played first, and not counted, puts the recorded pair and the one not recorded on an even
    // footing.
    options.recordRun = false;
    const std::optional<Runs> warmUp = playTwoRuns(options);
    options.recordRun = true;
    const std::optional<Runs> recorded = playTwoRuns(options);
    options.recordRun = false;
    const std::optional<Runs> unrecorded = playTwoRuns(options);
    if (!warmUp || !recorded || !unrecorded) {
        return 1;
    }
    const Tally& first = recorded->first;
    const Tally& second = recorded->second;
    std::printf("first run (the warm-up): %.3f heap allocations per frame (%llu in all)\n",
                perFrame(first.allocations), static_cast<unsigned long long>(first.allocations));
    const double cpu = second.simulationSeconds + second.savingSeconds;
    std::printf("second run: %d frames in %.3f s of CPU time (%.3f s the simulation, %.1f %%; %.3f s the "
                "saving, %.1f %%), %.3f s of wall time\n",
                RUN_FRAMES, cpu, second.simulationSeconds, 100 * second.simulationSeconds / cpu,
                second.savingSeconds, 100 * second.savingSeconds / cpu, second.wallSeconds);
    std::printf("frames per second of the simulation's CPU time: %.0f\n",
                RUN_FRAMES / second.simulationSeconds);
    std::printf("frames per second of the whole process's CPU time: %.0f\n", RUN_FRAMES / cpu);
    // The run plays far faster than the clock, so most saves come while the disk is still busy.
    std::printf("saving: %d saves (a call book each), written %llu times, %.3f ms of the other threads' CPU "
                "time a write; the last on disk %.2f ms after the last frame\n",
                second.callBooks, static_cast<unsigned long long>(second.writes),
                second.writes > 0 ? 1000 * second.savingSeconds / static_cast<double>(second.writes) : 0.0,
                1000 * second.lastSaveWaitSeconds);
    std::printf("heap allocations per frame (steady state): %.3f (%llu in all)\n",
                perFrame(second.allocations), static_cast<unsigned long long>(second.allocations));
    std::printf("recorded: %llu inputs in %zu bytes; the same run not recorded: %.0f frames per second of "
                "the simulation's CPU time, %.3f s of wall time\n",
                static_cast<unsigned long long>(recorded->recordedInputs), recorded->recordedBytes,
                RUN_FRAMES / unrecorded->second.simulationSeconds, unrecorded->second.wallSeconds);
    std::printf("played: %d jump presses, %d call books; %d kills, %d super forms, %d boss shows; the run "
                "ended in stage %d with a score of %u\n",
                second.jumps, second.callBooks, second.kills, second.superForms, second.bossShows,
                recorded->stage, recorded->score);
    return 0;
}
