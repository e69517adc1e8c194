// Whole runs through the built runner in the shared scenario (its defaults: seed, day, baked assets): a long
// run through the change of scenery, and a player's way through the dialogs (pause, death, revive, give up,
// play again) aimed at the buttons where the baked layouts put them, checked in the trace and in the saved
// data afterwards.

#include "data/EncrytionUtil.h"
#include "data/SpriteData.h"
#include "engine/services/SettingsStore.h"
#include "hud/ReviveDialog.h"
#include "tests/desktop/RunnerProcess.h"
#include "tests/support/BakedLayout.h"
#include "tests/support/RunScenario.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>

namespace {

using nlohmann::json;

class HeadlessJourneyTest : public ::testing::Test {
protected:
    // Runs `frames` frames of a run in the shared scenario with the script `input`; the trace read back.
    std::vector<json> play(std::uint64_t frames, const std::string& input = "") {
        _work.write("input.txt", input);
        std::filesystem::create_directories(_work.file("data"));
        const int status = testsupport::runRunner(
            {"--headless", "--start", "run", "--frames", std::to_string(frames), "--data-dir",
             _work.file("data"), "--input", _work.file("input.txt"), "--trace", _work.file("trace.jsonl")},
            _work.file("log.txt"));
        EXPECT_EQ(status, 0) << _work.read("log.txt");
        return testsupport::readTrace(_work.file("trace.jsonl"));
    }

    // The saved data the run left, as the settings file holds it.
    json savedData() const {
        return json::parse(_work.read("data/" + std::string(eng::SettingsStore::FILE_NAME)));
    }

    testsupport::TemporaryFolder _work;
};

TEST_F(HeadlessJourneyTest, TheSceneryChangesOnceWithNoProgressShownDuringTheChange) {
    const std::vector<json> trace = play(7000);
    ASSERT_EQ(trace.size(), 7000u);

    std::optional<std::size_t> change;
    for (std::size_t i = 1; i < trace.size(); ++i) {
        if (trace[i]["scenery"] != trace[i - 1]["scenery"]) {
            ASSERT_FALSE(change) << "a second change at frame " << trace[i]["frame"];
            change = i;
        }
    }
    ASSERT_TRUE(change) << "no change of scenery in 7000 frames";
    EXPECT_EQ(trace.front()["scenery"], 0);
    EXPECT_EQ(trace[*change]["scenery"], 1);
    EXPECT_EQ(trace[*change - 1]["progress"], 100) << "the first stretch ends at its end";

    // The change lasts until the bar starts again from the share of the new background that slid past.
    std::size_t end = *change;
    while (end < trace.size() && trace[end]["progress"] == 0) {
        ++end;
    }
    EXPECT_GT(end - *change, 60u) << "the change slides the join picture past at ground speed";
    ASSERT_LT(end, trace.size()) << "the second stretch shows its progress";
    EXPECT_LT(trace[end]["progress"].get<int>(), 100);
}

// The buttons of the way through, aimed at their centres.
struct Buttons {
    eng::Vec2 pause, resume, revive, giveUp, playAgain;
};

std::optional<Buttons> bakedButtons() {
    const std::filesystem::path assets = desktop::SCENARIO_ASSETS;
    // The HUD puts its pause button in the top-right corner, 10 in from both edges.
    const std::optional<eng::Size> pause = testsupport::pictureSize(assets, "gameIcon/5_03.png");
    const auto resume = testsupport::widgetCentre(assets, "PauseUI.json", 901);
    const auto revive = testsupport::widgetCentre(assets, "reviveLayer.json", 921);
    const auto giveUp = testsupport::widgetCentre(assets, "reviveLayer.json", 922);
    const auto playAgain = testsupport::widgetCentre(assets, "OverUI.json", 918);
    if (!pause || !resume || !revive || !giveUp || !playAgain) {
        return std::nullopt;
    }
    const eng::Vec2 pauseCentre{960 - pause->width / 2 - 10, 540 - pause->height / 2 - 10};
    return Buttons{pauseCentre, *resume, *revive, *giveUp, *playAgain};
}

std::string tap(int frame, eng::Vec2 at) {
    std::ostringstream line;
    line << frame << " tap " << at.x << " " << at.y << "\n";
    return line.str();
}

TEST_F(HeadlessJourneyTest, PauseDeathReviveGiveUpAndPlayAgainThroughTheDialogsButtons) {
    constexpr int PAUSE = 100, RESUME = 160, DIE = 200, REVIVE = 320, DIE_AGAIN = 400, GIVE_UP = 520,
                  PLAY_AGAIN = 580, FRAMES = 660;
    const std::optional<Buttons> buttons = bakedButtons();
    ASSERT_TRUE(buttons) << "a baked layout or picture is missing";
    const std::vector<json> trace =
        play(FRAMES, tap(PAUSE, buttons->pause) + tap(RESUME, buttons->resume) + std::to_string(DIE) +
                         " key die\n" + tap(REVIVE, buttons->revive) + std::to_string(DIE_AGAIN) +
                         " key die\n" + tap(GIVE_UP, buttons->giveUp) + tap(PLAY_AGAIN, buttons->playAgain));
    ASSERT_EQ(trace.size(), static_cast<std::size_t>(FRAMES));
    const auto at = [&](int frame) -> const json& { return trace.at(static_cast<std::size_t>(frame - 1)); };
    const auto expectFrozen = [&](int first, int last) {
        for (int frame = first; frame <= last; ++frame) {
            SCOPED_TRACE(frame);
            EXPECT_TRUE(at(frame)["paused"]);
            EXPECT_EQ(at(frame)["score"], at(first)["score"]);
        }
    };
    // The first frame from `after` on that shows the revive dialog.
    const auto deathShown = [&](int after) {
        int frame = after;
        while (frame < FRAMES && at(frame)["dialog"] != "revive") {
            EXPECT_FALSE(at(frame)["paused"]) << "the run goes on while she plays her dying, frame " << frame;
            ++frame;
        }
        return frame;
    };

    EXPECT_EQ(at(PAUSE - 1)["dialog"], "");
    EXPECT_EQ(at(PAUSE)["dialog"], "pause");
    expectFrozen(PAUSE, RESUME - 1);
    EXPECT_EQ(at(RESUME)["dialog"], "");
    EXPECT_FALSE(at(RESUME)["paused"]);
    EXPECT_GT(at(DIE)["score"], at(RESUME)["score"]) << "the score grows again";

    const int died = deathShown(DIE);
    ASSERT_LT(died, REVIVE);
    expectFrozen(died, REVIVE - 1);
    EXPECT_EQ(at(REVIVE - 1)["coins"], SpriteData::NEW_PLAYER_COINS);
    EXPECT_EQ(at(REVIVE)["dialog"], "");
    EXPECT_FALSE(at(REVIVE)["paused"]);
    EXPECT_TRUE(at(REVIVE)["invincible"]) << "a revive starts the grace period";
    const int coinsAfterRevive = SpriteData::NEW_PLAYER_COINS - ReviveDialog::REVIVE_PRICE;
    EXPECT_EQ(at(REVIVE)["coins"], coinsAfterRevive) << "no feather: the revive is bought with coins";

    const int diedAgain = deathShown(DIE_AGAIN);
    ASSERT_LT(diedAgain, GIVE_UP);
    const json& lastPlayed = at(GIVE_UP - 1);
    const json& over = at(GIVE_UP);
    EXPECT_EQ(over["dialog"], "over");
    expectFrozen(GIVE_UP, PLAY_AGAIN - 1);
    const int score = over["score"];
    EXPECT_EQ(score, lastPlayed["score"]);
    const int runCoins = over["runCoins"];
    EXPECT_EQ(runCoins, lastPlayed["runCoins"].get<int>() + score / 20) << "one coin for every 20 points";
    EXPECT_EQ(over["coins"], coinsAfterRevive + runCoins) << "the run's coins are paid";

    const json& again = at(PLAY_AGAIN + 1);
    EXPECT_EQ(again["dialog"], "");
    EXPECT_FALSE(again["paused"]);
    EXPECT_EQ(again["score"], 0) << "play again starts a brand-new session";
    EXPECT_GT(trace.back()["score"], 0);
    EXPECT_EQ(trace.back()["coins"], over["coins"]) << "the new run has paid nothing yet";

    const json saved = savedData();
    EXPECT_EQ(EncrytionUtil::decrytInt(saved["coin"]), coinsAfterRevive + runCoins);
    EXPECT_EQ(saved["highScore"], score);
    EXPECT_EQ(saved["scoreList"], std::to_string(score) + "_" + testsupport::scenarioDay());
    EXPECT_EQ(saved["isFirstTime"], false);
}

} // namespace
