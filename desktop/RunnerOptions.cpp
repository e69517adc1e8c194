#include "desktop/RunnerOptions.h"

#include "desktop/ParseNumber.h"
#include "desktop/SharedScenario.h"

#include <string_view>

namespace desktop {

namespace {

// "YYYY-MM-DD" into the date fields of `out`.
bool parseDate(std::string_view text, std::tm& out) {
    int year = 0;
    int month = 0;
    int day = 0;
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !parseNumber(text.substr(0, 4), year) ||
        !parseNumber(text.substr(5, 2), month) || !parseNumber(text.substr(8, 2), day) || month < 1 ||
        month > 12 || day < 1 || day > 31) {
        return false;
    }
    out.tm_year = year - 1900;
    out.tm_mon = month - 1;
    out.tm_mday = day;
    return true;
}

// "HH:MM:SS" into the time fields of `out`.
bool parseTime(std::string_view text, std::tm& out) {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    if (text.size() != 8 || text[2] != ':' || text[5] != ':' || !parseNumber(text.substr(0, 2), hours) ||
        !parseNumber(text.substr(3, 2), minutes) || !parseNumber(text.substr(6, 2), seconds) || hours > 23 ||
        minutes > 59 || seconds > 59) {
        return false;
    }
    out.tm_hour = hours;
    out.tm_min = minutes;
    out.tm_sec = seconds;
    return true;
}

// "WIDTHxHEIGHT", each from 1 to 8192 pixels.
bool parseSize(std::string_view text, SurfaceSize& size) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos || !parseNumber(text.substr(0, cross), size.width) ||
        !parseNumber(text.substr(cross + 1), size.height)) {
        return false;
    }
    constexpr int LARGEST = 8192;
    return size.width > 0 && size.height > 0 && size.width <= LARGEST && size.height <= LARGEST;
}

bool parseStart(std::string_view text, StartScene& start) {
    if (text == "run") {
        start = StartScene::RUN;
        return true;
    }
    if (text == "cover") {
        start = StartScene::COVER;
        return true;
    }
    return false;
}

// The bot's goals, which the bot's options fill in whatever their order; --autoplay must come too.
BotGoals& bot(RunnerOptions& options) {
    if (!options.autoplay) {
        options.autoplay.emplace();
    }
    return *options.autoplay;
}

// Reads the options that take a value; false when the value is malformed.
bool applyValue(std::string_view name, std::string_view value, RunnerOptions& options) {
    if (name == "--frames") {
        options.frames.emplace();
        return parseNumber(value, *options.frames);
    }
    if (name == "--seed") {
        options.seed.emplace();
        return parseNumber(value, *options.seed);
    }
    if (name == "--date") {
        options.date = std::tm{};
        return parseDate(value, *options.date);
    }
    if (name == "--time") {
        options.time = std::tm{};
        return parseTime(value, *options.time);
    }
    if (name == "--data-dir") {
        options.dataDir = value;
        return !value.empty();
    }
    if (name == "--assets") {
        options.assetsDir = value;
        return !value.empty();
    }
    if (name == "--start") {
        return parseStart(value, options.start);
    }
    if (name == "--size") {
        options.size.emplace();
        return parseSize(value, *options.size);
    }
    if (name == "--input") {
        options.inputFile = value;
        return !value.empty();
    }
    if (name == "--trace") {
        options.traceFile = value;
        return !value.empty();
    }
    if (name == "--timings") {
        options.timingsFile = value;
        return !value.empty();
    }
    if (name == "--events") {
        options.eventsFile = value;
        return !value.empty();
    }
    if (name == "--record-input") {
        options.recordInputFile = value;
        return !value.empty();
    }
    if (name == "--replay") {
        options.replayFile = value;
        return !value.empty();
    }
    if (name == "--skill") {
        const std::optional<BotSkill> skill = parseBotSkill(value);
        bot(options).skill = skill.value_or(BotSkill::GOOD);
        return skill.has_value();
    }
    if (name == "--revives") {
        return parseNumber(value, bot(options).revives) && bot(options).revives >= 0;
    }
    if (name == "--runs") {
        return parseNumber(value, bot(options).runs) && bot(options).runs >= 0;
    }
    if (name == "--buy") {
        const std::optional<Loadout> loadout = parseLoadout(value);
        bot(options).buy = loadout.value_or(Loadout{});
        return loadout.has_value();
    }
    if (name == "--screenshot") {
        options.screenshots.push_back({std::string(value), 0});
        return !value.empty();
    }
    if (name == "--at") {
        std::uint64_t& frame = options.screenshots.back().frame;
        return parseNumber(value, frame) && frame > 0;
    }
    return false;
}

constexpr std::string_view VALUE_OPTIONS[] = {
    "--frames", "--seed",       "--date",   "--time",         "--data-dir", "--assets",  "--start",
    "--input",  "--trace",      "--events", "--record-input", "--skill",    "--revives", "--runs",
    "--buy",    "--screenshot", "--at",     "--size",         "--timings",  "--replay"};

// What is wrong with the bot's options, or nothing.
std::string checkAutoplay(const RunnerOptions& options, bool autoplayAsked) {
    if (!options.autoplay) {
        return {};
    }
    if (!autoplayAsked) {
        return "--skill, --revives, --runs and --buy need --autoplay";
    }
    if (!options.headless) {
        return "--autoplay plays headless only (--headless)";
    }
    if (!options.inputFile.empty()) {
        return "--autoplay plays without an --input script";
    }
    return {};
}

// What is wrong with --replay's company, or nothing: a replay plays its own inputs.
std::string checkReplay(const RunnerOptions& options) {
    if (!options.replayFile.empty() && (options.autoplay || !options.inputFile.empty())) {
        return "--replay plays the recorded run's own inputs: it takes no --input and no --autoplay";
    }
    return {};
}

bool takesValue(std::string_view name) {
    for (std::string_view option : VALUE_OPTIONS) {
        if (option == name) {
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<RunnerOptions> parseRunnerOptions(int argc, const char* const* argv, std::string& error) {
    RunnerOptions options;
    bool autoplayAsked = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--invulnerable") {
            options.invulnerable = true;
        } else if (argument == "--autoplay") {
            autoplayAsked = true;
            bot(options);
        } else if (takesValue(argument)) {
            if (i + 1 >= argc) {
                error = std::string(argument) + " needs a value";
                return std::nullopt;
            }
            if (argument == "--at" &&
                (options.screenshots.empty() || options.screenshots.back().frame != 0)) {
                error = "--at FRAME must follow a --screenshot FILE";
                return std::nullopt;
            }
            const std::string_view value = argv[++i];
            if (!applyValue(argument, value, options)) {
                error = std::string(argument) + ": bad value \"" + std::string(value) + "\"";
                return std::nullopt;
            }
        } else if (!platform::parseHostOption(argument, options.host)) {
            error = "unknown option " + std::string(argument);
            return std::nullopt;
        }
    }
    error = checkAutoplay(options, autoplayAsked);
    if (error.empty()) {
        error = checkReplay(options);
    }
    if (!error.empty()) {
        return std::nullopt;
    }
    if (options.autoplay) {
        options.autoplay->seed = options.seed.value_or(SCENARIO_SEED);
    }
    for (const ScreenshotRequest& screenshot : options.screenshots) {
        if (screenshot.frame == 0) {
            error = "--screenshot " + screenshot.file + " needs --at FRAME";
            return std::nullopt;
        }
    }
    return options;
}

std::string runnerUsage() {
    return "Usage: tavoline [options]\n"
           "Plays the game in a window; with --headless, runs it without window or sound.\n"
           "\n"
           "  --headless            no window, no audio device, frames as fast as they go\n"
           "  --frames N            run N frames, then leave (headless default 600, ten seconds of play;\n"
           "                        a window runs until closed)\n"
           "  --seed N              fix the random sequence (headless default: 1)\n"
           "  --date YYYY-MM-DD     fix the clock's date (headless default: 2024-01-01)\n"
           "  --time HH:MM:SS       fix the clock's time of day (headless default: 12:00:00)\n"
           "  --data-dir DIR        saved data folder (default: the player's folder; headless: a fresh\n"
           "                        temporary folder, removed at the end)\n"
           "  --assets DIR          assets folder (default: an installed game's own, beside its bin/ in\n"
           "                        share/tavoline; else the baked assets of this build)\n"
           "  --start run|cover     the first scene (default: cover)\n"
           "  --invulnerable        nothing can hurt the heroine; everything else plays as usual\n"
           "  --size WxH            window or headless surface in pixels (default: 1280x720 for a\n"
           "                        window, 960x540 headless)\n"
           "  --input FILE          scripted input, one event a line: 'FRAME tap X Y' (design units) or\n"
           "                        'FRAME key NAME', NAME one of jump, callbook, back, help, left, right,\n"
           "                        up, down, enter, die (die: headless only); in a window taps and keys\n"
           "                        arrive as clicks and key presses\n"
           "  --trace FILE          write the run's state, one JSON object a frame (FILE -: standard\n"
           "                        output)\n"
           "  --events FILE         write the run's events (kills, hurts, stages, dialogs), one JSON\n"
           "                        object a frame on which something happens\n"
           "  --record-input FILE   write every event delivered as an input script\n"
           "  --replay FILE         play a replay (a best run's, from the rank list's folder \"replays\"\n"
           "                        beside the saved data) in place of the first scene; headless, exit\n"
           "                        1 when its run does not end in its frame with its score\n"
           "  --autoplay            headless: a bot plays, as a player would (default: one run to its\n"
           "                        result, within an hour of play unless --frames says otherwise)\n"
           "  --skill S             the bot's skill: novice, good (default), expert, or rhythm (taps\n"
           "                        once a second, blind to the field)\n"
           "  --revives N           revives the bot uses in a run before it gives up (default 0)\n"
           "  --runs N              runs the bot plays to their result (default 1; 0: no end)\n"
           "  --buy ITEM=N,...      what the bot holds before each run it starts from the cover,\n"
           "                        buying in the shop: shields, books, feathers\n"
           "  --screenshot FILE --at FRAME\n"
           "                        save a PNG after that frame is drawn (may repeat)\n"
           "  --timings FILE        write when the start-up's phases ended and each frame was drawn\n"
           "                        (steady clock, nanoseconds), for the benchmarks\n"
           "  --open-day=N          the host's first date of the promotion button (yyyymmdd)\n"
           "  --package-type=N      the host's promotion button picture (1 or 2)\n"
           "  --show-agreement=N    1: the host shows the agreement button\n"
           "  --help                this text\n"
           "  --version             the game's version and the identity of this build\n"
           "\n"
           "Window keys: Space or W jump; C calls the book; F1 pad help; Escape or Backspace back; the\n"
           "arrows move the focus over a screen's buttons and Enter presses (in a run, Up and Enter jump);\n"
           "F11 full screen; F12 screenshot into the data folder. A pad: A presses or jumps, the d-pad and\n"
           "the stick move the focus, X or Y call the book, Start pad help, B or Back back.\n";
}

} // namespace desktop
