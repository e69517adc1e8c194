/*
 * Checks two things about the bot: that nothing the game shows can affect its input sooner than
 * its reaction delay allows, and that a run it plays can be repeated exactly. The first case plays
 * inside the test process, where each frame asks the bot for its input, delivers it, advances the
 * game and shows the bot the resulting field. The second starts the headless runner as a separate
 * process and compares the files it writes. The random sequence and the clock are shared by the
 * whole process, so each play fixes them before the game starts and releases them after shutdown.
 */
#include "bot/BotPlayer.h"

#include "app/EmbeddingOptions.h"
#include "desktop/BotInput.h"
#include "desktop/SharedScenario.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "platform/Embedding.h"
#include "platform/RecordingHost.h"
#include "testing/FieldView.h"
#include "tests/desktop/RunnerProcess.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using bot::BotSkill;

// The two lists are indexed differently: fields[i] belongs to frame i + 1, while delivered has a
// line per event, so a frame may add none or several.
struct Played {
    // What the bot delivered, as input script lines.
    std::vector<std::string> delivered;
    // What was on the field after each frame: kinds and where, rounded to units.
    std::vector<std::string> fields;
};

std::string describeField(const FieldView& view) {
    std::string field;
    for (const FieldView::Thing& thing : view.monsters) {
        field +=
            std::to_string(thing.kind) + "@" + std::to_string(static_cast<int>(thing.box.getMinX())) + " ";
    }
    return field;
}

// The bot plays a run of the shared scenario in this process for `frames` frames, through the embedding
// as the headless runner does; after frame `reseedAfter`, if given, the game's random sequence changes, and
// with it every draw the spawner makes from then on.
Played play(BotSkill skill, std::uint64_t frames, std::optional<std::uint64_t> reseedAfter = std::nullopt) {
    testsupport::TemporaryFolder data;
    platform::RecordingHost host;
    host.provideEveryGameMethod();
    EmbeddingOptions options;
    options.audio = AudioChoice::RECORDING;
    options.host = &host;
    options.start = StartScene::RUN;
    // Seed and clock are set before the start, so that whatever the start takes from them is the
    // same in each play.
    eng::Random::fixSeed(desktop::SCENARIO_SEED);
    desktop::fixClockAt(desktop::scenarioMoment());
    Played played;
    if (startEmbedding(options, desktop::SCENARIO_ASSETS, data.path().c_str(), 960, 540) != 1) {
        ADD_FAILURE() << "the game did not start";
        return played;
    }
    bot::BotGoals goals;
    goals.skill = skill;
    goals.runs = 0;
    bot::BotPlayer player(goals);
    for (std::uint64_t frame = 1; frame <= frames; ++frame) {
        // The answers for a frame are taken before it runs and its view is handed over after, so a
        // view can influence the next frame's input at the earliest.
        for (const bot::BotAnswer& answer : player.answersBefore(frame)) {
            const desktop::ScriptedEvent event = desktop::scriptedEventOf(answer);
            played.delivered.push_back(desktop::describeScriptedEvent(event));
            desktop::deliverScriptedEvent(event);
        }
        tavoline_frame();
        const FieldView view = readFieldView();
        played.fields.push_back(describeField(view));
        player.see(frame, view);
        // This comes after the frame's field has been recorded, so the field of frame reseedAfter
        // is still the same in both plays and the first that can differ is the one after it.
        if (reseedAfter && frame == *reseedAfter) {
            eng::Random::fixSeed(desktop::SCENARIO_SEED + 1000);
        }
    }
    tavoline_shutdown();
    eng::Random::unfix();
    eng::Clock::unfix();
    return played;
}

// Keeps the lines up to and including frame `last`. std::stoull reads the leading digits and stops
// at the first other character, so each line must begin with its frame number; it throws on one
// that does not.
std::vector<std::string> deliveredUpTo(const Played& played, std::uint64_t last) {
    std::vector<std::string> upTo;
    for (const std::string& line : played.delivered) {
        if (std::stoull(line) <= last) {
            upTo.push_back(line);
        }
    }
    return upTo;
}

TEST(BotPlayerTest, WhatComesAfterAFrameShapesNothingTheBotDoesWithinItsReactionDelay) {
    constexpr std::uint64_t CHANGED_AFTER = 900;
    constexpr std::uint64_t FRAMES = 1500;
    for (BotSkill skill : {BotSkill::NOVICE, BotSkill::EXPERT}) {
        const int delay = bot::traitsOf(skill).reactionFrames;
        SCOPED_TRACE("reaction delay " + std::to_string(delay));
        const Played plain = play(skill, FRAMES);
        const Played changed = play(skill, FRAMES, CHANGED_AFTER);

        ASSERT_EQ(plain.fields.size(), changed.fields.size());
        EXPECT_EQ(plain.fields[CHANGED_AFTER - 1], changed.fields[CHANGED_AFTER - 1]);
        bool fieldsDiffer = false;
        // Index 900 is frame 901, the first that the new seed can reach; index 899, compared
        // above, is frame 900.
        for (std::size_t i = CHANGED_AFTER; i < plain.fields.size(); ++i) {
            fieldsDiffer = fieldsDiffer || plain.fields[i] != changed.fields[i];
        }
        ASSERT_TRUE(fieldsDiffer) << "the new draws must bring other monsters for the case to mean anything";
        EXPECT_FALSE(deliveredUpTo(plain, CHANGED_AFTER).empty()) << "the bot has played by then";
        // A change first visible after frame 900 may only show in the input once the delay has
        // passed: with a delay of 7, all lines up to frame 907 must agree.
        EXPECT_EQ(deliveredUpTo(plain, CHANGED_AFTER + delay), deliveredUpTo(changed, CHANGED_AFTER + delay));
    }
}

TEST(BotPlayerTest, ARunIsReproducibleAndItsRecordedInputReplaysItFrameForFrame) {
    testsupport::TemporaryFolder work;
    const auto autoplay = [&work](const std::string& tag) {
        return testsupport::runRunner({"--headless", "--start", "run", "--autoplay", "--skill", "novice",
                                       "--seed", "9", "--revives", "1", "--frames", "20000", "--trace",
                                       work.file(tag + ".jsonl"), "--events", work.file(tag + ".events"),
                                       "--record-input", work.file(tag + ".input")},
                                      work.file(tag + ".log"));
    };
    ASSERT_EQ(autoplay("first"), 0) << work.read("first.log");
    ASSERT_EQ(autoplay("second"), 0) << work.read("second.log");
    for (const char* kind : {".jsonl", ".events", ".input"}) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(work.read(std::string("first") + kind), work.read(std::string("second") + kind));
    }

    const std::vector<nlohmann::json> played = testsupport::readTrace(work.file("first.jsonl"));
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.back()["dialog"], "over") << "one run, played to its result: the runner stops there";
    int revives = 0;
    // A revive is counted where the dialog goes from "revive" to none between two neighbouring
    // frames: "revive", "revive", "" counts one, and a step from "revive" to "over" counts
    // nothing.
    for (std::size_t i = 1; i < played.size(); ++i) {
        revives += played[i - 1]["dialog"] == "revive" && played[i]["dialog"] == "" ? 1 : 0;
    }
    EXPECT_EQ(revives, 1);

    // The bot reaches the game only through the events it delivers: played back as a script, they make the
    // same run.
    const std::string frames = std::to_string(played.size());
    // The replay gets the same seed but no autoplay, and runs for as many frames as the first
    // trace has entries, so that the two traces can be compared whole.
    ASSERT_EQ(
        testsupport::runRunner({"--headless", "--start", "run", "--seed", "9", "--frames", frames, "--input",
                                work.file("first.input"), "--trace", work.file("replay.jsonl")},
                               work.file("replay.log")),
        0)
        << work.read("replay.log");
    EXPECT_EQ(work.read("replay.jsonl"), work.read("first.jsonl"));
}

} // namespace
