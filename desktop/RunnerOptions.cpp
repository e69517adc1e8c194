/*
 * Turns the command line into a RunnerOptions, or into one line saying why it is refused. The
 * OPTIONS table drives both parsing and the help text: each word is split into a name and perhaps
 * a value, looked up there or among the host's options, and applied as a switch or as a value.
 * Rules that involve several options are checked only after the last word, because options may
 * come in any order. The first problem ends the parse and no partly filled options are returned,
 * so the helpers may leave a field half set when they refuse a value.
 */
#include "desktop/RunnerOptions.h"

#include "desktop/BadValue.h"
#include "desktop/CalendarDate.h"
#include "desktop/ControlsUsage.h"
#include "desktop/InputScript.h"
#include "desktop/ParseNumber.h"
#include "desktop/SharedScenario.h"
#include "desktop/UsageText.h"

#include <set>
#include <string_view>

namespace desktop {

namespace {

// Ten seconds of play at 60 frames a second.
constexpr std::uint64_t HEADLESS_FRAMES = 600;
// One hour at 60 frames a second: 60 * 60 * 60 = 216000 frames. It bounds a bot's run that would
// otherwise not reach its result.
constexpr std::uint64_t AUTOPLAY_FRAMES = 60 * 60 * 60;

// "YYYY-MM-DD", a day of the calendar, into the date fields of `out`.
bool parseDate(std::string_view text, std::tm& out) {
    int year = 0;
    int month = 0;
    int day = 0;
    // The length is tested first, which keeps the fixed positions read after it inside the text.
    // `out` is written only once the whole date has passed.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !parseDigits(text.substr(0, 4), year) ||
        !parseDigits(text.substr(5, 2), month) || !parseDigits(text.substr(8, 2), day) ||
        !isCalendarDate(year, month, day)) {
        return false;
    }
    // std::tm counts years from 1900 and months from 0: 2024-03-09 is stored as 124, 2 and 9.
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
    // Two digits are required in each field, so 9:05:00 is refused and 09:05:00 taken. Hours end
    // at 23 and seconds at 59, which leaves out a leap second's 60.
    if (text.size() != 8 || text[2] != ':' || text[5] != ':' || !parseDigits(text.substr(0, 2), hours) ||
        !parseDigits(text.substr(3, 2), minutes) || !parseDigits(text.substr(6, 2), seconds) || hours > 23 ||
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
    // For "1280x720" the cross is at index 4: the width is read from the four characters before it
    // and the height from what follows. The numbers go straight into `size`, so it may already be
    // changed when the range test below refuses them.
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

// --buy's "shields=N,books=N,feathers=N", any of them, in any order.
std::optional<bot::Loadout> parseLoadout(std::string_view text) {
    // Takes one item off the front per pass. For "shields=2,feathers=1" the first pass reads
    // shields=2 and leaves "feathers=1"; the second finds no comma, empties the text and ends the
    // loop. An item left out keeps the Loadout's default, one given twice keeps its last count,
    // and an empty text gives the default Loadout.
    bot::Loadout loadout;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        // The missing comma needs its own case: npos + 1 wraps to 0, so substr would return the
        // same text again and the loop would not end.
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        const std::size_t equals = item.find('=');
        if (equals == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view name = item.substr(0, equals);
        // Picks the field the count is written to; a null pointer marks an unknown name, tested
        // before it is dereferenced below.
        int* count = name == "shields"    ? &loadout.shields
                     : name == "books"    ? &loadout.callBooks
                     : name == "feathers" ? &loadout.feathers
                                          : nullptr;
        if (count == nullptr || !parseNumber(item.substr(equals + 1), *count) || *count < 0) {
            return std::nullopt;
        }
    }
    return loadout;
}

// The bot's goals, which the bot's options fill in whatever their order; --autoplay must come too.
bot::BotGoals& autoplayGoals(RunnerOptions& options) {
    // Creates the goals on first use and returns the same ones afterwards, so "--skill expert
    // --autoplay" and the reverse order end alike. Since a bot option alone also engages
    // options.autoplay, its presence does not prove that --autoplay was given.
    if (!options.autoplay) {
        options.autoplay.emplace();
    }
    return *options.autoplay;
}

// Reads the options that take a value; false when the value is malformed.
bool applyValue(std::string_view name, std::string_view value, RunnerOptions& options) {
    if (name == "--frames") {
        // An optional has to hold a number before parseNumber can write into it. On a refused
        // value it stays engaged, which does not matter because the parse is then abandoned.
        options.frames.emplace();
        return parseNumber(value, *options.frames);
    }
    if (name == "--seed") {
        options.seed.emplace();
        return parseNumber(value, *options.seed);
    }
    if (name == "--date") {
        // Only the date fields are filled here and the rest stay zero. Whoever reads options.date
        // must take just the year, month and day from it, as fixClock does; --time below is the
        // mirror case.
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
        const std::optional<bot::BotSkill> skill = bot::parseBotSkill(value);
        // GOOD only fills the field when the word is unknown; the false returned next refuses the
        // option, so a misspelt skill does not play as good.
        autoplayGoals(options).skill = skill.value_or(bot::BotSkill::GOOD);
        return skill.has_value();
    }
    if (name == "--revives") {
        // The value is read into the goals first and then tested for its sign: 0 is taken, -1 is
        // refused.
        return parseNumber(value, autoplayGoals(options).revives) && autoplayGoals(options).revives >= 0;
    }
    if (name == "--runs") {
        return parseNumber(value, autoplayGoals(options).runs) && autoplayGoals(options).runs >= 0;
    }
    if (name == "--buy") {
        const std::optional<bot::Loadout> loadout = parseLoadout(value);
        autoplayGoals(options).buy = loadout.value_or(bot::Loadout{});
        return loadout.has_value();
    }
    if (name == "--screenshot") {
        // Frame 0 marks a screenshot still waiting for its --at. Frames count from 1, so it cannot
        // be mistaken for a real one.
        options.screenshots.push_back({std::string(value), 0});
        return !value.empty();
    }
    if (name == "--at") {
        // back() needs at least one screenshot; applyOption has checked that before calling here.
        std::uint64_t& frame = options.screenshots.back().frame;
        return parseNumber(value, frame) && frame > 0;
    }
    // Reached by a name without a branch above: an option with a value that is added to OPTIONS
    // alone would have every value refused until it is handled here.
    return false;
}

// Every option the runner takes, with its value's name (empty for a switch) and what it does: the parser
// knows no other name, and --help lists them all from here. `expected` says what a refused value should
// have been (the value's name when empty); only an option that `repeats` may be given more than once.
struct Option {
    std::string_view name;
    std::string_view value;
    std::string_view meaning;
    std::string_view expected = {};
    bool repeats = false;
};

// An empty value column makes an entry a switch, handled by applySwitch; any other goes to
// applyValue, so a new entry needs its branch in one of the two. The defaults quoted in these
// texts are plain words: changing HEADLESS_FRAMES, for instance, means changing "headless default
// 600" as well.
constexpr Option OPTIONS[] = {
    {"--headless", "", "no window, no audio device, frames as fast as they go"},
    {"--frames", "N",
     "run N frames, then leave (headless default 600, ten seconds of play; a window runs until closed)",
     "a whole number of frames"},
    {"--seed", "N", "fix the random sequence (headless default: 1)", "a whole number from 0 to 4294967295"},
    {"--date", "YYYY-MM-DD", "fix the clock's date (headless default: 2024-01-01)",
     "a day of the calendar, YYYY-MM-DD"},
    {"--time", "HH:MM:SS", "fix the clock's time of day (headless default: 12:00:00)",
     "a time of day, HH:MM:SS"},
    {"--data-dir", "DIR",
     "saved data folder (default: the player's folder; headless: a fresh temporary folder, removed at the "
     "end)"},
    {"--assets", "DIR",
     "assets folder (default: an installed game's own, beside its bin/ in share/tavoline; else the baked "
     "assets of this build)"},
    {"--start", "run|cover", "the first scene (default: cover)", "run or cover"},
    {"--invulnerable", "", "nothing can hurt the heroine; everything else plays as usual"},
    {"--size", "WxH",
     "window or headless surface in pixels (default: 1280x720 for a window, 960x540 headless)",
     "WIDTHxHEIGHT, each from 1 to 8192 pixels"},
    {"--input", "FILE",
     "scripted input, one event a line (the lines below); in a window taps and keys arrive as clicks and key "
     "presses"},
    {"--trace", "FILE", "write the run's state, one JSON object a frame (FILE -: standard output)"},
    {"--events", "FILE",
     "write the run's events (kills, hurts, stages, dialogs), one JSON object a frame on which something "
     "happens"},
    {"--record-input", "FILE", "write every event delivered as an input script"},
    {"--replay", "FILE",
     "play a replay (a best run's, from the folder \"replays\" beside the saved data) in place of the first "
     "scene; headless, exit 1 when its run does not end in its frame with its score"},
    {"--autoplay", "",
     "headless: a bot plays, as a player would (default: one run to its result, within an hour of play "
     "unless --frames says otherwise)"},
    {"--skill", "S",
     "the bot's skill: novice, good (default), expert, or rhythm (taps once a second, blind to the field)",
     "novice, good, expert or rhythm"},
    {"--revives", "N", "revives the bot uses in a run before it gives up (default 0)",
     "a whole number from 0"},
    {"--runs", "N", "runs the bot plays to their result (default 1; 0: no end)", "a whole number from 0"},
    {"--buy", "ITEM=N,...",
     "what the bot holds before each run it starts from the cover, buying in the shop: shields, books, "
     "feathers",
     "ITEM=N,... of shields, books and feathers"},
    {"--screenshot",
     "FILE",
     "save a PNG after the frame of the --at that follows is drawn (may repeat)",
     {},
     true},
    {"--at", "FRAME", "the frame of the --screenshot before it", "a frame from 1", true},
    {"--timings", "FILE",
     "write when the start-up's phases ended and each frame was drawn (steady clock, nanoseconds), for the "
     "benchmarks"},
    {"--help", "", "this text"},
    {"--version", "", "the game's version and the identity of this build"},
};

// Matches the whole name, with no abbreviations. The pointer leads into the constant table, so it
// stays valid; null means the name is not the runner's own, though it may still be a host option.
const Option* findOption(std::string_view name) {
    for (const Option& option : OPTIONS) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

// What is wrong with the bot's options, or nothing.
std::string checkAutoplay(const RunnerOptions& options, bool autoplayAsked) {
    if (!options.autoplay) {
        return {};
    }
    // "--headless --skill expert" ends up here: the skill created the goals, but nobody asked for
    // the bot. Testing this first gives that message precedence over the ones below.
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

// A command line's word: "--frames=20" is the option "--frames" with its value attached; "--frames" alone
// takes the next word as its value.
struct Argument {
    std::string_view name;
    std::optional<std::string_view> attached;
};

Argument splitArgument(std::string_view word) {
    if (word == "-h") {
        return {"--help", std::nullopt};
    }
    // Only the first '=' splits, so "--buy=shields=2,books=1" gives the name "--buy" and the value
    // "shields=2,books=1". A word without leading dashes is kept whole. Both views point into the
    // word, which must outlive them.
    const std::size_t equals = word.starts_with("--") ? word.find('=') : std::string_view::npos;
    if (equals == std::string_view::npos) {
        return {word, std::nullopt};
    }
    return {word.substr(0, equals), word.substr(equals + 1)};
}

// Sets flags only, so repeating a switch changes nothing. --autoplay does two things: it records
// that the bot was really asked for, which checkAutoplay tests, and it makes sure the goals exist
// even when no other bot option is given.
void applySwitch(std::string_view name, RunnerOptions& options, bool& autoplayAsked) {
    if (name == "--help") {
        options.help = true;
    } else if (name == "--version") {
        options.version = true;
    } else if (name == "--headless") {
        options.headless = true;
    } else if (name == "--invulnerable") {
        options.invulnerable = true;
    } else if (name == "--autoplay") {
        autoplayAsked = true;
        autoplayGoals(options);
    }
}

// Why `value` is refused for `option`, or empty when it is taken.
std::string applyOption(const Option& option, std::string_view value, RunnerOptions& options) {
    // A nonzero frame means the latest screenshot already has its --at. So "--screenshot a.png
    // --at 5 --at 9" is refused at the second --at, as is an --at before any --screenshot.
    if (option.name == "--at" && (options.screenshots.empty() || options.screenshots.back().frame != 0)) {
        return "--at FRAME must follow a --screenshot FILE";
    }
    if (!applyValue(option.name, value, options)) {
        // The message says what was expected: the table's own wording when there is one, else the
        // value's name, such as FILE for an empty --input.
        return badValue(option.name, value, option.expected.empty() ? option.value : option.expected);
    }
    return {};
}

// What is wrong with --replay's company, or nothing: a replay plays its own inputs.
std::string checkReplay(const RunnerOptions& options) {
    // Runs after checkAutoplay has passed, so an engaged options.autoplay here means --autoplay
    // itself was given.
    if (!options.replayFile.empty() && (options.autoplay || !options.inputFile.empty())) {
        return "--replay plays the recorded run's own inputs: it takes no --input and no --autoplay";
    }
    return {};
}

} // namespace

std::optional<RunnerOptions> parseRunnerOptions(int argc, const char* const* argv, std::string& error) {
    RunnerOptions options;
    bool autoplayAsked = false;
    std::set<std::string, std::less<>> given;
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) {
        const auto [name, attached] = splitArgument(argv[i]);
        const Option* option = findOption(name);
        if (option == nullptr && !platform::isHostOption(name)) {
            error = "unknown option " + std::string(argv[i]);
            return std::nullopt;
        }
        // Switches are finished here, before the test for duplicates, so a repeated --headless is
        // accepted while a repeated --seed is not.
        if (option != nullptr && option->value.empty()) {
            if (attached) {
                error = std::string(name) + " takes no value";
                return std::nullopt;
            }
            applySwitch(name, options, autoplayAsked);
            continue;
        }
        if (!attached && i + 1 >= argc) {
            error = std::string(name) + " needs a value";
            return std::nullopt;
        }
        // Taking the next word also moves `i` past it, so it is not parsed as an option. It is
        // taken as it stands, even when it begins with dashes: in "--trace --events", "--events"
        // becomes the trace's file.
        const std::string_view value = attached ? *attached : std::string_view(argv[++i]);
        // emplace reports false in `second` when the name is already in the set. Options that may
        // repeat are let through by the test before it and do not enter the set; host options,
        // which have no table entry, may be given once.
        if ((option == nullptr || !option->repeats) && !given.emplace(name).second) {
            error = std::string(name) + " is given twice: a run takes one";
            return std::nullopt;
        }
        if (option != nullptr) {
            error = applyOption(*option, value, options);
        } else {
            platform::parseHostOption(name, value, options.host, error);
        }
        // An empty `error` is what lets the loop go on, for the runner's options and the host's
        // alike.
        if (!error.empty()) {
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
    // Done after the loop because --seed may follow --autoplay. The bot gets the same seed, with
    // the same fallback, that RunConditions fixes for a headless run.
    if (options.autoplay) {
        options.autoplay->seed = options.seed.value_or(SCENARIO_SEED);
    }
    const std::optional<std::uint64_t> last = lastFrame(options);
    // Catches what applyOption cannot see word by word. In "--screenshot a.png --screenshot b.png
    // --at 5" only b.png gets a frame, so a.png is still at 0 and is refused here.
    for (const ScreenshotRequest& screenshot : options.screenshots) {
        if (screenshot.frame == 0) {
            error = "--screenshot " + screenshot.file + " needs --at FRAME";
            return std::nullopt;
        }
        // A headless run without --frames ends at 600: --at 600 passes and --at 601 is refused
        // before anything plays. Without a known last frame there is no bound to test, and
        // RunRecorder::finish reports a screenshot the run did not reach.
        if (last && screenshot.frame > *last) {
            error = "--screenshot " + screenshot.file + " --at " + std::to_string(screenshot.frame) +
                    ": the run ends at frame " + std::to_string(*last);
            return std::nullopt;
        }
    }
    return options;
}

std::optional<std::uint64_t> lastFrame(const RunnerOptions& options) {
    // An explicit --frames wins in each mode. Otherwise a window or a replay has no limit set
    // beforehand, and returning the unset options.frames says so with an empty optional. What
    // remains is a headless run, whose default depends on whether a bot plays.
    if (options.frames || !options.headless || !options.replayFile.empty()) {
        return options.frames;
    }
    return options.autoplay ? AUTOPLAY_FRAMES : HEADLESS_FRAMES;
}

std::string runnerUsage() {
    UsageEntries options;
    for (const Option& option : OPTIONS) {
        // Joins the name and its value's name with a space, as in "--frames N"; a switch such as
        // "--headless" gets no trailing space.
        options.push_back(
            {std::string(option.name) + (option.value.empty() ? "" : " ") + std::string(option.value),
             std::string(option.meaning)});
    }
    return "Usage: tavoline [options]\n"
           "Plays the game in a window; with --headless, runs it without window or sound.\n"
           "An option's value is the next word or follows an '=': --frames 600, --frames=600.\n\n" +
           formatUsage("Options:", options) + "\n" +
           formatUsage("What the host answers the game:", platform::hostOptionsUsage()) + "\n" +
           formatUsage("Input script lines (--input FILE; frames count from 1, '#' starts a comment):",
                       inputScriptUsage()) +
           "\n" + formatUsage("Keys and a pad's buttons in a window:", controlsUsage());
}

} // namespace desktop
