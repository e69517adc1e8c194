// Death, revive and game over, through a real session stepped frame by frame.

#include "engine/ui/widgets/TextAtlas.h"
#include "hud/OverDialog.h"
#include "hud/ReviveDialog.h"
#include "tests/support/SessionTest.h"
#include "tests/support/SettingsWrites.h"

#include <string>

namespace {

using testsupport::DialogButtonAt;

class RunEndTest : public testsupport::SessionTest {
protected:
    // The runs are long enough for the field to reach her; what they test is not the fights.
    RunEndTest() { keepHeroUnhurt(); }

    void runUntilScore(unsigned score) {
        while (world().getScore() < score) {
            step();
        }
    }
    // The end of the dying animation, at exactly the score reached.
    void heroDiesNow() {
        world().heroDead();
        step();
    }
    void giveUp() {
        settle();
        tap(dialogButton(DialogButtonAt::SECOND_Y));
    }
    void revive() { tap(dialogButton(DialogButtonAt::FIRST_Y)); }

    static inline const std::string TODAY = testsupport::scenarioDay();
    static inline const std::string YESTERDAY = testsupport::scenarioDay(-1);
};

TEST_F(RunEndTest, GameOverPaysTheAchievementsAndOneCoinPerTwentyPoints) {
    struct Case {
        const char* name;
        testsupport::SavedData saved;
        unsigned score;
        int runCoins;
        int best;
    };
    const Case cases[] = {
        // first game 30 + score 500 10 + 520 / 20
        {"first run ever", {.coin = 0}, 520, 66, 520},
        {"no achievement",
         {.isFirstTime = false, .coin = 0, .highScore = 1000, .lastLoadDate = TODAY},
         999,
         49,
         1000},
        {"too few points for a coin", {.isFirstTime = false, .coin = 0, .lastLoadDate = TODAY}, 19, 0, 19},
        {"equal to the best",
         {.isFirstTime = false, .coin = 0, .highScore = 30, .lastLoadDate = TODAY},
         30,
         1,
         30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.saved);
        runUntilScore(c.score);
        heroDiesNow();
        giveUp();

        OverDialog* over = session().getOverDialog();
        ASSERT_EQ(over->getParent(), &session());
        auto text = [over](int tag) {
            return dynamic_cast<eng::ui::TextAtlas*>(eng::ui::findWidgetByTag(over, tag))->getString();
        };
        EXPECT_EQ(text(OverDialog::GAME_GOLD_TAG), std::to_string(c.runCoins));
        EXPECT_EQ(text(OverDialog::COINS_TAG), std::to_string(c.runCoins));
        EXPECT_EQ(text(OverDialog::BEST_SCORE_TAG), std::to_string(c.best));

        SpriteData::purge(); // what was written, not what is held
        EXPECT_EQ(saved().getCoin(), c.runCoins);
        EXPECT_EQ(saved().getHighScore(), c.best);
        EXPECT_FALSE(saved().getIsFirstTime());
        EXPECT_EQ(saved().getScoreList(), std::to_string(c.score) + "_" + TODAY);
    }
}

TEST_F(RunEndTest, AGameOverWritesTheSavedDataOnce) {
    // One write carries the coins, the best score, the list and the first-time flag: a kill can never
    // leave the run paid while the first run still stands, and pay the first-run bonus again.
    start({.coin = 0});
    runUntilScore(40);
    heroDiesNow();
    testsupport::SettingsWrites writes;
    giveUp();
    EXPECT_EQ(writes.writes(), 1);
}

TEST_F(RunEndTest, ARunLeftThroughThePauseDialogPaysNothing) {
    // The first game of the day: its icon credits 20 coins to the run, and the score mark 10 more.
    start({.isFirstTime = false, .coin = 0, .lastLoadDate = YESTERDAY});
    runUntilScore(520);
    EXPECT_EQ(world().getRunCoins(), 30);
    pauseRun();
    tap(dialogButton(DialogButtonAt::SECOND_Y)); // restart
    step();
    SpriteData::purge();
    EXPECT_EQ(saved().getCoin(), 0);
    EXPECT_EQ(saved().getHighScore(), 0);
    EXPECT_EQ(saved().getScoreList(), "");
}

TEST_F(RunEndTest, AfterAReviveTheGracePeriodLastsNinetyFrames) {
    start({.isFirstTime = false, .resurgenceNumber = 1});
    step(60);
    die();
    const unsigned score = world().getScore();
    EXPECT_FALSE(world().isTouchEnabled());
    session().heroRevive();

    HeroSprite* hero = world().getHero();
    EXPECT_EQ(hero->getPosition(), MainLayer::heroPosition);
    EXPECT_EQ(hero->getHeroState(), HERO_RUN);
    EXPECT_EQ(hero->getScaleX(), 1);
    EXPECT_TRUE(world().isTouchEnabled());
    for (int frame = 1; frame <= 89; ++frame) {
        step();
        ASSERT_TRUE(world().getIsInvincible()) << "frame " << frame;
    }
    step();
    EXPECT_FALSE(world().getIsInvincible());
    // The run went on from where it stopped.
    EXPECT_EQ(world().getScore(), score + 15);
}

TEST_F(RunEndTest, TapsDuringTheDyingAnimationCannotCancelTheDeath) {
    start({.isFirstTime = false});
    step(60);
    world().startDying();
    for (int frame = 0; frame < 5; ++frame) {
        world().controlHero();
        step();
    }
    EXPECT_EQ(world().getHero()->getHeroState(), HERO_RUN);
    step(60);
    EXPECT_EQ(session().getReviveDialog()->getParent(), &session());
    EXPECT_FALSE(session()._isPlaying);
}

TEST_F(RunEndTest, TheHeroineCanDieAndBeRevivedAgainAndAgain) {
    start({.isFirstTime = false, .coin = 3100});
    for (int coinsLeft : {1600, 100}) {
        SCOPED_TRACE(coinsLeft);
        die();
        EXPECT_EQ(session().getReviveDialog()->getParent(), &session());
        revive();
        EXPECT_EQ(session().getReviveDialog()->getParent(), nullptr);
        EXPECT_TRUE(session()._isPlaying);
        EXPECT_EQ(saved().getCoin(), coinsLeft);
        step(120);
    }
    die();
    revive(); // 100 coins buy no feather
    EXPECT_EQ(session().getReviveDialog()->getParent(), &session());
    EXPECT_EQ(scenario().audio().timesCalled("playEffect music/nocoin.mp3"), 1);
}

} // namespace
