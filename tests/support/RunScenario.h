#pragma once
// A run as tests and the benchmarks drive it: a fresh director at 960 x 540 and 1/60 s, the shared
// scenario's random seed, clock and local date (those of the headless runner, desktop/SharedScenario.h)
// unless the options say otherwise, the assets and settings folders given, sounds recorded instead of
// played, a recording host that provides every host method, and a GameScene running with its background
// handed over (a heroine who can be hurt unless the options say otherwise). Frames are driven one by one
// with step().
//
// The scenario owns what it changes: the services of its game (app/GameServices.h), which end it as the
// embedding ends a game, and the fixed random seed and clock.

#include "app/GameServices.h"
#include "app/InputRouter.h"
#include "desktop/SharedScenario.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/services/Audio.h"
#include "engine/services/RecordingAudioBackend.h"
#include "platform/RecordingHost.h"
#include "run/GameScene.h"

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

namespace testsupport {

struct RunScenarioOptions {
    std::string assetsFolder = desktop::SCENARIO_ASSETS;
    std::string settingsFolder;
    std::uint32_t seed = desktop::SCENARIO_SEED;
    std::tm moment = desktop::scenarioMoment();
    // Called once the engine is fixed and before the session is made: e.g. to store saved data.
    void (*beforeSession)() = nullptr;
    // The screen the session is built for.
    eng::Size framePixels{960, 540};
    // Nothing can hurt the heroine; everything else plays as usual.
    bool invulnerable = false;
    // Off: sounds go to a backend that keeps nothing (a benchmark's long run; a recording grows with
    // every sound), and audio() may not be called.
    bool recordSounds = true;
    // The run's inputs and frames go through an input router, which records the run as the embedding
    // does (router()); off, they reach the game directly.
    bool recordRun = false;
};

class RunScenario {
public:
    explicit RunScenario(const RunScenarioOptions& options) {
        eng::Random::fixSeed(options.seed);
        desktop::fixClockAt(options.moment);
        _host.provideEveryGameMethod();
        EmbeddingOptions embedding;
        embedding.audio = options.recordSounds ? AudioChoice::RECORDING : AudioChoice::NONE;
        embedding.host = &_host;
        embedding.invulnerable = options.invulnerable;
        _services = std::make_unique<GameServices>(
            embedding, options.assetsFolder.c_str(), options.settingsFolder.c_str(),
            static_cast<int>(options.framePixels.width), static_cast<int>(options.framePixels.height));
        eng::Director& director = *eng::Director::getInstance();
        director.setDesignResolutionSize(960, 540);
        director.setAnimationInterval(1.0 / 60);
        if (options.beforeSession) {
            options.beforeSession();
        }

        if (options.recordRun) {
            _router.emplace();
        }
        _session = GameScene::create();
        if (_session) {
            _session->initGameBackground();
            director.runWithScene(_session.get());
        }
    }

    ~RunScenario() {
        _session = nullptr;
        _router.reset();
        _services.reset();
        eng::Random::unfix();
        eng::Clock::unfix();
    }

    RunScenario(const RunScenario&) = delete;
    RunScenario& operator=(const RunScenario&) = delete;

    // The session the scenario started; null when it could not be built.
    GameScene* session() const { return _session.get(); }
    MainLayer* world() const { return _session ? _session->getMainLayer() : nullptr; }
    eng::RecordingAudioBackend& audio() const {
        return dynamic_cast<eng::RecordingAudioBackend&>(*eng::Audio::getInstance().getBackend());
    }
    platform::RecordingHost& host() { return _host; }
    // The router of a scenario that records its run; null otherwise.
    InputRouter* router() { return _router ? &*_router : nullptr; }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            if (_router) {
                _router->frame(true);
            } else {
                eng::Director::getInstance()->drawFrame();
            }
        }
    }

    // The player's restart, as the pause and result dialogs make it: a brand-new session takes over in
    // the next frame, which this steps. session() is the new one (null when it could not be built).
    void restart() {
        _session->restart();
        step();
        _session = dynamic_cast<GameScene*>(eng::Director::getInstance()->getRunningScene());
    }

private:
    platform::RecordingHost _host;
    std::unique_ptr<GameServices> _services;
    std::optional<InputRouter> _router;
    eng::RefPtr<GameScene> _session;
};

// The shared scenario's day `daysAfter` days on, written as the saved data writes dates ("2024_01_01").
inline std::string scenarioDay(int daysAfter = 0) {
    std::tm day = desktop::scenarioMoment();
    day.tm_mday += daysAfter;
    timegm(&day); // normalises the fields
    char text[16];
    std::strftime(text, sizeof text, "%Y_%m_%d", &day);
    return text;
}

} // namespace testsupport
