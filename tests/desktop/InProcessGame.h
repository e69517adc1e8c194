#pragma once
// The game started in this process through the embedding, as an embedder starts it: on the shared
// scenario's day and baked assets, with recording audio, `host` answering and a data folder of its own;
// shut down again at the end of the scope.

#include "app/EmbeddingOptions.h"
#include "desktop/SharedScenario.h"
#include "engine/core/Clock.h"
#include "platform/Embedding.h"
#include "tests/support/TemporaryFolder.h"

namespace testsupport {

class InProcessGame {
public:
    explicit InProcessGame(platform::Host& host) {
        EmbeddingOptions options;
        options.audio = AudioChoice::RECORDING;
        options.host = &host;
        desktop::fixClockAt(desktop::scenarioMoment());
        _started = startEmbedding(options, desktop::SCENARIO_ASSETS, _data.path().c_str(), 960, 540) == 1;
        if (_started) {
            tavoline_frame();
        }
    }
    ~InProcessGame() {
        tavoline_shutdown();
        eng::Clock::unfix();
    }
    InProcessGame(const InProcessGame&) = delete;
    InProcessGame& operator=(const InProcessGame&) = delete;

    // The game runs, on its first screen after one frame.
    bool started() const { return _started; }

private:
    TemporaryFolder _data;
    bool _started = false;
};

} // namespace testsupport
