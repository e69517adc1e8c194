/*
 * Checks how the runner's command line is read: each test gives a list of words to the parser and
 * looks at the options or the error line that come back. The words go through one helper, which
 * adds the program name; a filled result means the line was accepted, an empty one that it was
 * refused, with the reason in the error string. Accepted lines are checked field by field, refused
 * ones in tables whose rows are labelled by SCOPED_TRACE. The last test works the other way round,
 * taking the options out of the help text and feeding them to the parser, so that the two stay in
 * step. Nothing here starts a game.
 */
#include "desktop/RunnerOptions.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The program's name goes in first because the parser is handed an argument vector as main gets
// it. The vector is taken by value, so the insertion leaves a caller's table as it was. Only
// pointers are kept in it, so the strings behind them have to live until the call returns.
std::optional<desktop::RunnerOptions> parse(std::vector<const char*> arguments, std::string& error) {
    arguments.insert(arguments.begin(), "tavoline");
    return desktop::parseRunnerOptions(static_cast<int>(arguments.size()), arguments.data(), error);
}

TEST(RunnerOptionsTest, ReadsAHeadlessRun) {
    std::string error;
    const auto options = parse({"--headless",    "--frames",     "90",     "--seed",   "7",
                                "--date",        "2023-05-17",   "--time", "08:30:05", "--start",
                                "run",           "--screenshot", "a.png",  "--at",     "10",
                                "--screenshot",  "b.png",        "--at",   "20",       "--open-day=20240101",
                                "--invulnerable"},
                               error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->frames, 90u);
    EXPECT_EQ(options->seed, 7u);
    // tm_year counts from 1900, so 2023 reads 123, and tm_mon counts from 0, so May reads 4.
    EXPECT_EQ(options->date->tm_year, 123);
    EXPECT_EQ(options->date->tm_mon, 4);
    EXPECT_EQ(options->time->tm_sec, 5);
    EXPECT_EQ(options->start, StartScene::RUN);
    // Stops the test here on a wrong count, because the next lines index the second entry. That
    // entry shows that an --at belongs to the screenshot named before it: b.png goes with 20, not
    // 10.
    ASSERT_EQ(options->screenshots.size(), 2u);
    EXPECT_EQ(options->screenshots[1].file, "b.png");
    EXPECT_EQ(options->screenshots[1].frame, 20u);
    EXPECT_EQ(options->host.openDay, 20240101);
    EXPECT_TRUE(options->invulnerable);
}

TEST(RunnerOptionsTest, ReadsTheBotsGoalsInAnyOrder) {
    std::string error;
    const auto options =
        parse({"--skill", "expert", "--headless", "--seed", "12", "--revives", "2", "--autoplay", "--runs",
               "0", "--buy", "books=3,shields=1", "--events", "e.jsonl"},
              error);
    ASSERT_TRUE(options) << error;
    ASSERT_TRUE(options->autoplay);
    EXPECT_EQ(options->autoplay->skill, bot::BotSkill::EXPERT);
    EXPECT_EQ(options->autoplay->revives, 2);
    // Zero is a value the option accepts; without --runs the count is 1, as the plain case below
    // shows.
    EXPECT_EQ(options->autoplay->runs, 0);
    EXPECT_EQ(options->autoplay->buy.callBooks, 3);
    EXPECT_EQ(options->autoplay->buy.shields, 1);
    // An item that --buy does not name stays at zero.
    EXPECT_EQ(options->autoplay->buy.feathers, 0);
    EXPECT_EQ(options->autoplay->seed, 12u) << "the bot's dice follow the run's seed";
    EXPECT_EQ(options->eventsFile, "e.jsonl");

    // The bot with no goals given: good skill, one run, seed 1.
    const auto plain = parse({"--headless", "--autoplay"}, error);
    ASSERT_TRUE(plain) << error;
    EXPECT_EQ(plain->autoplay->skill, bot::BotSkill::GOOD);
    EXPECT_EQ(plain->autoplay->runs, 1);
    EXPECT_EQ(plain->autoplay->seed, 1u);
    // Without --autoplay the line is still accepted, but the bot's part of the options stays
    // empty.
    EXPECT_FALSE(parse({"--headless"}, error)->autoplay);
}

TEST(RunnerOptionsTest, TakesALeapDayAndAScreenshotOnTheLastFrame) {
    std::string error;
    // Frame 600 is the last one a headless run reaches when no --frames is given, ten seconds at
    // 60 frames a second. The refusal table below holds the other side of the limit, 601.
    const auto leap =
        parse({"--headless", "--date", "2024-02-29", "--screenshot", "a.png", "--at", "600"}, error);
    ASSERT_TRUE(leap) << error;
    EXPECT_EQ(leap->date->tm_mday, 29);
    EXPECT_TRUE(parse({"--screenshot", "a.png", "--at", "100000"}, error))
        << "a window runs until it is closed";
}

// Each option's value is the next word or follows an '=', the host's options as the runner's; only
// --screenshot and its --at may come more than once.
TEST(RunnerOptionsTest, TakesAValueAsTheNextWordOrAfterAnEquals) {
    struct Case {
        const char* name;
        std::vector<const char*> arguments;
    };
    // The file name holds an '=' of its own, so an attached value has to be split at the first
    // one: "--input=a=b.txt" is the option --input with the value "a=b.txt". As the next word, the
    // same name must not be split at all.
    const Case cases[] = {
        {"next words", {"--frames", "20", "--input", "a=b.txt", "--package-type", "2"}},
        {"attached", {"--frames=20", "--input=a=b.txt", "--package-type=2"}},
        {"mixed", {"--frames=20", "--input", "a=b.txt", "--package-type=2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const auto options = parse(c.arguments, error);
        ASSERT_TRUE(options) << error;
        EXPECT_EQ(options->frames, 20u);
        EXPECT_EQ(options->inputFile, "a=b.txt");
        EXPECT_EQ(options->host.packageType, 2);
    }
    std::string error;
    // Both forms mixed within one line: the first pair is attached, the second uses next words,
    // and both screenshots must be kept in order.
    const auto shots = parse({"--screenshot=a.png", "--at=3", "--screenshot", "b.png", "--at", "4"}, error);
    ASSERT_TRUE(shots) << error;
    ASSERT_EQ(shots->screenshots.size(), 2u);
    EXPECT_EQ(shots->screenshots[0].frame, 3u);
    const auto replay = parse({"--headless", "--replay=best.replay"}, error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->replayFile, "best.replay");
}

// A refused value is one line that names the option, what it was given and what it takes.
TEST(RunnerOptionsTest, ABadValueIsOneLineNamingTheOptionAndWhatItTakes) {
    struct Case {
        std::vector<const char*> arguments;
        const char* expected;
    };
    // The texts are compared whole, so a changed word, an added line or a trailing newline fails
    // the test. The first two rows expect the same text, because the message must not depend on
    // how the value was attached.
    const Case cases[] = {
        {{"--frames", "abc"}, "--frames: bad value \"abc\" (expected a whole number of frames)"},
        {{"--frames=abc"}, "--frames: bad value \"abc\" (expected a whole number of frames)"},
        {{"--size=0x5"}, "--size: bad value \"0x5\" (expected WIDTHxHEIGHT, each from 1 to 8192 pixels)"},
        {{"--start", "shop"}, "--start: bad value \"shop\" (expected run or cover)"},
        {{"--package-type", "3"}, "--package-type: bad value \"3\" (expected 1 or 2)"},
        {{"--show-agreement=2"}, "--show-agreement: bad value \"2\" (expected 0 or 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // A fresh string for each row, so that no message is left over from the row before.
        std::string error;
        EXPECT_FALSE(parse(c.arguments, error));
        EXPECT_EQ(error, c.expected);
    }
}

TEST(RunnerOptionsTest, RefusesWhatItCannotRead) {
    struct Case {
        const char* name;
        std::vector<const char*> arguments;
    };
    // A row should break one rule only, since the loop accepts a refusal for whatever reason. That
    // is why the rows about the bot's values carry --headless and --autoplay: without them the
    // line would be refused before the value mattered. Rows giving an option twice repeat even an
    // equal value, as in "--frames 5 --frames 5". In the row with --at 50, the limit of 5 frames
    // comes after the screenshot, so that check needs the whole line read first.
    const Case cases[] = {
        {"screenshot without a frame", {"--screenshot", "a.png"}},
        {"frame without a screenshot", {"--at", "3"}},
        {"frame zero", {"--screenshot", "a.png", "--at", "0"}},
        {"no value", {"--frames"}},
        {"bad date", {"--date", "2023-13-01"}},
        {"bad time", {"--time", "8:30"}},
        {"unknown scene", {"--start", "shop"}},
        {"unknown option", {"--fast"}},
        {"bot in a window", {"--autoplay"}},
        {"bot and a script", {"--headless", "--autoplay", "--input", "a.txt"}},
        {"bot's option without the bot", {"--headless", "--skill", "good"}},
        {"unknown skill", {"--headless", "--autoplay", "--skill", "master"}},
        {"negative revives", {"--headless", "--autoplay", "--revives", "-1"}},
        {"unknown item", {"--headless", "--autoplay", "--buy", "swords=1"}},
        {"item without a count", {"--headless", "--autoplay", "--buy", "books"}},
        {"replay and a script", {"--replay", "best.replay", "--input", "a.txt"}},
        {"replay and the bot", {"--headless", "--autoplay", "--replay", "best.replay"}},
        {"a day the month lacks", {"--date", "2024-02-30"}},
        {"a day of a year with no leap day", {"--date", "2023-02-29"}},
        {"a negative hour", {"--time", "-1:00:00"}},
        {"a screenshot after the last frame",
         {"--headless", "--screenshot", "a.png", "--at", "50", "--frames", "5"}},
        {"a screenshot after the headless run's ten seconds",
         {"--headless", "--screenshot", "a.png", "--at", "601"}},
        {"package type 0", {"--package-type=0"}},
        {"package type 3", {"--package-type=3"}},
        {"package type -1", {"--package-type=-1"}},
        {"agreement 2", {"--show-agreement=2"}},
        {"open day -1", {"--open-day=-1"}},
        {"open day not a number", {"--open-day=abc"}},
        {"an empty attached value", {"--frames="}},
        {"a value for a switch", {"--headless=yes"}},
        {"a second script", {"--input", "a.txt", "--input=b.txt"}},
        {"a second frame count", {"--frames", "5", "--frames", "5"}},
        {"a second trace", {"--trace", "a.jsonl", "--trace", "b.jsonl"}},
        {"a host option twice", {"--open-day=0", "--open-day", "0"}},
        {"a second replay", {"--replay=a.replay", "--replay", "b.replay"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(parse(c.arguments, error));
        EXPECT_FALSE(error.empty());
    }
}

// --help is the one description of what the runner takes (a man page is made from it): every option it
// lists is one the parser knows, it has a line for each kind of script line, key and pad button, and it
// fits a terminal.
TEST(RunnerOptionsTest, TheHelpListsWhatTheRunnerTakes) {
    const std::string usage = desktop::runnerUsage();
    std::istringstream lines(usage);
    int options = 0;
    for (std::string line; std::getline(lines, line);) {
        SCOPED_TRACE(line);
        EXPECT_LE(line.size(), 100u);
        // Lines that list no option, such as headings, keys and script lines, are held to the
        // width only.
        if (!line.starts_with("  --")) {
            continue;
        }
        ++options;
        // "  --frames N    run N frames", "  --headless    no window"
        const std::string typed = line.substr(2, line.find("  ", 2) - 2);
        // For "  --frames N    run N frames" the double space is found at index 12, so the typed
        // part is the 10 characters "--frames N" and its space is at 8, which leaves "--frames" as
        // the name. "--headless" has no space, so the whole of it is the name and no value is
        // added.
        const std::size_t space = typed.find(' ');
        const std::string name = typed.substr(0, space);
        std::vector<const char*> arguments = {name.c_str()};
        if (space != std::string::npos) {
            // A placeholder for whichever value the option takes. Many options refuse it, or want
            // another option beside them, so the result is ignored and only two messages count as
            // failures: the parser not knowing the name, and the help showing no value where one
            // is needed.
            arguments.push_back("1");
        }
        std::string error;
        parse(arguments, error);
        EXPECT_EQ(error.find("unknown option"), std::string::npos) << error;
        EXPECT_EQ(error.find("needs a value"), std::string::npos) << error;
    }
    // Guards the loop itself: if the help's layout changed so that no line began with "  --", the
    // checks above would pass without having tested anything.
    EXPECT_GT(options, 20);
    // Fragments to be found anywhere in the help. Those for keys start with a newline and two
    // spaces, which ties them to the start of a line, and end with a space, so that "F1 " is not
    // satisfied by the line for F11.
    const char* const expected[] = {
        "FRAME tap X Y",
        "FRAME key jump",
        "FRAME key pause",
        "FRAME key mute",
        "FRAME key fullscreen",
        "FRAME key screenshot",
        "FRAME key die",
        "|up|",
        "FRAME window focus-lost",
        "FRAME window minimise",
        "FRAME window restore",
        "FRAME window resize W H",
        "\n  P ",
        "\n  M ",
        "\n  F1 ",
        "\n  F11 ",
        "\n  F12 ",
        "pad A",
        "pad X, Y",
        "pad Start",
        "pad B, Back",
    };
    for (const char* line : expected) {
        EXPECT_NE(usage.find(line), std::string::npos) << "--help lacks " << line;
    }
}

} // namespace
