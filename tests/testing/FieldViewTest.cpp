/*
 * Plays a scenario and compares what readFieldView() reports with the state of the world itself:
 * the monsters and their boxes, the show of a boss, the buttons of a dialog. Each test steps the
 * run until the situation it needs has come, with a limit on the frames, so that one that never
 * comes ends in a failed assertion instead of an endless loop. A view is read again after each
 * change.
 */
#include "testing/FieldView.h"

#include "data/SpriteData.h"
#include "tests/support/RunScenario.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

class FieldViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        options.settingsFolder = settings.path();
        options.invulnerable = true; // the runs last until a boss comes
        run = std::make_unique<testsupport::RunScenario>(options);
        ASSERT_NE(run->session(), nullptr);
    }

    // Members are destroyed in reverse order, so the scenario is gone before the folder with its
    // settings is removed.
    testsupport::TemporaryFolder settings;
    testsupport::RunScenarioOptions options;
    std::unique_ptr<testsupport::RunScenario> run;
};

TEST_F(FieldViewTest, ShowsWhatIsOnScreenWhereItTouches) {
    MainLayer& world = *run->world();
    for (int frame = 0; frame < 600 && world.getField().getBarrierMonsters().empty(); ++frame) {
        run->step();
    }
    ASSERT_FALSE(world.getField().getBarrierMonsters().empty());
    MonsterSprite& monster = *world.getField().getBarrierMonsters().front();

    // Only the front monster is moved, so the count below also needs any other barrier monster to
    // be on screen already.
    monster.setPosition(500, monster.getPositionY());
    FieldView view = readFieldView();
    EXPECT_EQ(view.scene, SceneKind::RUN);
    EXPECT_TRUE(view.inPlay);
    EXPECT_TRUE(view.buttons.empty()) << "a run in play has no screen of buttons";
    ASSERT_EQ(view.monsters.size(), world.getField().getBarrierMonsters().size());
    EXPECT_EQ(view.monsters.front().kind, monster.getMonsterType());
    EXPECT_EQ(view.monsters.front().box, monster.boundingBox());
    EXPECT_EQ(view.hero.box, world.getHero()->getBoundingBox());
    EXPECT_EQ(view.runSpot, MainLayer::heroPosition);

    // Two content widths past the right edge leave room for the part of the monster that lies left
    // of its position.
    monster.setPosition(view.screen.getMaxX() + 2 * monster.getContentSize().width, monster.getPositionY());
    view = readFieldView();
    EXPECT_EQ(view.monsters.size(), world.getField().getBarrierMonsters().size() - 1)
        << "off screen, it is not seen";
}

// A boss's show begins off screen, where the bot sees nothing of it: it sees the show once the boss is on
// screen, as it sees every other thing.
TEST_F(FieldViewTest, ABossOnShowIsSeenOnlyOnceItIsOnScreen) {
    MainLayer& world = *run->world();
    for (int frame = 0; frame < 4000 && !world.getIsBossShow(); ++frame) {
        run->step();
    }
    ASSERT_TRUE(world.getIsBossShow());
    int offScreen = 0;
    int onScreen = 0;
    // The view is read before the step, so the first reading is of the very frame on which the
    // show began.
    for (int frame = 0; frame < 300 && world.getIsBossShow(); ++frame) {
        const FieldView view = readFieldView();
        EXPECT_EQ(view.bossOnShow, !view.bosses.empty()) << "frame " << frame << " of the show";
        (view.bosses.empty() ? offScreen : onScreen) += 1;
        run->step();
    }
    EXPECT_GT(offScreen, 0) << "the show begins off screen";
    EXPECT_GT(onScreen, 0);
}

TEST_F(FieldViewTest, TheReviveDialogsButtonsOnceItHasSettled) {
    run->world()->startDying();
    // Stops at the first frame on which the view shows the dialog, which the check for no buttons
    // below depends on.
    for (int frame = 0; frame < 300 && readFieldView().dialog != ShownDialog::REVIVE; ++frame) {
        run->step();
    }
    FieldView view = readFieldView();
    ASSERT_EQ(view.dialog, ShownDialog::REVIVE);
    EXPECT_FALSE(view.inPlay);
    EXPECT_TRUE(view.buttons.empty()) << "a dialog just shown takes no touch yet";
    run->step(30);
    view = readFieldView();
    const auto has = [&view](ButtonRole role) {
        return std::any_of(view.buttons.begin(), view.buttons.end(),
                           [role](const FieldView::Button& button) { return button.role == role; });
    };
    EXPECT_TRUE(has(ButtonRole::REVIVE));
    EXPECT_TRUE(has(ButtonRole::GIVE_UP));
    EXPECT_EQ(view.coins, SpriteData::sharedSpriteData()->getCoin());
}

} // namespace
