// The embedding contract (platform/Embedding.h) and its C++ companions (app/EmbeddingOptions.h): every
// embedder, the desktop window, the headless runner and the Java activity alike, drives the game through
// these functions, so there is one road into the game.

#include "platform/Embedding.h"

#include "app/AppDelegate.h"
#include "app/EmbeddingBackends.h"
#include "app/EmbeddingOptions.h"
#include "app/InputRouter.h"
#include "app/RunningScene.h"
#include "data/SoundSetting.h"
#include "data/SpriteData.h"
#include "engine/backends/SdlRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/services/SettingsStore.h"
#include "frontend/BaseUIScene.h"
#include "promo/UIDtBtn.h"
#include "run/MainLayer.h"

#include <optional>

namespace {

EmbeddingOptions chosenOptions;
// The options the running game started with; a later configureEmbedding waits for the next start.
EmbeddingOptions runningOptions;
std::optional<AppDelegate> delegate;
std::optional<InputRouter> router;
// From the moment tavoline_start touches the engine until tavoline_shutdown has undone it.
bool started = false;

// Calls that come before a successful start, or after the shutdown, find no game and do nothing.
bool isRunning() { return delegate.has_value(); }

// After each frame: what the writer thread finished is reported (and, when the embedder asked, waited for).
void settleSaves() {
    eng::SettingsStore& store = eng::SettingsStore::getInstance();
    if (runningOptions.savesSettleEachFrame) {
        store.waitForWrites();
    } else {
        store.reportWrites();
    }
}

} // namespace

void configureEmbedding(const EmbeddingOptions& options) { chosenOptions = options; }

void resizeEmbeddingSurface(int width, int height) {
    if (!isRunning() || width <= 0 || height <= 0) {
        return;
    }
    eng::Director::getInstance()->setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    resizeEmbeddingBackends(runningOptions, width, height);
}

eng::Vec2 designToSurfacePixels(eng::Vec2 design) {
    if (!isRunning()) {
        return {design.x, AppDelegate::DESIGN_HEIGHT - design.y};
    }
    return eng::Director::getInstance()->getScreenShape().toWindow(design);
}

bool watchEmbeddedReplay(Replay replay) {
    if (!isRunning()) {
        eng::logWarning("embedding: no game runs to watch a replay in");
        return false;
    }
    router->watch(std::move(replay), ReplayWatch::Look::SHOWN);
    return true;
}

bool embeddedReplayEndedAsRecorded(std::string& why) {
    const ReplayWatch* watch = isRunning() ? router->watching() : nullptr;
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
    if (isRunning()) {
        eng::logError("embedding: tavoline_start while the game runs");
        return 0;
    }
    if (width <= 0 || height <= 0) {
        eng::logError("embedding: the surface must have pixels, got %d x %d", width, height);
        return 0;
    }
    started = true;
    runningOptions = chosenOptions;
    MainLayer::setInvulnerable(runningOptions.invulnerable);
    eng::FileUtils::setAssetsRoot(assetsFolder != nullptr ? assetsFolder : "");
    // A folder that cannot be used is logged by the store; the game still plays, it only cannot save.
    eng::SettingsStore::getInstance().writeInBackground(true);
    eng::SettingsStore::getInstance().open(dataFolder != nullptr ? dataFolder : "");
    eng::Director::getInstance()->setFrameSize({static_cast<float>(width), static_cast<float>(height)});
    if (!installEmbeddingBackends(runningOptions, width, height)) {
        tavoline_shutdown();
        return 0;
    }
    // The router hears of the first scene's run, if it is one.
    router.emplace();
    delegate.emplace(runningOptions.replay ? StartScene::BLANK : runningOptions.start);
    if (!delegate->applicationDidFinishLaunching()) {
        tavoline_shutdown();
        return 0;
    }
    if (runningOptions.replay) {
        router->watch(*runningOptions.replay,
                      runningOptions.replayBare ? ReplayWatch::Look::BARE : ReplayWatch::Look::SHOWN);
    }
    return 1;
}

void tavoline_frame(void) {
    if (isRunning()) {
        router->frame(true);
        settleSaves();
    }
}

void tavoline_catch_up_frame(void) {
    if (isRunning()) {
        router->frame(false);
        settleSaves();
    }
}

void tavoline_touch_began(int id, float x, float y) {
    if (isRunning()) {
        router->touch(eng::TouchPhase::Began, id, {x, y});
    }
}

void tavoline_touch_moved(int id, float x, float y) {
    if (isRunning()) {
        router->touch(eng::TouchPhase::Moved, id, {x, y});
    }
}

void tavoline_touch_ended(int id, float x, float y) {
    if (isRunning()) {
        router->touch(eng::TouchPhase::Ended, id, {x, y});
    }
}

void tavoline_touch_cancelled(int id, float x, float y) {
    if (isRunning()) {
        router->touch(eng::TouchPhase::Cancelled, id, {x, y});
    }
}

void tavoline_back_key(void) {
    if (isRunning()) {
        router->backKey();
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
    return router->focusMove(direction) ? 1 : 0;
}

int tavoline_focus_press(void) { return isRunning() && router->focusPress() ? 1 : 0; }

int tavoline_pause_key(void) { return isRunning() && router->pauseKey() ? 1 : 0; }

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
        router->attentionLost();
    }
}

void tavoline_frame_loop_stopped(void) {
    if (isRunning()) {
        delegate->applicationDidEnterBackground();
    }
}

void tavoline_frame_loop_started(void) {
    if (isRunning()) {
        delegate->applicationWillEnterForeground();
    }
}

void tavoline_shutdown(void) {
    if (!started) {
        return;
    }
    // A watched replay puts back what it fixed, the player's saved data first.
    if (router) {
        router->stopWatching();
    }
    // The saved data goes to disk first; it flushes as it is destroyed.
    SpriteData::purge();
    UIDtBtn::forgetHostAnswers();
    eng::Director::purge();
    eng::SpriteFrameCache::purge();
    eng::TextureCache::purge();
    // The one wait for the disk the game makes: for the last write.
    eng::SettingsStore& store = eng::SettingsStore::getInstance();
    store.flush();
    store.purge();
    store.writeInBackground(false);
    removeEmbeddingBackends(runningOptions);
    MainLayer::setInvulnerable(false);
    delegate.reset();
    router.reset();
    started = false;
}

} // extern "C"
