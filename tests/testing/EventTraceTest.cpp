/*
 * Plays one run for 400 frames and checks the JSON lines the trace gives for it: the price header,
 * a line for each frame that returned text, and a closing line for the last frame. Every step of
 * the run is followed by a describe call with that frame's number. The lines are kept in parsed
 * form, so the later checks search them by key instead of comparing text.
 */
#include "testing/EventTrace.h"

#include "tests/support/RunScenario.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <vector>

namespace {

TEST(EventTraceTest, WritesTheFramesOnWhichSomethingHappensAndTheLastOne) {
    testsupport::TemporaryFolder settings;
    testsupport::RunScenarioOptions options;
    options.settingsFolder = settings.path();
    testsupport::RunScenario run(options);
    ASSERT_NE(run.session(), nullptr);
    EventTrace events;
    EXPECT_EQ(
        nlohmann::json::parse(events.header()),
        nlohmann::json::parse(R"({"prices":{"shield":300,"callBook":500,"feather":1500,"revive":1500}})"));

    // No input: the first monster to reach her kills her, and the revive dialog shows; then she gives up.
    std::vector<nlohmann::json> lines;
    constexpr std::uint64_t FRAMES = 400;
    for (std::uint64_t frame = 1; frame <= FRAMES; ++frame) {
        // Called before the step of frame 390, so the line of that same frame is expected to show
        // the over dialog.
        if (frame == FRAMES - 10) {
            run.session()->gameOver();
        }
        run.step();
        const std::string line = events.describe(frame);
        if (!line.empty()) {
            lines.push_back(nlohmann::json::parse(line));
        }
    }
    const std::string last = events.describeLast(FRAMES);
    ASSERT_FALSE(last.empty()) << "nothing happened on the last frame, yet it is written";
    lines.push_back(nlohmann::json::parse(last));
    // Asking again for the same frame must give nothing, or the closing line could be written
    // twice.
    EXPECT_EQ(events.describeLast(FRAMES), "") << "once";
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines.front()["frame"], 1) << "a run begins";
    EXPECT_EQ(lines.front()["runFrames"], 1);
    EXPECT_EQ(lines.back()["frame"], FRAMES) << "the last frame, asked for";
    EXPECT_LT(lines.size(), 40u) << "quiet frames write nothing";

    const auto firstWith = [&lines](const auto& holds) {
        return std::find_if(lines.begin(), lines.end(), holds);
    };
    const auto death = firstWith([](const nlohmann::json& line) { return line.contains("hurt"); });
    ASSERT_NE(death, lines.end());
    EXPECT_EQ((*death)["hurt"]["result"], "death");
    EXPECT_EQ((*death)["hero"]["state"], 0) << "on the ground";
    // The const operator[] needs the key to exist, so this search relies on each line having a
    // dialog entry; hurt is looked up with contains() because it may be absent.
    const auto revive = firstWith([](const nlohmann::json& line) { return line["dialog"] == "revive"; });
    ASSERT_NE(revive, lines.end());
    EXPECT_GT((*revive)["frame"], (*death)["frame"]);
    const auto over = firstWith([](const nlohmann::json& line) { return line["dialog"] == "over"; });
    ASSERT_NE(over, lines.end());
    EXPECT_EQ((*over)["frame"], FRAMES - 10);
    EXPECT_EQ((*over)["runFrames"], (*revive)["runFrames"]) << "a frozen run counts no frames";
    EXPECT_GT((*over)["runCoins"], (*revive)["runCoins"]) << "the score's coins are paid at the end";
}

} // namespace
