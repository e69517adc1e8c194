// The runner started as a player starts it, timed from outside: from exec to the end of each start-up
// phase and to the first drawn frame (the runner's --timings), the process's peak memory, and, for runs
// of many frames, how evenly the drawn frames follow each other. With --vs, a second runner takes turns
// with the first, so both meet the same load on a shared machine.
//
//   runner_benchmark [--runs N] [--runner PATH] [--vs PATH] [--call-books-every SECONDS] -- RUNNER
//   ARGUMENTS...
//
// e.g. `-- --headless --start run --frames 1 --screenshot /tmp/shot.png --at 1` for a headless start
// that draws, or `-- --start run --frames 900` in a window (on a display, real or virtual).
//
// With --call-books-every, each run spends a call book that often (the pad's call-book key; C in the
// window), each saving the player's data as the game does, from a data folder on this machine's disk
// that holds enough of them, made afresh before each run: a frame that waits for the disk shows in the
// pacing of the drawn frames.

#include "benchmarks/Median.h"
#include "data/SpriteData.h"
#include "engine/core/Log.h"
#include "engine/services/SettingsStore.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Frame intervals longer than this miss a refresh at 60 Hz.
constexpr double LATE_INTERVAL_MS = 20;

struct Run {
    std::map<std::string, double> phaseMs; // from exec
    std::vector<double> drawnMs;           // every drawn frame, from exec
    std::map<long, double> drawnFrameMs;   // the same by frame number
    double peakMegabytes = 0;
    int status = 0;
};

struct Side {
    std::string runner;
    std::vector<Run> runs;
};

// Runs the runner once with `arguments` and its --timings into `timingsFile`.
Run runOnce(const std::string& runner, const std::vector<std::string>& arguments,
            const std::string& timingsFile) {
    std::vector<std::string> words = {runner};
    words.insert(words.end(), arguments.begin(), arguments.end());
    words.insert(words.end(), {"--timings", timingsFile});
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    Run run;
    std::filesystem::remove(timingsFile);
    const auto exec = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, runner.c_str(), &quiet, nullptr, argv.data(), environ) != 0) {
        run.status = -1;
        posix_spawn_file_actions_destroy(&quiet);
        return run;
    }
    rusage usage{};
    wait4(child, &run.status, 0, &usage);
    posix_spawn_file_actions_destroy(&quiet);
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;

    const double execNs = static_cast<double>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(exec.time_since_epoch()).count());
    std::ifstream timings(timingsFile);
    for (std::string line; std::getline(timings, line);) {
        const std::size_t space = line.rfind(' ');
        if (space == std::string::npos) {
            continue;
        }
        const std::string what = line.substr(0, space);
        const double ms = (std::stod(line.substr(space + 1)) - execNs) / 1e6;
        if (what.rfind("drawn ", 0) == 0) {
            run.drawnMs.push_back(ms);
            run.drawnFrameMs[std::atol(what.c_str() + 6)] = ms;
            if (run.drawnMs.size() == 1) {
                run.phaseMs["first drawn frame"] = ms;
            }
        } else {
            run.phaseMs[what] = ms;
        }
    }
    return run;
}

// A run that spends call books: its data folder and input script, and what it adds to the runner's words.
class CallBookRun {
public:
    CallBookRun(double periodSeconds, std::vector<std::string>& arguments) {
        char pattern[] = "/tmp/runner-benchmark-books-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        _folder = made != nullptr ? made : "/tmp";
        const auto frames = std::find(arguments.begin(), arguments.end(), "--frames");
        const long lastFrame = frames != arguments.end() && frames + 1 != arguments.end()
                                   ? std::atol((frames + 1)->c_str())
                                   : DEFAULT_FRAMES;
        if (frames == arguments.end()) {
            arguments.insert(arguments.end(), {"--frames", std::to_string(DEFAULT_FRAMES)});
        }
        const long period = std::max(1L, std::lround(periodSeconds * 60));
        std::ofstream script(_folder / "books.txt");
        for (long frame = period; frame <= lastFrame; frame += period) {
            script << frame << " key callbook\n";
            _frames.push_back(frame);
        }
        arguments.insert(arguments.end(), {"--data-dir", (_folder / "data").string(), "--input",
                                           (_folder / "books.txt").string()});
    }
    ~CallBookRun() {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    // The player's data as the game saves it, with books enough for every press.
    void prepare() const {
        std::error_code ignored;
        std::filesystem::remove_all(_folder / "data", ignored);
        eng::SettingsStore& store = eng::SettingsStore::getInstance();
        store.open((_folder / "data").string());
        SpriteData* data = SpriteData::sharedSpriteData();
        data->setIsFirstTime(false);
        data->setCallBookNumber(CALL_BOOKS);
        data->flush();
        SpriteData::purge();
        store.purge();
    }

    // The frames a call book is spent (and saved) in.
    const std::vector<long>& frames() const { return _frames; }

private:
    static constexpr long DEFAULT_FRAMES = 3600;
    static constexpr int CALL_BOOKS = 10000;
    std::filesystem::path _folder;
    std::vector<long> _frames;
};

// The interval that ends with each of `frames` drawn, and the next: a save made in a frame delays its
// drawing, or the next one's.
std::vector<double> intervalsAt(const Run& run, const std::vector<long>& frames) {
    std::vector<double> intervals;
    for (const long frame : frames) {
        double longest = 0;
        for (const long end : {frame, frame + 1}) {
            const auto drawn = run.drawnFrameMs.find(end);
            if (drawn != run.drawnFrameMs.end() && drawn != run.drawnFrameMs.begin()) {
                longest = std::max(longest, drawn->second - std::prev(drawn)->second);
            }
        }
        intervals.push_back(longest);
    }
    return intervals;
}

void report(const Side& side, const std::vector<long>& callBookFrames) {
    std::printf("%s: %zu runs\n", side.runner.c_str(), side.runs.size());
    int failed = 0;
    for (const Run& run : side.runs) {
        failed += run.status != 0 ? 1 : 0;
    }
    if (failed > 0) {
        std::printf("  %d runs did not exit cleanly\n", failed);
    }
    // Phases in the order they happen.
    for (const char* phase : {"runner", "window", "started", "first drawn frame"}) {
        std::vector<double> values;
        for (const Run& run : side.runs) {
            if (auto found = run.phaseMs.find(phase); found != run.phaseMs.end()) {
                values.push_back(found->second);
            }
        }
        if (!values.empty()) {
            std::printf("  %-18s %8.1f ms from exec (median; %.1f to %.1f)\n", phase, median(values),
                        *std::min_element(values.begin(), values.end()),
                        *std::max_element(values.begin(), values.end()));
        }
    }
    std::vector<double> peaks;
    for (const Run& run : side.runs) {
        peaks.push_back(run.peakMegabytes);
    }
    std::printf("  %-18s %8.1f MB (median; %.1f to %.1f)\n", "peak memory", median(peaks),
                *std::min_element(peaks.begin(), peaks.end()), *std::max_element(peaks.begin(), peaks.end()));
    for (const Run& run : side.runs) {
        if (run.drawnMs.size() < 100) {
            continue;
        }
        std::vector<double> intervals;
        for (std::size_t i = 1; i < run.drawnMs.size(); ++i) {
            intervals.push_back(run.drawnMs[i] - run.drawnMs[i - 1]);
        }
        const auto late = std::count_if(intervals.begin(), intervals.end(),
                                        [](double interval) { return interval > LATE_INTERVAL_MS; });
        std::printf(
            "  %zu drawn frames: intervals median %.2f ms, %ld of %zu over %.0f ms, longest %.1f ms\n",
            run.drawnMs.size(), median(intervals), static_cast<long>(late), intervals.size(),
            LATE_INTERVAL_MS, *std::max_element(intervals.begin(), intervals.end()));
        if (!callBookFrames.empty()) {
            const std::vector<double> saving = intervalsAt(run, callBookFrames);
            std::printf("    at the %zu call books: intervals median %.2f ms, longest %.1f ms\n",
                        saving.size(), median(saving), *std::max_element(saving.begin(), saving.end()));
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    int runs = 7;
    double callBookPeriod = 0;
    std::vector<Side> sides(1);
    sides[0].runner = TAVOLINE_RUNNER_PATH;
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--") {
            arguments.assign(argv + i + 1, argv + argc);
            break;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "runner_benchmark: %s needs a value\n", word.c_str());
            return 2;
        }
        const std::string value = argv[++i];
        if (word == "--runs") {
            runs = std::max(1, std::atoi(value.c_str()));
        } else if (word == "--runner") {
            sides[0].runner = value;
        } else if (word == "--vs") {
            sides.push_back({value, {}});
        } else if (word == "--call-books-every") {
            callBookPeriod = std::atof(value.c_str());
        } else {
            std::fprintf(stderr, "runner_benchmark: unknown option %s\n", word.c_str());
            return 2;
        }
    }
    const std::string timingsFile =
        (std::filesystem::temp_directory_path() / ("runner-benchmark-" + std::to_string(getpid()) + ".txt"))
            .string();
    std::optional<CallBookRun> callBooks;
    if (callBookPeriod > 0) {
        eng::setLogLevel(eng::LogLevel::Error);
        callBooks.emplace(callBookPeriod, arguments);
    }
    const auto runOnceAfresh = [&](const std::string& runner) {
        if (callBooks) {
            callBooks->prepare();
        }
        return runOnce(runner, arguments, timingsFile);
    };
    // One warm-up run each fills the file cache.
    for (Side& side : sides) {
        runOnceAfresh(side.runner);
    }
    for (int i = 0; i < runs; ++i) {
        for (Side& side : sides) {
            side.runs.push_back(runOnceAfresh(side.runner));
        }
    }
    std::filesystem::remove(timingsFile);
    for (const Side& side : sides) {
        report(side, callBooks ? callBooks->frames() : std::vector<long>());
    }
    return 0;
}
