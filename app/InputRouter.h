#pragma once
// Every input the embedding takes, and every frame it runs, pass here on their way into the game. While a
// replay is watched (ReplayWatch) the player's input goes to the watch's buttons and the replay's
// recorded inputs play in their frames; otherwise each input is noted by the run recorder
// (ReplayRecorder) and then acts as it always has (InputDelivery). The router is also the one the run
// world tells of a run's start and end (data/RunRecording.h), which it hands to the recorder, or to the
// watch while one plays.

#include "app/ReplayRecorder.h"
#include "app/ReplayWatch.h"
#include "data/RunRecording.h"
#include "engine/input/InputDispatcher.h"

#include <memory>

class InputRouter final : public RunRecording {
public:
    // The router of the started game, or null before the start and after the shutdown.
    static InputRouter* current();

    // Installs itself as the run world's listener and the current router, for its life.
    InputRouter();
    ~InputRouter();
    InputRouter(const InputRouter&) = delete;
    InputRouter& operator=(const InputRouter&) = delete;

    // The embedding's entry points (platform/Embedding.h, platform/HostEntryPoints.h).
    void touch(eng::TouchPhase phase, int id, eng::Vec2 windowPixels);
    void backKey();
    bool focusMove(int direction);
    bool focusPress();
    bool pauseKey();
    void padKey(int key);
    void showHelp(int value);
    void attentionLost();
    void heroDies();
    // One frame of the embedder's, drawn or (catching up after a stall) not.
    void frame(bool draw);

    // Watches `replay` from the next frame on: its run's session is asked for as that frame begins, and
    // runs from it. A run that cannot be made is logged, and the screen stays.
    void watch(Replay replay, ReplayWatch::Look look);
    // The replay being watched; null when none.
    const ReplayWatch* watching() const { return _watch.get(); }
    // Ends the watch where it stands, everything it fixed put back (the game shuts down).
    void stopWatching() { _watch.reset(); }
    const ReplayRecorder& recorder() const { return _recorder; }

protected:
    void begins(const eng::Node& world) override;
    std::optional<std::string> ends(int score) override;

private:
    // Noted, then delivered; what delivering answers.
    bool play(const ReplayEvent& event);
    void endWatch();

    ReplayRecorder _recorder;
    std::unique_ptr<ReplayWatch> _watch;
    struct WatchAsked {
        Replay replay;
        ReplayWatch::Look look;
    };
    std::optional<WatchAsked> _watchAsked;
};
