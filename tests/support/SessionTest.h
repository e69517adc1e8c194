#pragma once
// The fixture of HUD, dialog and run-end tests: a game session on the run's and the HUD's stand-in assets,
// started after the saved data a case asks for, with touches and keys fed the way the platform feeds them
// and each followed by one frame.

#include "data/SpriteData.h"
#include "engine/core/Director.h"
#include "engine/input/InputDispatcher.h"
#include "hud/DialogLayout.h"
#include "run/RunExits.h"
#include "tests/support/HudAssets.h"
#include "tests/support/RunTest.h"

#include <optional>
#include <string>

namespace testsupport {

// Saved values a case starts with; unset ones keep what a player's first start gives.
struct SavedData {
    std::optional<bool> isFirstTime = std::nullopt;
    std::optional<int> coin = std::nullopt;
    std::optional<int> shellNumber = std::nullopt;
    std::optional<int> callBookNumber = std::nullopt;
    std::optional<int> resurgenceNumber = std::nullopt;
    std::optional<int> highScore = std::nullopt;
    std::optional<std::string> lastLoadDate = std::nullopt;
};

class SessionTest : public RunTest {
protected:
    static void SetUpTestSuite() {
        RunTest::SetUpTestSuite();
        writeHudAssets(assetsFolder()->path());
    }

    void TearDown() override {
        RunTest::TearDown();
        RunExits::setCoverMaker(nullptr);
        RunExits::setShopMaker(nullptr);
    }

    // A fresh session on a fresh settings folder, built for a screen of `framePixels`; a case may start
    // several in turn.
    RunScenario& start(const SavedData& saved = {}, eng::Size framePixels = {960, 540}) {
        pendingSavedData() = saved;
        return RunTest::start(&storePendingSavedData, framePixels);
    }

    GameScene& session() { return *scenario().session(); }
    MainLayer& world() { return *scenario().world(); }
    ControlLayer& hud() { return *scenario().session()->getControlLayer(); }
    static SpriteData& saved() { return *SpriteData::sharedSpriteData(); }

    void step(int frames = 1) { scenario().step(frames); }

    void tap(eng::Vec2 at) {
        touchDown(at);
        touchUp(at);
    }
    void touchDown(eng::Vec2 at) {
        eng::InputDispatcher::getInstance()->queueTouchBegan(1, toWindowPixels(at));
        step();
    }
    void touchUp(eng::Vec2 at) {
        eng::InputDispatcher::getInstance()->queueTouchEnded(1, toWindowPixels(at));
        step();
    }
    // Two quick taps that both come in one frame, each touching and leaving.
    void tapTwiceInOneFrame(eng::Vec2 at) {
        eng::InputDispatcher* input = eng::InputDispatcher::getInstance();
        for (int finger : {1, 2}) {
            input->queueTouchBegan(finger, toWindowPixels(at));
            input->queueTouchEnded(finger, toWindowPixels(at));
        }
        step();
    }
    void touchCancel(eng::Vec2 at) {
        eng::InputDispatcher::getInstance()->queueTouchCancelled(1, toWindowPixels(at));
        step();
    }
    void releaseKey(eng::KeyCode key) {
        eng::InputDispatcher::getInstance()->queueKeyReleased(key);
        step();
    }

    // The frames a dialog that has just shown takes before it takes touches.
    static constexpr int DIALOG_SETTLING_FRAMES =
        static_cast<int>(DialogLayout::SETTLING_SECONDS * 60 + 0.5f);
    void settle() { step(DIALOG_SETTLING_FRAMES); }

    // The heroine's death as a fatal hurt ends it: her dying animation, then the frozen run with the
    // revive dialog, settled.
    void die() {
        world().startDying();
        step(60);
        settle();
    }
    // The run paused with its dialog, settled.
    void pauseRun() {
        session().DoPause();
        settle();
    }

    // Where the HUD's buttons are on a 960 x 540 screen.
    static eng::Vec2 pauseButton() {
        return {960.0f - HudAssetSizes::PAUSE_BUTTON / 2 - 10, 540.0f - HudAssetSizes::PAUSE_BUTTON / 2 - 10};
    }
    static eng::Vec2 callBookButton() { return {960.0f - 70, HudAssetSizes::CALL_BOOK_HEIGHT / 2.0f}; }
    static eng::Vec2 dialogButton(float y) { return {DialogButtonAt::X, y}; }

private:
    static eng::Vec2 toWindowPixels(eng::Vec2 design) {
        return eng::Director::getInstance()->getScreenShape().toWindow(design);
    }

    static SavedData& pendingSavedData() {
        static SavedData data;
        return data;
    }
    static void storePendingSavedData() {
        const SavedData& wanted = pendingSavedData();
        SpriteData& data = *SpriteData::sharedSpriteData();
        if (wanted.isFirstTime)
            data.setIsFirstTime(*wanted.isFirstTime);
        if (wanted.coin)
            data.setCoin(*wanted.coin);
        if (wanted.shellNumber)
            data.setShellNumber(*wanted.shellNumber);
        if (wanted.callBookNumber)
            data.setCallBookNumber(*wanted.callBookNumber);
        if (wanted.resurgenceNumber)
            data.setResurgenceNumber(*wanted.resurgenceNumber);
        if (wanted.highScore)
            data.setHighScore(*wanted.highScore);
        if (wanted.lastLoadDate)
            data.setLastLoadDate(*wanted.lastLoadDate);
        data.flush();
    }
};

} // namespace testsupport
