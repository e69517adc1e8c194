// The score step and the achievements, through a real session stepped frame by frame.

#include "engine/render/TextureCache.h"
#include "tests/support/SessionTest.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// Plays runs from chosen saved data and checks how the score grows, which award icons reach the
// run layer and how many coins they pay. Each test calls start() first, then moves the session on
// a frame at a time and reads the world, the display or the saved data. The first-game flag, the
// best score and the last load date decide which awards can come up, so a test sets them to keep
// the others out of its counts. Icons are recognised by their texture, which the texture cache
// shares between the sprite on the layer and the test.
class AchievementTest : public testsupport::SessionTest {
protected:
    // The runs are long enough for the field to reach her; what they test is not the fights.
    AchievementTest() { keepHeroUnhurt(); }

    // Runs the session and counts, per icon, the distinct icon sprites that showed on the run layer.
    std::map<std::string, int> runAndCountIcons(int frames) {
        static const char* const ICONS[] = {
            "gameIcon/archiveStartGame.png", "gameIcon/archiveLogin.png", "gameIcon/archiveNewRecord.png",
            "gameIcon/archive500.png",       "gameIcon/archive1000.png",  "gameIcon/archive2500.png",
            "gameIcon/archive5000.png",      "gameIcon/archive7500.png",  "gameIcon/archive10000.png",
        };
        std::map<eng::Texture*, std::string> iconOf;
        for (const char* icon : ICONS) {
            iconOf[eng::TextureCache::getInstance()->addImage(icon)] = icon;
        }
        // An icon stays on the layer for many frames, so each sprite is counted only the first
        // time it is met.
        std::vector<eng::RefPtr<eng::Node>> seen; // held, so no later sprite takes a seen one's address
        std::map<std::string, int> shown;
        // Looks once before the first step and once after each, so frames + 1 times in all; the
        // first look catches an icon that start() itself put up. With frames = 1 it looks, steps
        // and looks again.
        for (int frame = 0; frame <= frames; ++frame) {
            for (const eng::RefPtr<eng::Node>& child : world().getChildren()) {
                auto* sprite = dynamic_cast<eng::Sprite*>(child.get());
                auto found = sprite ? iconOf.find(sprite->getTexture()) : iconOf.end();
                if (found != iconOf.end() && std::find(seen.begin(), seen.end(), child) == seen.end()) {
                    seen.push_back(child);
                    ++shown[found->second];
                }
            }
            if (frame < frames) {
                step();
            }
        }
        return shown;
    }

    // Saved as the last load date, TODAY means the day's award is already paid, which leaves a
    // test with only the icons and coins it is about.
    static inline const std::string TODAY = testsupport::scenarioDay();
    static inline const std::string YESTERDAY = testsupport::scenarioDay(-1);
};

TEST_F(AchievementTest, ScoreGrowsTenASecondAndTheHudFollows) {
    start();
    step(60);
    EXPECT_EQ(world().getScore(), 10u);
    // One point comes every 6 frames: 60 frames made 10 points, and 1740 more bring the total to
    // 1800 frames and 300 points.
    step(60 * 29);
    EXPECT_EQ(world().getScore(), 300u);
    EXPECT_EQ(hud().getScore()->getString(), "300");
}

TEST_F(AchievementTest, PassingAnOldBestShowsTheRecordAndTheMarkOnce) {
    start({.isFirstTime = false, .highScore = 400, .lastLoadDate = TODAY});
    // 3120 frames make 520 points, enough to pass the old best of 400 and then the mark at 500,
    // but no further mark.
    const auto shown = runAndCountIcons(6 * 520);
    EXPECT_EQ(shown, (std::map<std::string, int>{{"gameIcon/archiveNewRecord.png", 1},
                                                 {"gameIcon/archive500.png", 1}}));
    // 20 coins for the new record and 10 for the 500 mark.
    EXPECT_EQ(world().getRunCoins(), 20 + 10);
}

// Each mark, reached in turn in one run of a player without a best score (so no record shows), pays its
// own coins as its icon shows.
TEST_F(AchievementTest, EachScoreMarkPaysItsCoinsAsItsIconShows) {
    struct Mark {
        unsigned score;
        int coins;
        const char* icon;
    };
    const Mark marks[] = {
        {500, 10, "gameIcon/archive500.png"},   {1000, 10, "gameIcon/archive1000.png"},
        {2500, 20, "gameIcon/archive2500.png"}, {5000, 20, "gameIcon/archive5000.png"},
        {7500, 30, "gameIcon/archive7500.png"}, {10000, 30, "gameIcon/archive10000.png"},
    };
    start({.isFirstTime = false, .lastLoadDate = TODAY});
    for (const Mark& mark : marks) {
        SCOPED_TRACE(mark.icon);
        // Lifts the score to one point below the mark, so the mark itself is reached by ordinary
        // scoring. At the start this adds 499 for the mark at 500, and from 500 it adds 499 again
        // for 1000. The marks must stay in rising order, because the subtraction is unsigned.
        world().getRunScore().killBossAward(static_cast<int>(mark.score - 1 - world().getScore()),
                                            world().getHero());
        const int coinsBefore = world().getRunCoins();
        // The missing point comes within 6 frames. The loop stops on the frame that brings it, so
        // the coins and the icon read below belong to this mark alone.
        for (int frame = 0; frame < 6 && world().getScore() < mark.score; ++frame) {
            step();
        }
        ASSERT_EQ(world().getScore(), mark.score);
        EXPECT_EQ(world().getRunCoins() - coinsBefore, mark.coins);
        eng::Texture* icon = eng::TextureCache::getInstance()->addImage(mark.icon);
        ASSERT_NE(icon, nullptr);
        const eng::Sprite* shown = world().getRunScore().getArchiveIcon();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getTexture(), icon);
    }
}

TEST_F(AchievementTest, ABestAboveTheHighestMarkShowsNoMark) {
    // The highest mark is 10000, so a best of 10001 lies above them all. The run reaches 600
    // points and passes 500 without an icon or a coin.
    start({.isFirstTime = false, .highScore = 10001, .lastLoadDate = TODAY});
    const auto shown = runAndCountIcons(6 * 600);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(world().getRunCoins(), 0);
}

TEST_F(AchievementTest, StartOfRunShowsTheFirstGameOrTheFirstGameOfTheDay) {
    struct Case {
        const char* name;
        testsupport::SavedData saved;
        const char* icon; // null: none
        int coins;
    };
    const Case cases[] = {
        {"first game ever", {}, "gameIcon/archiveStartGame.png", 30},
        {"first game today",
         {.isFirstTime = false, .lastLoadDate = YESTERDAY},
         "gameIcon/archiveLogin.png",
         20},
        {"played today already", {.isFirstTime = false, .lastLoadDate = TODAY}, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.saved);
        // The award is given as the run starts, so a single step is enough. The maps are compared
        // whole, so a second icon beside the expected one fails the case too.
        const auto shown = runAndCountIcons(1);
        using Shown = std::map<std::string, int>;
        const Shown expected = c.icon ? Shown{{c.icon, 1}} : Shown{};
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(world().getRunCoins(), c.coins);
        EXPECT_EQ(saved().getLastLoadDate(), TODAY) << "whichever the award, today's is paid";
    }
}

// A new player's first day pays the first game's 30 coins, and no daily 20 for a second run that day.
TEST_F(AchievementTest, TheDaysAwardIsPaidOnceOnTheFirstDayToo) {
    start();
    EXPECT_EQ(world().getRunCoins(), 30);
    die();
    tap(dialogButton(testsupport::DialogButtonAt::SECOND_Y)); // give up: the first run is over
    session().restart();
    // The new scene is taken from the director after this step, because session() still refers to
    // the first run, as the check below confirms.
    step();
    auto* second = dynamic_cast<GameScene*>(eng::Director::getInstance()->getRunningScene());
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, &session());
    EXPECT_EQ(second->getMainLayer()->getRunCoins(), 0);
}

// Centred on the visible field, two thirds up, whatever the screen's shape (the height is fixed at 540).
TEST_F(AchievementTest, AnIconShowsInTheMiddleOfTheVisibleField) {
    struct Case {
        const char* name;
        eng::Size pixels;
        eng::Vec2 at;
    };
    // The visible width follows from the height of 540: 1024 x 768 gives 1024 / 768 * 540 = 720,
    // so the middle is at 360. A screen wider than 16:9 is cut to 960, one narrower than 4:3 to
    // 720. Two thirds of 540 is 360 in every case.
    const Case cases[] = {{"16:9", {960, 540}, {480, 360}},
                          {"15:9", {900, 540}, {450, 360}},
                          {"4:3", {1024, 768}, {360, 360}},
                          {"2:1, pillar-boxed to 16:9", {1080, 540}, {480, 360}},
                          {"portrait, letter-boxed to 4:3", {540, 960}, {360, 360}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start({.isFirstTime = false, .lastLoadDate = TODAY}, c.pixels);
        // Shown directly, so no case has to play up to 500 points first.
        world().getRunScore().showArchive(10, "gameIcon/archive500.png");
        EXPECT_EQ(world().getRunScore().getArchiveIcon()->getPosition(), c.at);
    }
}

TEST_F(AchievementTest, AnIconFadesInWaitsAndLeaves) {
    start();
    eng::Sprite* icon = nullptr;
    // start() without saved data is a first game, whose icon is already up. It is found by its
    // place, the middle of a 960 x 540 field.
    for (const eng::RefPtr<eng::Node>& child : world().getChildren()) {
        auto* sprite = dynamic_cast<eng::Sprite*>(child.get());
        if (sprite && sprite->getPosition() == eng::Vec2(480, 360)) {
            icon = sprite;
        }
    }
    ASSERT_NE(icon, nullptr);
    // Keeps the sprite alive after the layer lets it go, so its parent can still be asked for at
    // the end.
    eng::RefPtr<eng::Node> keep(icon);
    step(18);
    EXPECT_EQ(icon->getOpacity(), 255);
    // With the 18 frames of fading in, 110 frames after the start, a little under 2 s, the icon
    // has left the layer.
    step(60 + 30 + 2);
    EXPECT_EQ(icon->getParent(), nullptr);
}

} // namespace
