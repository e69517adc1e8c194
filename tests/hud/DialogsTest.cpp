/*
 * Brings runs to the point where the pause, revive or result dialog shows, presses its buttons by
 * touch or focus key, and checks the session, the saved data and the scene that follows. The usual
 * path is start(), then pauseRun() or die(), then a tap; giving up on the revive dialog leads on
 * to the result dialog. A change of scene takes effect with the next frame, so a step() stands
 * between the button and the check of the running scene. session() goes on naming the run that
 * start() made, which is how a restarted run is told from it.
 */
#include "engine/services/RecordingAudioBackend.h"
#include "engine/ui/KeyFocus.h"
#include "engine/ui/widgets/ImageView.h"
#include "engine/ui/widgets/LoadingBar.h"
#include "engine/ui/widgets/TextAtlas.h"
#include "hud/OverDialog.h"
#include "hud/PauseDialog.h"
#include "hud/ReviveDialog.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SessionTest.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace {

using testsupport::DialogButtonAt;

class DialogsTest : public testsupport::SessionTest {
protected:
    // Finds a widget by tag in the dialog's tree and gives null when it is missing or of another
    // type. The tests use the result unchecked, so a tag and its type have to match the layout.
    template <class T> static T* widget(eng::Node* dialog, int tag) {
        return dynamic_cast<T*>(eng::ui::findWidgetByTag(dialog, tag));
    }
    static std::string text(eng::Node* dialog, int tag) {
        return widget<eng::ui::TextAtlas>(dialog, tag)->getString();
    }

    // Shown at z 200 over a session whose run stands still.
    void expectShownOverFrozenRun(eng::Layer* dialog) {
        EXPECT_EQ(dialog->getParent(), &session());
        // Any dialog that is neither the pause nor the revive one is taken for the result dialog,
        // so a further dialog would need its own name here.
        EXPECT_EQ(session().getShownDialogName(), dialog == session().getPauseDialog() ? std::string("pause")
                                                  : dialog == session().getReviveDialog()
                                                      ? std::string("revive")
                                                      : std::string("over"));
        EXPECT_EQ(dialog->getLocalZOrder(), GameScene::DIALOG_Z_ORDER);
        EXPECT_TRUE(world().isPaused());
        EXPECT_TRUE(world().getHero()->isPaused());
        EXPECT_FALSE(session()._isPlaying);
        // A run that goes on earns a point every six frames, so these 30 frames would add 5 if
        // only the flags said that it was frozen.
        const unsigned score = world().getScore();
        step(30);
        EXPECT_EQ(world().getScore(), score);
    }

    ReviveDialog* revive() { return session().getReviveDialog(); }
    // Buttons are hit by height, and the same height means another choice on each dialog: the
    // first is continue, revive or shop, the second restart, give up or play again.
    eng::Vec2 reviveButton() { return dialogButton(DialogButtonAt::FIRST_Y); }
    eng::Vec2 giveUpButton() { return dialogButton(DialogButtonAt::SECOND_Y); }
};

TEST_F(DialogsTest, PauseDialogFreezesTheRunAndContinueLetsItGoOn) {
    start();
    step(30);
    PauseDialog* pause = session().getPauseDialog();
    // The second round shows that the one dialog object can be closed and shown again, and freezes
    // the run as well as it did the first time.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        pauseRun();
        EXPECT_EQ(session().getPauseDialog(), pause);
        expectShownOverFrozenRun(pause);
        tap(dialogButton(DialogButtonAt::FIRST_Y));
        EXPECT_EQ(pause->getParent(), nullptr);
        EXPECT_TRUE(session()._isPlaying);
        const unsigned score = world().getScore();
        step(60);
        // 60 frames at a point every six make exactly 10: the pause neither lost the run's pace
        // nor paid for the time it stood still.
        EXPECT_EQ(world().getScore(), score + 10);
    }
}

TEST_F(DialogsTest, PauseDialogRestartsWithANewSessionAndGoesHomeToTheCover) {
    start();
    pauseRun();
    tap(dialogButton(DialogButtonAt::SECOND_Y));
    step(); // a new scene takes over at the start of a frame
    auto* restarted = dynamic_cast<GameScene*>(eng::Director::getInstance()->getRunningScene());
    ASSERT_NE(restarted, nullptr);
    EXPECT_NE(restarted, &session());
    EXPECT_TRUE(restarted->_isPlaying);

    // The maker hands out a bare pointer, so this reference keeps the scene alive until the
    // director takes it over and the last check has compared it.
    eng::RefPtr<eng::Scene> cover = eng::Scene::create();
    RunExits::setCoverMaker([&] { return cover.get(); });
    restarted->DoPause();
    settle();
    tap(dialogButton(DialogButtonAt::THIRD_Y));
    step();
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), cover.get());
}

// However many taps reach it in a frame, a restart builds one session, which spends one saved shield.
TEST_F(DialogsTest, TwoTapsInOneFrameOnRestartOrPlayAgainStartOneNewRun) {
    struct Case {
        const char* name;
        bool fromResult; // play again on the result dialog, else restart on the pause dialog
    };
    for (const Case c : {Case{"restart", false}, Case{"play again", true}}) {
        SCOPED_TRACE(c.name);
        // Each new run spends one shield: 3 becomes 2 here and 1 after the restart. A second run
        // built by the second tap would leave 0.
        start({.isFirstTime = false, .shellNumber = 3});
        if (c.fromResult) {
            die();
            tap(giveUpButton());
            settle();
        } else {
            pauseRun();
        }
        tapTwiceInOneFrame(dialogButton(DialogButtonAt::SECOND_Y));
        step();
        auto* next = dynamic_cast<GameScene*>(eng::Director::getInstance()->getRunningScene());
        ASSERT_NE(next, nullptr);
        EXPECT_NE(next, &session());
        SpriteData::purge(); // what was written, not what is held
        EXPECT_EQ(saved().getShellNumber(), 1) << "one for the first run, one for the new one";
    }
}

TEST_F(DialogsTest, ACancelledTouchOnAButtonDoesNothing) {
    start();
    pauseRun();
    touchDown(dialogButton(DialogButtonAt::FIRST_Y));
    touchCancel(dialogButton(DialogButtonAt::FIRST_Y));
    // The dialog still showing tells that continue was not taken, though the touch went down right
    // on it.
    EXPECT_EQ(session().getPauseDialog()->getParent(), &session());
}

TEST_F(DialogsTest, ReviveIsPaidWithAFeatherOrMoreThan1500Coins) {
    struct Case {
        const char* name;
        int feathers;
        int coins;
        bool revived;
        int feathersLeft;
        int coinsLeft;
    };
    // A feather is used before any coins, which stay at 100. Without one, 1500 coins are taken,
    // but the player must hold more than that: 1501 leaves 1, while exactly 1500 buys nothing.
    const Case cases[] = {
        {"a feather", 2, 100, true, 1, 100},
        {"one coin more than the price", 0, 1501, true, 0, 1},
        {"exactly the price", 0, 1500, false, 0, 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start({.isFirstTime = false, .coin = c.coins, .resurgenceNumber = c.feathers});
        // The record is emptied so that the refusal sound counted below can only come from this
        // case's own death and tap.
        scenario().audio().clear();
        die();
        expectShownOverFrozenRun(revive());
        EXPECT_EQ(text(revive(), ReviveDialog::FEATHER_NUM_TAG), std::to_string(c.feathers));
        EXPECT_EQ(text(revive(), ReviveDialog::COIN_NUM_TAG), std::to_string(c.coins));
        // The picture and the badge follow the feathers alone, so the player sees whether the
        // button uses a feather or buys one before pressing it.
        EXPECT_EQ(widget<eng::ui::ImageView>(revive(), ReviveDialog::FEATHER_IMG_TAG)->getTextureFile(),
                  c.feathers > 0 ? "ui/use_feather.png" : "ui/buy_feather.png");
        EXPECT_EQ(widget<eng::ui::ImageView>(revive(), ReviveDialog::FEATHER_BADGE_TAG)->isVisible(),
                  c.feathers > 0);

        tap(reviveButton());
        // A refused revive leaves the dialog up and the run stopped, so the player can still give
        // up.
        EXPECT_EQ(revive()->getParent() == nullptr, c.revived);
        EXPECT_EQ(session()._isPlaying, c.revived);
        EXPECT_EQ(scenario().audio().timesCalled("playEffect music/nocoin.mp3"), c.revived ? 0 : 1);
        SpriteData::purge(); // what was written, not what is held
        EXPECT_EQ(saved().getResurgenceNumber(), c.feathersLeft);
        EXPECT_EQ(saved().getCoin(), c.coinsLeft);
    }
}

// A jump tap or press that lands just as the revive dialog shows was meant for the run: it must not spend
// the feather. The dialog takes touches and the focus keys from 0.3 s (18 frames) after it shows.
TEST_F(DialogsTest, ATapOrKeyMeantForTheRunAsTheReviveDialogShowsSpendsNothing) {
    struct Case {
        const char* name;
        std::function<void()> beforeItShows; // in the frame before
        std::function<void()> afterItShows;
        bool revived;
    };
    const auto pressByKey = [] {
        eng::KeyFocus::press();                       // shows the focus
        eng::KeyFocus::move(eng::FocusDirection::Up); // onto the revive button, above give up
        eng::KeyFocus::press();
    };
    // The cases stand on both sides of the 18-frame limit, by touch and by key. A touch that went
    // down before the dialog showed must not count either, even when it ends on the button.
    const Case cases[] = {
        {"a tap beginning in the next frame", [] {}, [&] { tap(reviveButton()); }, false},
        {"a tap beginning 17 frames after", [] {},
         [&] {
             // The tap itself begins in the frame after these steps, so 16 of them put it on the
             // 17th, one short of the limit; 17 steps put it on the 18th, the first that counts.
             step(16);
             tap(reviveButton());
         },
         false},
        {"a touch that began before it showed and ends on the button", [&] { touchDown(reviveButton()); },
         [&] { touchUp(reviveButton()); }, false},
        {"the focus keys at once", [] {}, pressByKey, false},
        {"a tap beginning 18 frames after", [] {},
         [&] {
             step(17);
             tap(reviveButton());
         },
         true},
        {"the focus keys once it has settled", [] {},
         [&] {
             settle();
             pressByKey();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start({.isFirstTime = false, .resurgenceNumber = 1});
        // The dying is started and stepped by hand, as the case needs a frame before the dialog
        // shows in which to begin its touch.
        world().startDying();
        int frames = 0;
        // The loop ends as soon as the dialog gets a parent, so what follows begins right at its
        // showing; 300 frames bound the wait.
        for (; revive()->getParent() == nullptr && frames < 300; ++frames) {
            if (frames == 10) {
                c.beforeItShows(); // its dying takes longer than this
            }
            step();
        }
        // More than 11 steps prove that the hook at step 10 ran, and ran while the dialog was not
        // yet up. A shorter dying would quietly skip it.
        ASSERT_GT(frames, 11);
        c.afterItShows();
        EXPECT_EQ(session()._isPlaying, c.revived);
        SpriteData::purge(); // what was written, not what is held
        // The one feather is the measure: it is spent exactly when the case expects a revival, and
        // is still saved otherwise.
        EXPECT_EQ(saved().getResurgenceNumber(), c.revived ? 0 : 1);
    }
}

// Jump keys pressed twice while a dialog shows: the first only shows the focus, the second presses it. It
// must land on the choice that loses nothing, wherever the layout puts the buttons (these stand-ins put
// restart and give up in the middle).
TEST_F(DialogsTest, TwoPressesOnAFreshDialogTakeItsSafeButton) {
    struct Case {
        const char* name;
        std::function<void()> show;
        int firstFocus;
    };
    const Case cases[] = {
        {"pause", [&] { pauseRun(); }, PauseDialog::CONTINUE_TAG},
        {"revive", [&] { die(); }, ReviveDialog::REVIVE_TAG},
        {"over",
         [&] {
             die();
             tap(giveUpButton());
             settle();
         },
         OverDialog::PLAY_AGAIN_TAG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The one feather lets the revive button be paid for.
        start({.isFirstTime = false, .resurgenceNumber = 1});
        step(30);
        c.show();
        // A single press only brings up the focus, so the button it rests on can be read before
        // anything is chosen.
        eng::KeyFocus::press();
        const eng::Node* focused = eng::KeyFocus::focused();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->getTag(), c.firstFocus);
    }
    start();
    pauseRun();
    GameScene* paused = &session();
    // Here the second press goes through as well. Had the focus been on restart, the step below
    // would bring in a new scene; a run that plays on in the same scene means that continue was
    // pressed.
    eng::KeyFocus::press();
    eng::KeyFocus::press();
    step();
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), paused) << "the run was restarted";
    EXPECT_TRUE(paused->_isPlaying);
}

// 900000 coins buy 600 feathers: however many the player holds, the count stays on its badge, and one that
// fits keeps its laid-out size.
TEST_F(DialogsTest, TheFeatherCountShrinksToFitItsBadge) {
    // Badge and number may sit under different parents with their own scales, so both are carried
    // into world coordinates before their edges are compared.
    const auto box = [](const eng::Node& node) {
        const eng::Size& size = node.getContentSize();
        return node.getNodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
    };
    // The short count comes last, after the ones that may have to shrink. Only 1 is held to full
    // scale; 100 and 99999 just have to stay between the badge's edges.
    for (int feathers : {100, 99999, 1}) {
        SCOPED_TRACE(feathers);
        start({.isFirstTime = false, .resurgenceNumber = feathers});
        die();
        const eng::Rect badge = box(*widget<eng::ui::ImageView>(revive(), ReviveDialog::FEATHER_BADGE_TAG));
        const auto* number = widget<eng::ui::TextAtlas>(revive(), ReviveDialog::FEATHER_NUM_TAG);
        const eng::Rect count = box(*number);
        EXPECT_GE(count.getMinX(), badge.getMinX());
        EXPECT_LE(count.getMaxX(), badge.getMaxX());
        if (feathers == 1) {
            EXPECT_FLOAT_EQ(number->getScaleX(), 1.0f) << "shrunk for an earlier count, it grows back";
        }
    }
}

TEST_F(DialogsTest, TheSameReviveDialogShowsAtEveryDeathRefreshed) {
    // With a single feather the second death must show different contents from the first: the
    // count 0, the buying picture and no badge. Contents left over from the first showing would
    // fail.
    start({.isFirstTime = false, .resurgenceNumber = 1});
    die();
    ReviveDialog* first = revive();
    tap(reviveButton());
    step(120);
    die();
    EXPECT_EQ(revive(), first);
    expectShownOverFrozenRun(first);
    EXPECT_EQ(text(first, ReviveDialog::FEATHER_NUM_TAG), "0");
    EXPECT_EQ(widget<eng::ui::ImageView>(first, ReviveDialog::FEATHER_IMG_TAG)->getTextureFile(),
              "ui/buy_feather.png");
    EXPECT_FALSE(widget<eng::ui::ImageView>(first, ReviveDialog::FEATHER_BADGE_TAG)->isVisible());
}

TEST_F(DialogsTest, GivingUpShowsTheResultDialogOverTheFrozenRun) {
    // No achievement: not a first game, already seen today, no best score to beat.
    keepHeroUnhurt();
    // With no best score saved, this run's score becomes the best, so both labels must show the
    // same number.
    start({.isFirstTime = false, .coin = 50, .highScore = 0, .lastLoadDate = testsupport::scenarioDay()});
    // Ten seconds are 600 frames, or 100 points at one every six; the check below asks for at
    // least that, so the gold is never zero.
    step(60 * 10);
    die();
    const unsigned score = world().getScore();
    ASSERT_GE(score, 100u);
    tap(giveUpButton());
    OverDialog* over = session().getOverDialog();
    EXPECT_EQ(revive()->getParent(), nullptr);
    expectShownOverFrozenRun(over);
    EXPECT_EQ(text(over, OverDialog::BEST_SCORE_TAG), std::to_string(score));
    EXPECT_EQ(text(over, OverDialog::GAME_SCORE_TAG), std::to_string(score));
    // Gold is a twentieth of the score, rounded down: 100 points give 5, and the total beside it
    // is then 50 + 5 = 55. A score of 119 would still give 5.
    EXPECT_EQ(text(over, OverDialog::GAME_GOLD_TAG), std::to_string(score / 20));
    EXPECT_EQ(text(over, OverDialog::COINS_TAG), std::to_string(50 + score / 20));
    EXPECT_EQ(widget<eng::ui::LoadingBar>(over, OverDialog::TASK_BAR_TAG)->getPercent(), 0);
    EXPECT_EQ(widget<eng::ui::ImageView>(over, OverDialog::TASK_RADIO_TAG)->getTextureFile(),
              "ui/task_radio_2.png");
    EXPECT_EQ(widget<eng::ui::ImageView>(over, OverDialog::TASK_MESSAGE_TAG)->getTextureFile(),
              "ui/task_0.png");

    eng::RefPtr<eng::Scene> shop = eng::Scene::create();
    RunExits::setShopMaker([&] { return shop.get(); });
    tap(dialogButton(DialogButtonAt::FIRST_Y));
    step();
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), shop.get());
}

// A dialog whose file is gone has no button to leave it by: the session does what the dialog's safe button
// does, with a line naming the file, and the run's end still pays and saves.
TEST_F(DialogsTest, ADialogWithoutItsFileDoesWhatItsSafeButtonDoes) {
    struct Case {
        const char* file;
        bool dies;
        bool givesUp; // on a revive dialog that shows
    };
    const Case cases[] = {
        {PauseDialog::LAYOUT_FILE, false, false},
        {ReviveDialog::LAYOUT_FILE, true, false},
        {OverDialog::LAYOUT_FILE, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::filesystem::path file = std::filesystem::path(assetsFolder()->path()) / c.file;
        const std::filesystem::path aside = file.string() + ".gone";
        // The file is away only while start() builds the session, and is put back right after it
        // so that the later cases find their files. The log capture begins before start(), so a
        // line written during the building is caught too.
        std::filesystem::rename(file, aside);
        testsupport::LogCapture log;
        eng::RefPtr<eng::Scene> cover = eng::Scene::create();
        RunExits::setCoverMaker([&] { return cover.get(); });
        start({.highScore = 0});
        std::filesystem::rename(aside, file);
        // The run needs some points before it ends: the best score starts at 0, so a saved one
        // above 0 proves that the end of this run was paid and saved.
        step(60 * 5);
        if (!c.dies) {
            session().DoPause();
            // An empty name means that no dialog is taken as shown, so nothing blocks the run that
            // goes on.
            EXPECT_EQ(session().getShownDialogName(), std::string());
            EXPECT_TRUE(session()._isPlaying) << "the run goes on, as continue would have it";
        } else {
            // Without the revive dialog, a death leads straight on to the result dialog. Without
            // the result dialog, the revive one still shows and giving up on it leads to the
            // cover.
            die();
            if (c.givesUp) {
                tap(giveUpButton());
            }
            // The cover takes over only at the start of a frame, so the running scene is looked at
            // after one more.
            step();
            EXPECT_GT(saved().getHighScore(), 0) << "the run's end saved its score";
            const bool home = eng::Director::getInstance()->getRunningScene() == cover.get();
            EXPECT_EQ(home, c.givesUp) << "the result dialog goes home as its home button does";
            if (!home) {
                EXPECT_EQ(session().getShownDialogName(), std::string("over"));
            }
        }
        const std::vector<std::string> lines = log.all();
        // The file's name and the message must stand in the same line, so a message about another
        // file does not pass. The lines caught are printed on failure.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&c](const std::string& line) {
            return line.find(c.file) != std::string::npos &&
                   line.find("no button leaves") != std::string::npos;
        })) << ::testing::PrintToString(lines);
        finish();
    }
}

TEST_F(DialogsTest, TaskBarShowsWholePercentsOfFifteenTasks) {
    struct Case {
        int task;
        bool finished;
        float percent;
        const char* radio;
    };
    // The share is cut to a whole percent, not rounded: 7 of 15 is 46.67 and shows 46. The radio
    // picture follows the finished flag, and the message picture is named after the task number.
    const Case cases[] = {{0, false, 0, "ui/task_radio_2.png"},
                          {7, false, 46, "ui/task_radio_2.png"},
                          {15, true, 100, "ui/task_radio_1.png"}};
    start();
    OverDialog* over = session().getOverDialog();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        // The dialog is filled directly, without being shown or a run ending, so any task number
        // can be tried; the other values play no part in these checks.
        over->setResultData(1, 2, 3, 4, c.task, c.finished, 0);
        EXPECT_EQ(widget<eng::ui::LoadingBar>(over, OverDialog::TASK_BAR_TAG)->getPercent(), c.percent);
        EXPECT_EQ(widget<eng::ui::ImageView>(over, OverDialog::TASK_RADIO_TAG)->getTextureFile(), c.radio);
        EXPECT_EQ(widget<eng::ui::ImageView>(over, OverDialog::TASK_MESSAGE_TAG)->getTextureFile(),
                  "ui/task_" + std::to_string(c.task) + ".png");
    }
}

TEST_F(DialogsTest, PlayAgainStartsABrandNewRun) {
    start({.isFirstTime = false});
    // The first run earns about 20 points in these two seconds, so a score carried over into the
    // new run would show.
    step(120);
    die();
    tap(giveUpButton());
    settle();
    tap(dialogButton(DialogButtonAt::SECOND_Y));
    // One frame is enough to bring in the new scene and too short to earn a point, so its score
    // must still be exactly 0.
    step();
    auto* next = dynamic_cast<GameScene*>(eng::Director::getInstance()->getRunningScene());
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, &session());
    EXPECT_EQ(next->getMainLayer()->getScore(), 0u);
    EXPECT_TRUE(next->_isPlaying);
}

} // namespace
