#include "bot/SwordForesight.h"

#include <gtest/gtest.h>

namespace {

const eng::Rect PRINCESS(718, 300, 100, 120);
const eng::Rect BLADE(788, 140, 60, 70);
constexpr float SWORD_SPEED = -13.3f;
// She shows for 45 views before the sword does, on her 46th.
constexpr int THROWN_AFTER = 45;

FieldView field(bool princessShows, std::optional<eng::Rect> sword = std::nullopt) {
    FieldView view;
    view.scene = SceneKind::RUN;
    view.inPlay = true;
    if (princessShows) {
        view.bosses.push_back({3, PRINCESS});
    }
    view.sword = sword;
    return view;
}

eng::Rect flown(int frames) {
    return eng::Rect({BLADE.getMinX() + SWORD_SPEED * static_cast<float>(frames), BLADE.getMinY()},
                     BLADE.size);
}

// The princess shows, throws after THROWN_AFTER views and leaves; the sword flies on for `flight` views.
void watchAThrow(bot::SwordForesight& foresight, int flight = 40) {
    for (int view = 1; view <= THROWN_AFTER; ++view) {
        foresight.see(field(true));
    }
    for (int frame = 0; frame < flight; ++frame) {
        foresight.see(field(frame < 30, flown(frame)));
    }
    foresight.see(field(false));
}

TEST(SwordForesightTest, AfterOneThrowItExpectsTheNextSwordWhereAndWhenItWillFly) {
    bot::SwordForesight foresight;
    foresight.see(field(true));
    EXPECT_FALSE(foresight.expected()) << "a player who has never seen her throw expects nothing";
    foresight.see(field(false));
    watchAThrow(foresight);
    EXPECT_FALSE(foresight.expected()) << "she is away";

    foresight.see(field(true));
    const std::optional<bot::TrackedThing> expected = foresight.expected();
    ASSERT_TRUE(expected);
    EXPECT_EQ(expected->kind, bot::KIND_SWORD);
    EXPECT_NEAR(expected->velocity.x, SWORD_SPEED, 0.01f);
    // Flying on at its speed from her first view, it stands where the sword starts on her 46th.
    const float framesToGo = THROWN_AFTER;
    EXPECT_NEAR(expected->box.getMinX() + expected->velocity.x * framesToGo, BLADE.getMinX(), 0.01f);
    EXPECT_EQ(expected->box.getMinY(), BLADE.getMinY());
    EXPECT_EQ(expected->box.size, BLADE.size);

    for (int view = 2; view <= THROWN_AFTER + 1; ++view) {
        foresight.see(field(true));
    }
    EXPECT_TRUE(foresight.expected()) << "its time has come";
    foresight.see(field(true));
    EXPECT_FALSE(foresight.expected()) << "past its time, the bot no longer counts on it";
    foresight.see(field(true, BLADE));
    EXPECT_FALSE(foresight.expected()) << "a sword in flight is seen, not expected";
}

} // namespace
