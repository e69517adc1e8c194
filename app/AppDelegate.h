#pragma once
// The object the embedding calls when the app has launched, goes to the background and comes back. It fixes
// the design resolution and the frame rate and runs the first scene; the background only stops the
// director's frame loop, so a run carries on where it stopped when the app comes back.

#include "actors/RunGeometry.h"

// Which scene the app opens with.
enum class StartScene {
    // The cover, the app's normal first screen.
    COVER,
    // Straight into a game session, skipping the front end (tests, the headless runner).
    RUN,
    // A blank scene, for a replay's session to replace in the first frame.
    BLANK,
};

class AppDelegate {
public:
    // The run world is laid out for this design size; every other screen follows it.
    static constexpr float DESIGN_WIDTH = RunGeometry::DESIGN_WIDTH;
    static constexpr float DESIGN_HEIGHT = RunGeometry::DESIGN_HEIGHT;
    static constexpr double FRAME_INTERVAL = 1.0 / 60.0;

    explicit AppDelegate(StartScene start = StartScene::COVER) : _start(start) {}

    // Design resolution, frame interval, then the first scene; false when that scene cannot be made.
    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

private:
    StartScene _start;
};
