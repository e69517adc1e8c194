#include "desktop/RunnerOptions.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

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
    EXPECT_EQ(options->date->tm_year, 123);
    EXPECT_EQ(options->date->tm_mon, 4);
    EXPECT_EQ(options->time->tm_sec, 5);
    EXPECT_EQ(options->start, StartScene::RUN);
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
    EXPECT_EQ(options->autoplay->runs, 0);
    EXPECT_EQ(options->autoplay->buy.callBooks, 3);
    EXPECT_EQ(options->autoplay->buy.shields, 1);
    EXPECT_EQ(options->autoplay->buy.feathers, 0);
    EXPECT_EQ(options->autoplay->seed, 12u) << "the bot's dice follow the run's seed";
    EXPECT_EQ(options->eventsFile, "e.jsonl");

    const auto plain = parse({"--headless", "--autoplay"}, error);
    ASSERT_TRUE(plain) << error;
    EXPECT_EQ(plain->autoplay->skill, bot::BotSkill::GOOD);
    EXPECT_EQ(plain->autoplay->runs, 1);
    EXPECT_EQ(plain->autoplay->seed, 1u);
    EXPECT_FALSE(parse({"--headless"}, error)->autoplay);
}

TEST(RunnerOptionsTest, TakesALeapDayAndAScreenshotOnTheLastFrame) {
    std::string error;
    const auto leap =
        parse({"--headless", "--date", "2024-02-29", "--screenshot", "a.png", "--at", "600"}, error);
    ASSERT_TRUE(leap) << error;
    EXPECT_EQ(leap->date->tm_mday, 29);
    EXPECT_TRUE(parse({"--screenshot", "a.png", "--at", "100000"}, error))
        << "a window runs until it is closed";
}

TEST(RunnerOptionsTest, RefusesWhatItCannotRead) {
    struct Case {
        const char* name;
        std::vector<const char*> arguments;
    };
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
        if (!line.starts_with("  --")) {
            continue;
        }
        ++options;
        // "  --frames N    run N frames", "  --headless    no window", "  --open-day=N    the first date"
        const std::string typed = line.substr(2, line.find("  ", 2) - 2);
        const std::size_t space = typed.find(' ');
        const std::string name = typed.substr(0, space);
        std::vector<const char*> arguments;
        std::string withValue = name;
        if (name.ends_with("=N")) {
            withValue = name.substr(0, name.size() - 1) + "1";
            arguments = {withValue.c_str()};
        } else if (space != std::string::npos) {
            arguments = {name.c_str(), "1"};
        } else {
            arguments = {name.c_str()};
        }
        std::string error;
        parse(arguments, error);
        EXPECT_EQ(error.find("unknown option"), std::string::npos) << error;
        EXPECT_EQ(error.find("needs a value"), std::string::npos) << error;
    }
    EXPECT_GT(options, 20);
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
