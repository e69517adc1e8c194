#include "data/SpriteData.h"
#include "engine/actions/Actions.h"
#include "engine/input/InputDispatcher.h"
#include "engine/ui/Menu.h"
#include "tests/support/HudAssets.h"
#include "tests/support/RunTest.h"

#include <array>
#include <vector>

namespace {

// What a frozen run must keep still and a resumed run must continue from.
struct RunState {
    unsigned frameCount;
    float background;
    float ground1;
    float ground2;
    float groundMonster;
    eng::Vec2 flyingMonster;
    eng::Vec2 hero;
    eng::Rect heroFrame; // where the frame shown lies in its sheet
    // Not only a scale: state() puts the shield's horizontal scale in x and its rotation in y, so
    // both of its animations are compared.
    eng::Vec2 shieldScale;
    std::string progress;
    // Floats are compared exactly. That works because the compared runs take the same number of
    // equal steps, so even a tiny drift counts as a difference.
    bool operator==(const RunState&) const = default;
};

// GoogleTest prints a RunState through this operator when a comparison fails.
std::ostream& operator<<(std::ostream& out, const RunState& s) {
    return out << "{frame " << s.frameCount << ", background " << s.background << ", ground " << s.ground1
               << "/" << s.ground2 << ", monsters " << s.groundMonster << " (" << s.flyingMonster.x << ","
               << s.flyingMonster.y << "), hero (" << s.hero.x << "," << s.hero.y << ") frame at "
               << s.heroFrame.origin.x << "," << s.heroFrame.origin.y << ", progress " << s.progress << "}";
}

class GameSceneTest : public testsupport::RunTest {
protected:
    // With the HUD's assets too: a pause needs its dialog, or the run goes on.
    static void SetUpTestSuite() {
        RunTest::SetUpTestSuite();
        testsupport::writeHudAssets(assetsFolder()->path());
    }

    // Looked up again on each call, so after another start() the helpers refer to the new session
    // and not to the one before.
    GameScene& session() { return *scenario().session(); }
    MainLayer& world() { return *scenario().world(); }

    // A ground-bound and a flying monster, a heroine in mid-jump and a shield that pulses.
    void populate() {
        _groundMonster = MonsterSprite::createWithFileName("smallstone.png");
        _groundMonster->setMonsterType(MONSTER_STONE);
        _groundMonster->setPosition(900, MainLayer::rightDown.y);
        _flyingMonster = MonsterSprite::createWithFileName("smallstone.png");
        _flyingMonster->setMonsterType(MONSTER_BEETLE);
        _flyingMonster->setPosition(900, 300);
        for (MonsterSprite* monster : {_groundMonster.get(), _flyingMonster.get()}) {
            world().getField().addBarrierMonster(monster);
        }
        _flyingMonster->runAction(eng::MoveBy::create(3.0f, {-900, 0}));
        world().runShell();
        world().controlHero();
    }

    RunState state() {
        MainLayer& w = world();
        const std::array<eng::Sprite*, 2> ground = w.getScroller().getGroundTiles();
        return {w.getFrameCount(),
                w.getScroller().getFarBackgrounds()[0]->getPositionX(),
                ground[0]->getPositionX(),
                ground[1]->getPositionX(),
                _groundMonster->getPositionX(),
                _flyingMonster->getPosition(),
                w.getHero()->getPosition(),
                w.getHero()->getTextureRect(),
                {w.getShield().getShield()->getScaleX(), w.getShield().getShield()->getRotation()},
                session().getControlLayer()->getProcessNum()->getString()};
    }

    // Held here so that state() can still read the monsters if the world drops them. A second
    // populate() replaces both.
    eng::RefPtr<MonsterSprite> _groundMonster;
    eng::RefPtr<MonsterSprite> _flyingMonster;
};

TEST_F(GameSceneTest, ASessionHoldsTheWorldAndTheHudAndStartsTheMusic) {
    start();
    EXPECT_EQ(world().getParent(), &session());
    EXPECT_EQ(world().getLocalZOrder(), 0);
    EXPECT_EQ(session().getControlLayer()->getLocalZOrder(), 1);
    EXPECT_EQ(world().getControlLayer(), session().getControlLayer());
    EXPECT_EQ(session().getChildrenCount(), 2u); // no dialog until it is needed
    // The dialogs exist from the start but have no place in the tree, which is why the child count
    // above is only two.
    EXPECT_NE(session().getPauseDialog(), nullptr);
    EXPECT_NE(session().getReviveDialog(), nullptr);
    EXPECT_NE(session().getOverDialog(), nullptr);
    EXPECT_TRUE(session()._isPlaying);
    EXPECT_EQ(adverts(), std::vector<int>{1001});
    EXPECT_EQ(scenario().audio().timesCalled("playMusic music/sound_bggame.mp3 loop"), 1);
}

TEST_F(GameSceneTest, PausingFreezesTheWholeRunAndResumingContinuesFromTheSameFrame) {
    start();
    populate();
    // After 20 frames she is still inside her 48-frame jump, so the pause has to hold an
    // unfinished arc as well as the scrolling.
    scenario().step(20);
    session().operateSchedulerAndActions(&session(), OPERATE_PAUSE);
    EXPECT_TRUE(world().isPaused());
    const RunState frozen = state();
    // Long enough for a leak to show: in 45 running frames the ground would move 270 units and the
    // far background 9.
    scenario().step(45);
    EXPECT_EQ(state(), frozen);
    session().operateSchedulerAndActions(&session(), OPERATE_RESUME);
    // 20 + 40 makes 60 running frames, 12 past the landing, so the comparison also covers the end
    // of the jump and the run animation. The stone has only come from 900 to 540 by then, far from
    // her at 192.
    scenario().step(40);
    const RunState resumed = state();

    // A run that never paused reaches the same state in the same number of running frames.
    start();
    populate();
    scenario().step(60);
    EXPECT_EQ(resumed, state());
}

TEST_F(GameSceneTest, PauseAndResumeSwitchTheDialogTouchMenusAndSound) {
    start();
    ControlLayer* hud = session().getControlLayer();
    // The cast gives null both for a missing tag and for a node that is no menu; the assertions
    // below stop the test before either is used.
    auto* pauseMenu = dynamic_cast<eng::Menu*>(hud->getChildByTag(ControlLayer::PAUSE_MENU_TAG));
    auto* callBookMenu = dynamic_cast<eng::Menu*>(hud->getChildByTag(ControlLayer::CALL_BOOK_MENU_TAG));
    ASSERT_NE(pauseMenu, nullptr);
    ASSERT_NE(callBookMenu, nullptr);
    // Drops what the start of the session played, so the counts below belong to the pause and the
    // resume alone.
    scenario().audio().clear();

    session().DoPause();
    EXPECT_EQ(session().getPauseDialog()->getParent(), &session());
    EXPECT_EQ(session().getPauseDialog()->getLocalZOrder(), GameScene::DIALOG_Z_ORDER);
    EXPECT_FALSE(session()._isPlaying);
    EXPECT_FALSE(world().isTouchEnabled());
    EXPECT_FALSE(hud->isTouchEnabled());
    EXPECT_FALSE(pauseMenu->isEnabled());
    EXPECT_FALSE(callBookMenu->isEnabled());
    EXPECT_EQ(session().getOperateFlag(), OPERATE_PAUSE);
    EXPECT_EQ(scenario().audio().timesCalled("pauseMusic"), 1);
    EXPECT_EQ(scenario().audio().timesCalled("pauseAllEffects"), 1);

    session().DoResume();
    EXPECT_EQ(session().getPauseDialog()->getParent(), nullptr);
    EXPECT_TRUE(session()._isPlaying);
    EXPECT_TRUE(world().isTouchEnabled());
    EXPECT_TRUE(pauseMenu->isEnabled());
    EXPECT_TRUE(callBookMenu->isEnabled());
    EXPECT_FALSE(world().isPaused());
    EXPECT_EQ(scenario().audio().timesCalled("resumeMusic"), 1);
    // The first 1001 comes from the start; the pause adds 1 and the resume adds 1001 again.
    EXPECT_EQ(adverts(), (std::vector<int>{1001, 1, 1001}));
}

// The saved sound flag means the music and every effect: a jump and its landing make no sound either.
TEST_F(GameSceneTest, WithTheSoundOffNoMusicOrEffectPlays) {
    // The callback runs before the world is set up, so the session already begins with the sound
    // off.
    start([] {
        SpriteData::sharedSpriteData()->setSound(false);
        SpriteData::sharedSpriteData()->setIsFirstTime(false);
        SpriteData::sharedSpriteData()->flush();
    });
    session().DoPause();
    session().DoResume();
    eng::InputDispatcher::getInstance()->queueTouchBegan(1, {480, 270});
    eng::InputDispatcher::getInstance()->queueTouchEnded(1, {480, 270});
    // The tap is handled in the first of these frames and the jump takes 48, so 60 frames include
    // the landing.
    scenario().step(60);
    EXPECT_EQ(world().getHero()->getHeroState(), HERO_RUN) << "she jumped and landed";
    for (const std::string& call : scenario().audio().calls()) {
        // The search is case-sensitive: it finds playMusic, pauseMusic and resumeMusic, but not
        // the lower-case "music/" folder in an effect's path.
        EXPECT_EQ(call.find("Music"), std::string::npos) << call;
        // rfind with position 0 matches only at the beginning, so a result of 0 would mean that
        // the call starts with playEffect.
        EXPECT_NE(call.rfind("playEffect", 0), 0u) << call;
    }
}

TEST_F(GameSceneTest, ATreeOutsideTheRunningSceneIsLeftAlone) {
    start();
    PauseDialog* dialog = session().getPauseDialog();
    // Sets the dialog running first; otherwise the check below could not tell whether the pause
    // had passed it by.
    dialog->resume();
    session().operateSchedulerAndActions(dialog, OPERATE_PAUSE);
    EXPECT_FALSE(dialog->isPaused());
    EXPECT_FALSE(session()._isPlaying); // the flag and the sound still follow
}

TEST_F(GameSceneTest, TheReviveDialogCanShowAgainInTheSameRun) {
    start();
    ReviveDialog* dialog = session().getReviveDialog();
    for (int death = 1; death <= 2; ++death) {
        SCOPED_TRACE(death);
        // The pause comes before heroDead() attaches the dialog, so the dialog is not frozen with
        // the rest and can take the player's answer.
        session().operateSchedulerAndActions(&session(), OPERATE_PAUSE);
        session().heroDead();
        EXPECT_EQ(dialog->getParent(), &session());
        EXPECT_FALSE(dialog->isPaused());
        EXPECT_TRUE(dialog->isTouchEnabled());
        scenario().step();
        session().heroRevive();
        EXPECT_EQ(dialog->getParent(), nullptr);
        EXPECT_FALSE(world().isPaused());
        EXPECT_TRUE(session()._isPlaying);
    }
    // 1001 from the start, then 1002 for each death and 1001 for each revival.
    EXPECT_EQ(adverts(), (std::vector<int>{1001, 1002, 1001, 1002, 1001}));
}

TEST_F(GameSceneTest, RestartStartsABrandNewSessionOfTheSameSceneType) {
    start();
    scenario().step(30);
    eng::RefPtr<GameScene> old = &session();
    session().restart();
    scenario().step();
    auto* next = dynamic_cast<GameScene*>(eng::Director::getInstance()->getRunningScene());
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, old.get());
    EXPECT_EQ(next->getSceneType(), GAME_SCENE_FIRST);
    EXPECT_TRUE(next->_isPlaying);
    EXPECT_FALSE(old->isRunning());
    EXPECT_EQ(next->getMainLayer()->getFrameCount(), 1u);
}

} // namespace
