// The intro played through the embedding on the baked assets, frame by frame from the first frame it runs:
// its timed steps and sounds on their frames, the caption rows and their pictures, and the skip button
// early on, which plays no story music and starts one game session only.

#include "frontend/QZNLayer.h"

#include "engine/render/TextureCache.h"
#include "frontend/CoverScene.h"
#include "platform/AdvertCode.h"
#include "tests/frontend/FrontEndTest.h"

#include <map>
#include <string>
#include <vector>

namespace {

using testsupport::FrontEndTest;

constexpr const char* STORY_MUSIC = "playMusic music/story/story.mp3 once";

class QZNLayerTest : public FrontEndTest {
protected:
    // From the cover into the intro: when it returns the intro has run its first frame.
    static void startTheIntro() {
        press(CoverScene::SMALL_START_TAG);
        ASSERT_EQ(sceneName(), "intro");
    }

    static QZNLayer* intro() {
        for (const eng::RefPtr<eng::Node>& child : scene()->getChildren()) {
            if (auto* layer = dynamic_cast<QZNLayer*>(child.get())) {
                return layer;
            }
        }
        return nullptr;
    }

    // The caption picture a row shows: its number, or 0 for none.
    static int pictureOfRow(int row) {
        eng::Texture* shown = intro()->getTipSprite(row)->getTexture();
        for (int picture = 1; picture <= 12; ++picture) {
            const std::string name = "ui/story/tips/t" + std::to_string(picture) + ".png";
            if (shown != nullptr && eng::TextureCache::getInstance()->getTextureForKey(name) == shown) {
                return picture;
            }
        }
        return 0;
    }
};

TEST_F(QZNLayerTest, EachStepAndSoundComesOnItsFrame) {
    startTheIntro();
    // Every change of a figure the trace shows, and every sound played or stopped, with the intro's frame
    // it came on (the first frame is 1).
    std::vector<std::pair<int, std::string>> events;
    nlohmann::json shown = trace()["intro"];
    std::size_t soundsHeard = audio().calls().size();
    for (int frame = 2; sceneName() == "intro"; ++frame) {
        ASSERT_LT(frame, 3000) << "the intro never ends";
        frames(1);
        const nlohmann::json line = trace();
        if (line.contains("intro")) {
            for (const auto& [key, value] : line["intro"].items()) {
                if (key != "caption" && shown[key] != value) {
                    events.emplace_back(frame, key + " " + value.dump());
                }
            }
            shown = line["intro"];
        }
        for (; soundsHeard < audio().calls().size(); ++soundsHeard) {
            const std::string& call = audio().calls()[soundsHeard];
            if (call.rfind("play", 0) == 0 || call.rfind("stop", 0) == 0) {
                events.emplace_back(frame, call);
            }
        }
    }
    // 60 frames a second: a step at t seconds comes on frame 60 t.
    const std::vector<std::pair<int, std::string>> expected = {
        {66, STORY_MUSIC},
        {966, "beach true"},
        {966, "mermaid true"},
        {1566, "boss true"},
        {1626, "mermaid false"}, // the boss reaches her a second later and carries her off
        {2286, "playEffect music/story/cry.mp3"},
        {2406, "heroine true"},
        {2406, "playEffect music/story/daxia.mp3"},
        // The hand-over: the story music stops and the session's starts; the fade shows from the next frame.
        {2766, "stopMusic"},
        {2766, "playMusic music/sound_bggame.mp3 loop"},
    };
    EXPECT_EQ(events, expected);
    EXPECT_EQ(sceneName(), "transition");
}

TEST_F(QZNLayerTest, TheCaptionRowsScrollAtTheirThresholdsThroughPictures1To12AndThenStay) {
    startTheIntro();
    const float height = eng::Director::getInstance()->getVisibleSize().height;
    // The second at which the top caption gives way to caption n + 1 (n from 1).
    const int changes[] = {7, 11, 14, 19, 22, 28, 32, 36, 40};
    int elapsed = 1;
    const auto runTo = [&elapsed](int frame) {
        frames(frame - elapsed);
        elapsed = frame;
    };
    runTo(59);
    EXPECT_EQ(trace()["intro"]["caption"], 0) << "no caption before the first tick, at 1 s";
    runTo(60);
    EXPECT_EQ(trace()["intro"]["caption"], 1);
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        const int second = changes[n - 1];
        runTo(second * 60 - 1);
        EXPECT_EQ(trace()["intro"]["caption"], n);
        runTo(second * 60);
        EXPECT_EQ(trace()["intro"]["caption"], n + 1);
        // A second later the rows are redrawn in their places with the next pictures, the third row
        // still too small to see.
        runTo(second * 60 + 60);
        const float scales[] = {1.0f, 0.7f, 0.0f};
        for (int row = 0; row < 3; ++row) {
            eng::Sprite* tip = intro()->getTipSprite(row);
            EXPECT_EQ(pictureOfRow(row), n + 1 + row) << "row " << row;
            EXPECT_FLOAT_EQ(tip->getScaleX(), scales[row]);
            EXPECT_FLOAT_EQ(tip->getPositionY(), height - 60.0f * static_cast<float>(row + 1));
        }
    }
    // Past the last threshold the rows stay on captions 10, 11 and 12 until the intro ends.
    runTo(2765);
    EXPECT_EQ(trace()["intro"]["caption"], 10);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(pictureOfRow(row), 10 + row);
        EXPECT_FLOAT_EQ(intro()->getTipSprite(row)->getPositionY(),
                        height - 60.0f * static_cast<float>(row + 1));
    }
}

TEST_F(QZNLayerTest, ASkipBeforeTheMusicPlaysNoStoryMusicAndStartsOneSession) {
    // The story music comes due on the intro's frame 66: a skip on that very frame comes first. The skip
    // button takes taps from the intro's frame 19, once the intro has settled.
    for (int skipFrame : {19, 30, 65, 66}) {
        SCOPED_TRACE(skipFrame);
        startOver();
        startTheIntro();
        frames(skipFrame - 2);
        const int advertsBefore = adverts(platform::ADVERT_RUN_STARTS);
        // Two taps in one frame, and another while the intro fades out.
        tapTwiceInOneFrame(centreOf(*widget(QZNLayer::SKIP_TAG)));
        EXPECT_TRUE(intro()->getIsJumped());
        frames(1);
        ASSERT_EQ(sceneName(), "transition");
        tap(eng::Vec2(860, 60));
        frames(static_cast<int>(QZNLayer::FADE_SECONDS * 60) + 2);
        EXPECT_EQ(sceneName(), "run");
        frames(120);
        EXPECT_EQ(audio().timesCalled(STORY_MUSIC), 0);
        EXPECT_EQ(adverts(platform::ADVERT_RUN_STARTS), advertsBefore + 2)
            << "one hand-over and one session starting";
    }
}

} // namespace
