#pragma once
// The fixture of the front end's tests: the game started through the embedding in the shared scenario (its
// seed, day and baked assets: desktop/SharedScenario.h, the headless runner's defaults), opening on its
// cover, with a recording host and recording audio, and a fresh data folder that outlives restarts of the
// game within a case. Taps aim at a widget's centre
// wherever the running screen put it, so the cases hold at every surface size.

#include "app/EmbeddingOptions.h"
#include "data/SpriteData.h"
#include "desktop/SharedScenario.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/services/Audio.h"
#include "engine/services/RecordingAudioBackend.h"
#include "engine/ui/widgets/Widget.h"
#include "platform/Embedding.h"
#include "platform/HostMethods.h"
#include "platform/RecordingHost.h"
#include "testing/FrameTrace.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace testsupport {

struct Surface {
    int width = 960;
    int height = 540;
};

class FrontEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        _host.provideEveryGameMethod();
        startGame();
    }
    void TearDown() override { stopGame(); }

    // Starts the game on the cover; a case may stop and start it again on the same saved data.
    void startGame(Surface surface = {}, std::uint32_t seed = desktop::SCENARIO_SEED) {
        EmbeddingOptions options;
        options.audio = AudioChoice::RECORDING;
        options.host = &_host;
        options.start = StartScene::COVER;
        options.savesSettleEachFrame = true;
        eng::Random::fixSeed(seed);
        desktop::fixClockAt(desktop::scenarioMoment());
        ASSERT_EQ(startEmbedding(options, desktop::SCENARIO_ASSETS, data().path().c_str(), surface.width,
                                 surface.height),
                  1);
        frames(1);
    }
    void stopGame() {
        tavoline_shutdown();
        eng::Random::unfix();
        eng::Clock::unfix();
    }
    void restartGame(Surface surface = {}, std::uint32_t seed = desktop::SCENARIO_SEED) {
        stopGame();
        startGame(surface, seed);
    }
    // A new player: the game started again on a data folder of its own.
    void startOver(Surface surface = {}, std::uint32_t seed = desktop::SCENARIO_SEED) {
        stopGame();
        _dataFolder = std::make_unique<TemporaryFolder>();
        startGame(surface, seed);
    }

    static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            tavoline_frame();
        }
    }

    static eng::Scene* scene() { return eng::Director::getInstance()->getRunningScene(); }
    template <class T> static T* running() { return dynamic_cast<T*>(scene()); }
    // The trace's line for the running scene, as the headless runner writes it.
    static nlohmann::json trace() { return nlohmann::json::parse(describeFrame(0)); }
    static std::string sceneName() { return trace()["scene"]; }

    // The first widget with that tag under `root` (the running scene unless given).
    template <class T = eng::ui::Widget> static T* widget(int tag, eng::Node* root = nullptr) {
        return dynamic_cast<T*>(eng::ui::findWidgetByTag(root != nullptr ? root : scene(), tag));
    }

    static eng::Vec2 centreOf(const eng::Node& node) {
        const eng::Size& size = node.getContentSize();
        return node.convertToWorldSpace({size.width / 2, size.height / 2});
    }

    // A touch that begins and ends at `design`, then one frame.
    static void tap(eng::Vec2 design) {
        const eng::Vec2 pixels = toWindowPixels(design);
        tavoline_touch_began(1, pixels.x, pixels.y);
        tavoline_touch_ended(1, pixels.x, pixels.y);
        frames(1);
    }
    static void tap(const eng::Node* node) {
        ASSERT_NE(node, nullptr);
        tap(centreOf(*node));
    }
    // Two taps at `design` that both reach the game in one frame, then one frame.
    static void tapTwiceInOneFrame(eng::Vec2 design) {
        const eng::Vec2 pixels = toWindowPixels(design);
        for (int finger : {1, 2}) {
            tavoline_touch_began(finger, pixels.x, pixels.y);
            tavoline_touch_ended(finger, pixels.x, pixels.y);
        }
        frames(1);
    }
    // A finger put down at `from` and moved to `to` in `steps` frames, then lifted, each step a frame.
    static void drag(eng::Vec2 from, eng::Vec2 to, int steps) {
        const eng::Vec2 start = toWindowPixels(from);
        tavoline_touch_began(1, start.x, start.y);
        frames(1);
        for (int step = 1; step <= steps; ++step) {
            const float part = static_cast<float>(step) / static_cast<float>(steps);
            const eng::Vec2 at = toWindowPixels(from + (to - from) * part);
            tavoline_touch_moved(1, at.x, at.y);
            frames(1);
        }
        const eng::Vec2 end = toWindowPixels(to);
        tavoline_touch_ended(1, end.x, end.y);
        frames(1);
    }
    // Taps the widget of that tag as a player would, once it takes touches (a dialog that has just shown
    // settles first), and runs the frame in which the next scene, if any, comes in.
    static void press(int tag, eng::Node* root = nullptr) {
        for (int waited = 0; widget(tag, root) != nullptr && widget(tag, root)->isSettling() && waited < 60;
             ++waited) {
            frames(1);
        }
        tap(widget(tag, root));
        frames(1);
    }

    static void backKey() {
        tavoline_back_key();
        frames(1);
    }

    static const eng::RecordingAudioBackend& audio() {
        return dynamic_cast<const eng::RecordingAudioBackend&>(*eng::Audio::getInstance().getBackend());
    }

    int exitRequests() const {
        const platform::HostCall exit{platform::methods::ACTIVITY_CLASS, "backButtonClicked", {}};
        return static_cast<int>(std::count(_host.calls().begin(), _host.calls().end(), exit));
    }
    int adverts(int code) const {
        const platform::HostCall advert{platform::methods::ACTIVITY_CLASS, "info", code};
        return static_cast<int>(std::count(_host.calls().begin(), _host.calls().end(), advert));
    }

    static SpriteData& saved() { return *SpriteData::sharedSpriteData(); }

    const TemporaryFolder& data() const { return *_dataFolder; }

    platform::RecordingHost _host;

private:
    std::unique_ptr<TemporaryFolder> _dataFolder = std::make_unique<TemporaryFolder>();

    static eng::Vec2 toWindowPixels(eng::Vec2 design) {
        return eng::Director::getInstance()->getScreenShape().toWindow(design);
    }
};

} // namespace testsupport
