// The embedding contract (platform/Embedding.h) and its C++ companions (app/EmbeddingOptions.h): every
// embedder, the desktop window, the headless runner and the Java activity alike, drives the game through
// these functions, so there is one road into the game.

#include "platform/Embedding.h"

#include "app/AppDelegate.h"
#include "app/AssetsFolder.h"
#include "app/EmbeddingOptions.h"
#include "app/GameServices.h"
#include "app/InputRouter.h"
#include "app/RunningScene.h"
#include "data/SoundSetting.h"
#include "engine/backends/SdlRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/services/SettingsStore.h"
#include "frontend/BaseUIScene.h"

#include <memory>

namespace {

// A started game: the services it runs on, the router every input and frame passes (which hears of the
// first scene's run, so it is there before the delegate launches it), and the delegate that launched its
// first scene: a blank one for a replay to replace.
struct StartedGame {
    StartedGame(const EmbeddingOptions& options, const char* assetsFolder, const char* dataFolder, int width,
                int height)
        : services(options, assetsFolder, dataFolder, width, height),
          delegate(options.replay ? StartScene::BLANK : options.start) {
        // No frame waits for the disk: the store's own thread writes the saved data (settleSaves).
        eng::SettingsStore::getInstance().writeInBackground(true);
    }

    GameServices services;
    InputRouter router;
    AppDelegate delegate;
};

// The embedding's one piece of state, since its C entry points carry none: the game from a successful start
// to the shutdown. Calls that come before, or after the shutdown, find no game and do nothing.
std::unique_ptr<StartedGame> game;

bool isRunning() { return game != nullptr; }

// After each frame: what the writer thread finished is reported (and, when the embedder asked, waited for).
void settleSaves() {
    eng::SettingsStore& store = eng::SettingsStore::getInstance();
    if (game->services.options().savesSettleEachFrame) {
        store.waitForWrites();
    } else {
        store.reportWrites();
    }
}

} // namespace

int startEmbedding(const EmbeddingOptions& options, const char* assetsFolder, const char* dataFolder,
                   int width, int height) {
    if (isRunning()) {
        eng::logError("embedding: tavoline_start while the game runs");
        return 0;
    }
    if (width <= 0 || height <= 0) {
        eng::logError("embedding: the surface must have pixels, got %d x %d", width, height);
        return 0;
    }
    const std::string assets = assetsFolder != nullptr ? assetsFolder : "";
    if (const std::string why = whyAssetsFolderUnusable(assets); !why.empty()) {
        eng::logError("embedding: the assets folder \"%s\" %s: the game cannot start", assets.c_str(),
                      why.c_str());
        return 0;
    }
    // A start that fails undoes what it touched as the half-made game goes.
    auto started = std::make_unique<StartedGame>(options, assets.c_str(), dataFolder, width, height);
    if (!started->services.isReady() || !started->delegate.applicationDidFinishLaunching()) {
        return 0;
    }
    if (options.replay) {
        started->router.watch(*options.replay,
                              options.replayBare ? ReplayWatch::Look::BARE : ReplayWatch::Look::SHOWN);
    }
    game = std::move(started);
    return 1;
}

void resizeEmbeddingSurface(int width, int height) {
    if (isRunning() && width > 0 && height > 0) {
        game->services.resize(width, height);
    }
}

eng::Vec2 designToSurfacePixels(eng::Vec2 design) {
    if (!isRunning()) {
        return {design.x, AppDelegate::DESIGN_HEIGHT - design.y};
    }
    return eng::Director::getInstance()->getScreenShape().toWindow(design);
}

bool embeddedReplayEndedAsRecorded(std::string& why) {
    const ReplayWatch* watch = isRunning() ? game->router.watching() : nullptr;
    if (watch == nullptr) {
        why = "no replay was watched to its end";
        return false;
    }
    return watch->endedAsRecorded(why);
}

bool saveEmbeddingScreenshot(const std::string& path) {
    auto* renderer =
        isRunning() ? dynamic_cast<eng::SdlRenderer*>(eng::Director::getInstance()->getRenderer()) : nullptr;
    if (renderer == nullptr) {
        eng::logWarning("embedding: no screenshot %s: nothing is drawn", path.c_str());
        return false;
    }
    return renderer->saveScreenshot(path);
}

extern "C" {

int tavoline_start(const char* assetsFolder, const char* dataFolder, int width, int height) {
    return startEmbedding(EmbeddingOptions{}, assetsFolder, dataFolder, width, height);
}

void tavoline_frame(void) {
    if (isRunning()) {
        game->router.frame(true);
        settleSaves();
    }
}

void tavoline_catch_up_frame(void) {
    if (isRunning()) {
        game->router.frame(false);
        settleSaves();
    }
}

void tavoline_touch_began(int id, float x, float y) {
    if (isRunning()) {
        game->router.touch(eng::TouchPhase::Began, id, {x, y});
    }
}

void tavoline_touch_moved(int id, float x, float y) {
    if (isRunning()) {
        game->router.touch(eng::TouchPhase::Moved, id, {x, y});
    }
}

void tavoline_touch_ended(int id, float x, float y) {
    if (isRunning()) {
        game->router.touch(eng::TouchPhase::Ended, id, {x, y});
    }
}

void tavoline_touch_cancelled(int id, float x, float y) {
    if (isRunning()) {
        game->router.touch(eng::TouchPhase::Cancelled, id, {x, y});
    }
}

void tavoline_back_key(void) {
    if (isRunning()) {
        game->router.backKey();
    }
}

int tavoline_focus_move(int direction) {
    if (!isRunning()) {
        return 0;
    }
    if (direction < TAVOLINE_FOCUS_LEFT || direction > TAVOLINE_FOCUS_DOWN) {
        eng::logWarning("embedding: tavoline_focus_move with unknown direction %d", direction);
        return 0;
    }
    return game->router.focusMove(direction) ? 1 : 0;
}

int tavoline_focus_press(void) { return isRunning() && game->router.focusPress() ? 1 : 0; }

int tavoline_pause_key(void) { return isRunning() && game->router.pauseKey() ? 1 : 0; }

int tavoline_sound_key(void) {
    if (!isRunning()) {
        return 0;
    }
    const bool on = SoundSetting::toggle();
    // A screen with sound buttons shows the new setting at once.
    if (auto* screen = dynamic_cast<BaseUIScene*>(RunningScene::get())) {
        screen->showSoundSetting();
    }
    return on ? 1 : 0;
}

void tavoline_attention_lost(void) {
    if (isRunning()) {
        game->router.attentionLost();
    }
}

void tavoline_frame_loop_stopped(void) {
    if (isRunning()) {
        game->delegate.applicationDidEnterBackground();
    }
}

void tavoline_frame_loop_started(void) {
    if (isRunning()) {
        game->delegate.applicationWillEnterForeground();
    }
}

void tavoline_shutdown(void) { game.reset(); }

} // extern "C"
