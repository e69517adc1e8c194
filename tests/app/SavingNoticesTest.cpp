// What the player sees of their progress being saved: a notice over the screen when saving fails, when it
// works again, and when this copy of the game plays without saving. The game plays on the baked assets
// through the embedding, with its saves on disk at the end of each frame.

#include "app/SavingNotices.h"

#include "app/EmbeddingOptions.h"
#include "desktop/SharedScenario.h"
#include "engine/core/Director.h"
#include "engine/services/AtomicFile.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/Menu.h"
#include "engine/ui/widgets/ImageView.h"
#include "frontend/ShopScene.h"
#include "hud/ControlLayer.h"
#include "platform/Embedding.h"
#include "platform/RecordingHost.h"
#include "run/GameScene.h"
#include "testing/AtomicFileFaults.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

std::atomic<bool> diskFull{false};
bool failWhenTheDiskIsFull(eng::AtomicFileStep step, const std::string&) {
    return step != eng::AtomicFileStep::WRITE || !diskFull;
}

class SavingNoticesTest : public ::testing::Test {
protected:
    void SetUp() override { _host.provideEveryGameMethod(); }
    void TearDown() override {
        tavoline_shutdown();
        eng::setAtomicFileStepHook(nullptr);
        diskFull = false;
    }

    void start(StartScene scene = StartScene::COVER, int width = 1280, int height = 720) {
        EmbeddingOptions options;
        options.audio = AudioChoice::NONE;
        options.host = &_host;
        options.start = scene;
        options.savesSettleEachFrame = true;
        ASSERT_EQ(startEmbedding(options, desktop::SCENARIO_ASSETS, _data.path().c_str(), width, height), 1);
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) {
            tavoline_frame();
        }
    }
    static SavingNotices& notices() {
        return *dynamic_cast<SavingNotices*>(eng::Director::getInstance()->getOverlay());
    }

    // Shows every notice and the mark over the screen and checks where they fall.
    void check(StartScene first, bool shop, int width, int height);

    platform::RecordingHost _host;
    testsupport::TemporaryFolder _data;
};

TEST_F(SavingNoticesTest, ASecondCopyOnTheDataFolderSaysOnScreenThatItPlaysWithoutSaving) {
    eng::SettingsStore firstCopy;
    ASSERT_TRUE(firstCopy.open(_data.path()));
    testsupport::LogCapture log;
    start();
    frames(1);
    EXPECT_EQ(notices().getShownPicture(), SavingNotices::NOT_SAVING_PICTURE);
    EXPECT_EQ(notices().getMarkPicture(), SavingNotices::NOT_SAVING_MARK);
    const auto saidInTheLog = [&log] {
        const std::vector<std::string> lines = log.problems();
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("plays without saving") != std::string::npos;
        });
    };
    EXPECT_EQ(saidInTheLog(), 1);

    // Saving stays off, and is not told again.
    tavoline_sound_key();
    frames(static_cast<int>(SavingNotices::NOT_SAVING_SECONDS * 60));
    EXPECT_EQ(notices().getShownPicture(), "") << "the notice goes after its time";
    tavoline_sound_key();
    frames(60 * 60);
    EXPECT_EQ(notices().getShownPicture(), "");
    EXPECT_EQ(notices().getMarkPicture(), SavingNotices::NOT_SAVING_MARK)
        << "the mark stays for as long as it does not save";
    EXPECT_EQ(saidInTheLog(), 1);
}

// The box `node` and its shown descendants cover on screen; a menu counts by its items alone.
eng::Rect shownBox(const eng::Node& node) {
    std::optional<eng::Rect> box;
    const auto add = [&box](const eng::Rect& more) {
        if (!box) {
            box = more;
            return;
        }
        const float minX = std::min(box->getMinX(), more.getMinX());
        const float minY = std::min(box->getMinY(), more.getMinY());
        const float maxX = std::max(box->getMaxX(), more.getMaxX());
        const float maxY = std::max(box->getMaxY(), more.getMaxY());
        box = eng::Rect(minX, minY, maxX - minX, maxY - minY);
    };
    const std::function<void(const eng::Node&)> walk = [&](const eng::Node& at) {
        const eng::Size& size = at.getContentSize();
        if (dynamic_cast<const eng::Menu*>(&at) == nullptr && size.width > 0 && size.height > 0) {
            add(at.getNodeToWorldTransform().applyToRect({0, 0, size.width, size.height}));
        }
        for (const eng::RefPtr<eng::Node>& child : at.getChildren()) {
            if (child->isVisible()) {
                walk(*child);
            }
        }
    };
    walk(node);
    return box.value_or(eng::Rect());
}

bool overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

// What a notice must not cover on each screen: the cover's title, the shop's heading (the top of its panel)
// and every piece of a run's HUD (the score and progress panels, the pause and call-book buttons).
std::vector<eng::Rect> headingsAndHud() {
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    std::vector<eng::Rect> kept;
    if (auto* session = dynamic_cast<GameScene*>(scene)) {
        for (const eng::RefPtr<eng::Node>& piece : session->getControlLayer()->getChildren()) {
            if (piece->isVisible() && !piece->getChildren().empty()) {
                kept.push_back(shownBox(*piece));
            }
        }
        return kept;
    }
    if (dynamic_cast<ShopScene*>(scene) != nullptr) {
        const eng::Rect panel = shownBox(*eng::ui::findWidgetByTag(scene, ShopScene::PANEL_TAG));
        constexpr float HEADING = 70;
        kept.emplace_back(panel.getMinX(), panel.getMaxY() - HEADING, panel.size.width, HEADING);
        return kept;
    }
    const std::function<void(const eng::Node&)> findTitle = [&](const eng::Node& at) {
        if (const auto* picture = dynamic_cast<const eng::ui::ImageView*>(&at);
            picture != nullptr && picture->getTextureFile() == "ui/cover/title.png") {
            kept.push_back(shownBox(at));
        }
        for (const eng::RefPtr<eng::Node>& child : at.getChildren()) {
            findTitle(*child);
        }
    };
    findTitle(*scene);
    return kept;
}

// Every notice and the mark on the cover, the shop and a run, on a wide and a 4:3 screen: inside the
// screen, clear of the screen's title or heading and of every piece of the HUD, and of each other.
TEST_F(SavingNoticesTest, TheNoticesAndTheMarkCoverNoTitleHeadingOrPieceOfTheHud) {
    struct Screen {
        const char* name;
        StartScene start;
        bool shop;
    };
    const Screen screens[] = {{"cover", StartScene::COVER, false},
                              {"shop", StartScene::COVER, true},
                              {"run", StartScene::RUN, false}};
    for (const auto& [width, height] : {std::pair(960, 540), std::pair(720, 540)})
        for (const Screen& screen : screens) {
            SCOPED_TRACE(std::string(screen.name) + " " + std::to_string(width) + " x " +
                         std::to_string(height));
            check(screen.start, screen.shop, width, height);
        }
}

void SavingNoticesTest::check(StartScene first, bool shop, int width, int height) {
    {
        start(first, width, height);
        frames(2);
        if (shop) {
            eng::Director::getInstance()->replaceScene(ShopScene::create());
            frames(2);
        }
        const std::vector<eng::Rect> hud = headingsAndHud();
        ASSERT_GE(hud.size(), 1u);
        notices().showMark(SavingNotices::NOT_SAVING_MARK);
        const eng::Rect mark = shownBox(*notices().getChildren().back());
        const eng::Rect screen(0, 0, static_cast<float>(width), 540);
        for (const char* picture : {SavingNotices::SAVE_FAILED_PICTURE, SavingNotices::SAVE_WORKS_PICTURE,
                                    SavingNotices::NOT_SAVING_PICTURE}) {
            SCOPED_TRACE(picture);
            notices().show(picture, 1);
            ASSERT_EQ(notices().getChildren().size(), 2u) << "the mark, then the notice";
            const eng::Rect notice = shownBox(*notices().getChildren().back());
            for (const eng::Rect& own : {notice, mark}) {
                EXPECT_GE(own.getMinX(), screen.getMinX());
                EXPECT_LE(own.getMaxX(), screen.getMaxX());
                EXPECT_GE(own.getMinY(), screen.getMinY());
                for (const eng::Rect& piece : hud) {
                    EXPECT_FALSE(overlap(own, piece))
                        << own.getMinX() << "," << own.getMinY() << " " << own.size.width << "x"
                        << own.size.height << " over " << piece.getMinX() << "," << piece.getMinY() << " "
                        << piece.size.width << "x" << piece.size.height;
                }
            }
            EXPECT_FALSE(overlap(notice, mark));
        }
        tavoline_shutdown();
    }
}

TEST_F(SavingNoticesTest, ASaveThatFailsIsToldAndSoIsTheNextThatWorks) {
    start();
    frames(1);
    EXPECT_EQ(notices().getShownPicture(), "") << "saving works: nothing to tell";

    eng::setAtomicFileStepHook(&failWhenTheDiskIsFull);
    diskFull = true;
    tavoline_sound_key(); // the sound setting is saved at once
    frames(2);
    EXPECT_EQ(notices().getShownPicture(), SavingNotices::SAVE_FAILED_PICTURE);
    // Every later save that fails while the disk stays full says nothing more.
    frames(static_cast<int>(SavingNotices::SAVE_FAILED_SECONDS * 60));
    tavoline_sound_key();
    frames(2);
    EXPECT_EQ(notices().getShownPicture(), "");

    diskFull = false;
    tavoline_sound_key();
    frames(2);
    EXPECT_EQ(notices().getShownPicture(), SavingNotices::SAVE_WORKS_PICTURE);
}

} // namespace
