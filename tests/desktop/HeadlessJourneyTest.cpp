// Whole runs through the built runner in the shared scenario (its default seed, day and baked assets): the
// story from the first boss to the end stage with the change of scenery on the way, a player's way through
// the dialogs (pause, death, revive, give up, play again), and the loop from the cover through the shop and a
// run back to the cover, aimed at the buttons where the baked layouts put them, checked in the trace and in
// the saved data afterwards.

#include "data/EncrytionUtil.h"
#include "data/SpriteData.h"
#include "engine/services/SettingsStore.h"
#include "hud/ReviveDialog.h"
#include "tests/desktop/RunnerProcess.h"
#include "tests/support/BakedLayout.h"
#include "tests/support/RunScenario.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>

namespace {

using nlohmann::json;

class HeadlessJourneyTest : public ::testing::Test {
protected:
    // Runs `frames` frames of a run in the shared scenario with the script `input`; the trace read back.
    // `rules` are further options, such as --invulnerable, a --seed or --start cover (a run takes each
    // option once, so the run's own start gives way to theirs).
    std::vector<json> play(std::uint64_t frames, const std::string& input = "",
                           const std::vector<std::string>& rules = {}) {
        _work.write("input.txt", input);
        std::filesystem::create_directories(_work.file("data"));
        std::vector<std::string> arguments = {"--headless", "--frames", std::to_string(frames)};
        if (std::find(rules.begin(), rules.end(), "--start") == rules.end()) {
            arguments.insert(arguments.end(), {"--start", "run"});
        }
        arguments.insert(arguments.end(),
                         {"--data-dir", _work.file("data"), "--input", _work.file("input.txt")});
        arguments.insert(arguments.end(), {"--trace", _work.file("trace.jsonl")});
        arguments.insert(arguments.end(), rules.begin(), rules.end());
        const int status = testsupport::runRunner(arguments, _work.file("log.txt"));
        EXPECT_EQ(status, 0) << _work.read("log.txt");
        return testsupport::readTrace(_work.file("trace.jsonl"));
    }

    // The saved data the run left, as the settings file holds it.
    json savedData() const {
        return json::parse(_work.read("data/" + std::string(eng::SettingsStore::FILE_NAME)));
    }

    testsupport::TemporaryFolder _work;
};

// The story run of docs/headless.md from the cover: a hundred call books from the shop, then a jump every
// 40 frames and a call book every 10 s.
std::string storyScript() {
    std::ostringstream script;
    script << "10 tap 320 64\n";
    for (int frame = 30; frame < 230; frame += 2) {
        script << frame << " tap 530 95\n";
    }
    script << "230 tap 870 215\n";
    for (int frame = 400; frame < 20000; frame += 40) {
        script << frame << " key jump\n";
    }
    for (int frame = 405; frame < 20000; frame += 600) {
        script << frame << " key callbook\n";
    }
    return script.str();
}

TEST_F(HeadlessJourneyTest, TheStoryGoesThroughTheThreeBossesToTheEndStageAndTheSceneryChangesOnceOnTheWay) {
    std::vector<json> trace = play(17500, storyScript(), {"--start", "cover", "--invulnerable"});
    std::erase_if(trace, [](const json& line) { return line["scene"] != "run"; });
    ASSERT_FALSE(trace.empty()) << "the shop's play button did not start a run";

    std::vector<int> stages = {trace.front()["stage"]};
    std::vector<std::string> beaten;
    std::optional<std::size_t> change;
    for (std::size_t i = 1; i < trace.size(); ++i) {
        const json& line = trace[i];
        if (line["stage"] != stages.back()) {
            stages.push_back(line["stage"]);
        }
        for (const json& boss : trace[i - 1]["bosses"]) {
            if (boss["hp"] < 1 && line["bosses"].empty()) {
                beaten.push_back(boss["kind"]);
            }
        }
        if (line["scenery"] != trace[i - 1]["scenery"]) {
            ASSERT_FALSE(change) << "a second change at frame " << line["frame"];
            change = i;
        }
    }
    EXPECT_EQ(stages, (std::vector<int>{0, 2, 3, 4}));
    EXPECT_EQ(beaten, (std::vector<std::string>{"cabrite", "dragon", "princess"}));
    for (const json& line : trace) {
        if (line["stage"] == 4) {
            ASSERT_TRUE(line["bosses"].empty()) << "frame " << line["frame"];
            ASSERT_TRUE(line["bossHp"].is_null()) << "frame " << line["frame"];
        }
    }
    EXPECT_FALSE(trace.back()["monsters"].empty()) << "ordinary monsters keep coming";

    // A boss holds the far background still: the change comes once the dragon has gone, and the bar
    // shows 0 until the second stretch starts from the share of the new background that slid past.
    ASSERT_TRUE(change) << "no change of scenery";
    EXPECT_EQ(trace[*change]["stage"], 3);
    EXPECT_EQ(trace[*change - 1]["progress"], 100) << "the first stretch ends at its end";
    std::size_t end = *change;
    while (end < trace.size() && trace[end]["progress"] == 0) {
        ++end;
    }
    EXPECT_GT(end - *change, 60u) << "the change slides the join picture past at ground speed";
    ASSERT_LT(end, trace.size()) << "the second stretch shows its progress";
    EXPECT_LT(trace[end]["progress"].get<int>(), 100);
}

// The first frame whose trace has a hurt, or 0.
int firstHurt(const std::vector<json>& trace) {
    for (const json& line : trace) {
        if (line.contains("hurt")) {
            return line["frame"];
        }
    }
    return 0;
}

TEST_F(HeadlessJourneyTest, ARunWithNoInputEndsInTheReviveDialogAtTheFirstContact) {
    const std::vector<json> trace = play(400);
    const int contact = firstHurt(trace);
    ASSERT_GT(contact, 0) << "nothing reached her";
    const json& hurt = trace[static_cast<std::size_t>(contact - 1)]["hurt"];
    EXPECT_EQ(hurt["result"], "death");
    EXPECT_TRUE(hurt["kind"].is_number()) << "a monster killed her: " << hurt;
    // Her dying animation plays with the run going on, then the run freezes in the revive dialog.
    const json& dead = trace[static_cast<std::size_t>(contact + 30)];
    EXPECT_TRUE(dead["paused"]);
    EXPECT_EQ(dead["dialog"], "revive");
    EXPECT_EQ(trace.back()["score"], dead["score"]);

    const std::vector<json> unhurt = play(400, "", {"--invulnerable"});
    EXPECT_EQ(firstHurt(unhurt), contact);
    EXPECT_EQ(unhurt[static_cast<std::size_t>(contact - 1)]["hurt"]["result"], "ignored");
    EXPECT_EQ(unhurt.back()["dialog"], "");
    EXPECT_FALSE(unhurt.back()["paused"]);
}

TEST_F(HeadlessJourneyTest, JumpingOntoThreeBeetlesMakesASixSecondRide) {
    // On seed 4 these jumps take a dart, a beetle, a deer and then three beetles in a row.
    const std::vector<json> trace =
        play(1300, "230 key jump\n329 key jump\n538 key jump\n730 key jump\n", {"--seed", "4"});
    std::size_t ride = 0;
    int beetles = 0;
    for (std::size_t i = 0; i < trace.size() && ride == 0; ++i) {
        for (const json& kill : trace[i]["kills"]) {
            if (kill["kind"] == 0 && kill["by"] == "jump") {
                ++beetles;
            }
        }
        if (trace[i]["hero"]["state"] == 4) {
            ride = i;
        }
    }
    ASSERT_GT(ride, 0u) << "no super form";
    EXPECT_EQ(trace[ride - 1]["killCount"], 2);
    EXPECT_EQ(trace[ride - 1]["killKind"], 0);
    EXPECT_EQ(trace[ride]["killCount"], 0);
    EXPECT_GE(beetles, 3);
    std::size_t end = ride;
    while (end < trace.size() && trace[end]["hero"]["state"] == 4) {
        EXPECT_EQ(trace[end]["speed"], 10.0) << "frame " << trace[end]["frame"];
        ++end;
    }
    ASSERT_LT(end, trace.size());
    EXPECT_NEAR(static_cast<double>(end - ride), 360, 1) << "six seconds";
    EXPECT_EQ(trace[end]["speed"], 6.0);
    EXPECT_EQ(trace[end]["hero"]["state"], 0);
    EXPECT_TRUE(trace[end]["invincible"]);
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
        play(FRAMES,
             tap(PAUSE, buttons->pause) + tap(RESUME, buttons->resume) + std::to_string(DIE) + " key die\n" +
                 tap(REVIVE, buttons->revive) + std::to_string(DIE_AGAIN) + " key die\n" +
                 tap(GIVE_UP, buttons->giveUp) + tap(PLAY_AGAIN, buttons->playAgain),
             {"--invulnerable"}); // only the die key kills her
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

TEST_F(HeadlessJourneyTest, FromTheCoverThroughTheShopAndARunBackToTheCover) {
    // The shop takes taps once it has settled, 0.3 s after it shows on frame 11.
    constexpr int SHOP = 10, BUY = 30, ENTER = 40, DIE = 260, GIVE_UP = 350, HOME = 370, FRAMES = 390;
    const std::filesystem::path assets = desktop::SCENARIO_ASSETS;
    const auto shop = testsupport::widgetCentre(assets, "CoverUI.json", 202);
    const auto buyShield = testsupport::widgetCentre(assets, "shopLayer.json", 304);
    const auto enter = testsupport::widgetCentre(assets, "shopLayer.json", 315);
    const auto giveUp = testsupport::widgetCentre(assets, "reviveLayer.json", 922);
    const auto home = testsupport::widgetCentre(assets, "OverUI.json", 203);
    ASSERT_TRUE(shop && buyShield && enter && giveUp && home) << "a baked layout lacks a button";
    const std::vector<json> trace =
        play(FRAMES,
             tap(SHOP, *shop) + tap(BUY, *buyShield) + tap(ENTER, *enter) + std::to_string(DIE) +
                 " key die\n" + tap(GIVE_UP, *giveUp) + tap(HOME, *home),
             {"--start", "cover", "--invulnerable"}); // only the die key kills her
    ASSERT_EQ(trace.size(), static_cast<std::size_t>(FRAMES));
    const auto at = [&](int frame) -> const json& { return trace.at(static_cast<std::size_t>(frame - 1)); };

    // The screens in the order they ran, each with the frames it showed.
    std::vector<std::pair<std::string, int>> screens;
    for (const json& line : trace) {
        if (screens.empty() || screens.back().first != line["scene"]) {
            screens.emplace_back(line["scene"], 0);
        }
        ++screens.back().second;
    }
    ASSERT_EQ(screens.size(), 5u);
    EXPECT_EQ(screens[0].first, "cover");
    EXPECT_EQ(screens[1].first, "shop");
    EXPECT_EQ(screens[2], std::make_pair(std::string("loading"), 150));
    EXPECT_EQ(screens[3].first, "run");
    EXPECT_EQ(screens[4].first, "cover");

    const int coinsAfterPurchase = SpriteData::NEW_PLAYER_COINS - 300;
    EXPECT_EQ(at(BUY - 1)["shields"], 0);
    EXPECT_EQ(at(BUY)["shields"], 1);
    EXPECT_EQ(at(BUY)["coins"], coinsAfterPurchase);
    const int runStart = 1 + screens[0].second + screens[1].second + screens[2].second;
    EXPECT_TRUE(at(runStart)["hero"]["protected"]) << "the bought shield is on her from the start";
    EXPECT_EQ(at(runStart)["coins"], coinsAfterPurchase);

    const json& over = at(GIVE_UP);
    ASSERT_EQ(over["dialog"], "over");
    const int coinsAfterRun = coinsAfterPurchase + over["runCoins"].get<int>();
    EXPECT_EQ(over["coins"], coinsAfterRun);
    const json& back = trace.back();
    EXPECT_EQ(back["coins"], coinsAfterRun);
    EXPECT_EQ(back["shields"], 0) << "the run used the shield";
    EXPECT_EQ(back["starts"], 0) << "the shop's way into a run is not a start from the cover";

    const json saved = savedData();
    EXPECT_EQ(EncrytionUtil::decrytInt(saved["coin"]), coinsAfterRun);
    EXPECT_EQ(EncrytionUtil::decrytInt(saved["shellNumber"]), 0);
    EXPECT_EQ(saved["highScore"], over["score"]);
    EXPECT_EQ(saved["gameTimes"], 0);
}

// The same way with the focus keys alone: no tap aims anywhere, and the trace names each button the focus
// rests on as the keys move it.
TEST_F(HeadlessJourneyTest, AKeyboardAloneGoesFromTheCoverThroughTheShopAndARunBackToTheCover) {
    struct Step {
        int frame;
        const char* key;
        const char* sceneAfter;
        int focusAfter; // the tag of the focused button, 0 for none
    };
    const Step steps[] = {
        {5, "down", "cover", 2000},   // the first key shows the focus, on the big start button
        {7, "down", "cover", 201},    // the small start button below it
        {9, "left", "cover", 202},    // the shop button
        {11, "enter", "shop", 0},     // a key acts before its frame, which brings the shop in
        {29, "left", "shop", 0},      // the shop takes no focus key until it has settled, 0.3 s after
        {30, "left", "shop", 308},    // the call book's buy button, nearest the middle
        {32, "left", "shop", 304},    // the shield's
        {34, "enter", "shop", 304},   // bought
        {36, "right", "shop", 308},   // the call book's again
        {38, "right", "shop", 312},   // the feather's
        {40, "right", "shop", 315},   // the play button
        {42, "enter", "loading", 0},  // the loading screen, as the press begins
        {206, "enter", "run", 0},     // in play no button takes it: the jump key
        {266, "die", "run", 0},       // in play, no button has the focus
        {346, "down", "run", 921},    // the revive dialog: its revive button
        {348, "down", "run", 922},    // give up
        {350, "enter", "run", 0},     // the result dialog
        {369, "right", "run", 918},   // play again, in the middle, once the dialog has settled
        {371, "right", "run", 203},   // home
        {373, "enter", "cover", 0},   // a new cover
        {392, "down", "cover", 2000}, // its focus shown anew once it has settled
    };
    std::string script;
    for (const Step& step : steps) {
        script += std::to_string(step.frame) + " key " + step.key + "\n";
    }
    const std::vector<json> trace = play(395, script, {"--start", "cover", "--invulnerable"});
    ASSERT_EQ(trace.size(), 395u);
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.frame) + " key " + step.key);
        const json& line = trace.at(static_cast<std::size_t>(step.frame - 1));
        EXPECT_EQ(line["scene"], step.sceneAfter);
        EXPECT_EQ(line["focus"], step.focusAfter == 0 ? json() : json(step.focusAfter));
    }
    EXPECT_EQ(trace.at(204)["hero"]["state"], 0);
    EXPECT_EQ(trace.at(205)["hero"]["state"], 2) << "Enter jumps in a run reached through the shop";
    EXPECT_EQ(trace.at(42)["scene"], "loading");
    EXPECT_EQ(trace.at(42)["shields"], 1);
    EXPECT_EQ(trace.at(350)["dialog"], "over");
    EXPECT_EQ(trace.back()["scene"], "cover");
    EXPECT_EQ(trace.back()["shields"], 0) << "the run put the bought shield on her";
}

} // namespace
