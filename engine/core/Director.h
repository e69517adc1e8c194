#pragma once
// The director runs the frame loop and owns the engine's services.
//
// One frame, in this order:
//   1. a pending scene switch (replaceScene takes effect here, at the start of the next frame: the old
//      scene exits and is cleaned up, then the new one enters);
//   2. queued input events (touches, keys);
//   3. actions;
//   4. per-frame updates;
//   5. timers;
//   6. drawing (when a renderer is attached), from design units to pixels with y flipped: the running
//      scene, then the overlay over it;
//   7. the autorelease pool drains.
// Actions, updates and timers all get the animation interval as their time step: the frame time is never
// measured, so a run plays the same on a slow machine as on a fast one.
// While the frame loop is stopped (the app is in the background) drawFrame() and updateFrame() do nothing.
//
// The design resolution meets the window through the screen-shape policy (engine/core/ScreenShape.h): the
// design height fills the picture, the visible width follows the window between 4:3 and the design width,
// and bars fill the rest. A scene keeps the visible size it was built with while it runs: getVisibleSize()
// answers the running scene's, except while no scene runs yet and inside replaceScene()'s maker, where a
// new scene is being built for the window as it is now (or for the visible size the caller names: a replay
// shows its run in the shape it was played in). The visible origin is (0, 0).
//
// The overlay is a node drawn over every scene, in the running scene's design units, that runs (its
// actions, updates and timers) whatever scene runs beneath it: notices that outlive the screen they were
// shown on. It is no part of the scene: it takes no touch, so whoever shows buttons on it handles their
// input itself.

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/core/ScreenShape.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace eng {

class ActionManager;
class Node;
class Scheduler;
class Scene;
class Renderer;

class Director {
    // Only getInstance() makes a director: the constructor needs this key.
    class Instance {
        friend class Director;
        Instance() = default;
    };

public:
    static Director* getInstance();
    // Destroys the director with its scenes and services; the next getInstance() makes a fresh one.
    // Tests call it between cases.
    static void purge();
    // The director if one exists, else null; never creates one (used by objects dying after a purge).
    static Director* existing();

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    void setDesignResolutionSize(float width, float height);
    Size getDesignResolutionSize() const;
    // The window (or offscreen surface) size in pixels.
    void setFrameSize(const Size& pixels);
    Size getFrameSize() const;
    // The visible area in design units: the running scene's, or a new scene's (see above).
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const { return {0, 0}; }
    // The running scene's picture in the window now: its scale, its place and the bars around it.
    ScreenShape getScreenShape() const;
    // Window pixels per design unit.
    float getContentScale() const { return getScreenShape().getPixelsPerUnit(); }

    void setAnimationInterval(double seconds);
    double getAnimationInterval() const;

    // The first scene enters at once; with a scene already running this is replaceScene().
    void runWithScene(Scene* scene);
    // Takes effect at the start of the next frame; the old scene exits and is cleaned up then. Only the
    // first request until then counts: later ones do nothing, so two taps that each ask for a new screen
    // in one frame get one.
    void replaceScene(Scene* scene);
    // The same, building the scene only when the request counts: a request that does nothing builds
    // nothing, and a maker that gives null changes nothing. The maker builds for the window's shape now.
    void replaceScene(const std::function<Scene*()>& makeScene);
    // The same, with the new scene built for `visible` design units whatever the window's shape; the window
    // shows it scaled to fit, with bars as needed.
    void replaceScene(const std::function<Scene*()>& makeScene, const Size& visible);
    // From a request that counted until the frame that switches to its scene.
    bool isSceneChangePending() const;
    // Every scene that replaces another settles this long when it enters (Node::setSettlingTime), unless it
    // has a settling time of its own: the tap that asked for it, and the taps that follow it at once, were
    // meant for the screen before. 0 (the default): scenes take input at once.
    void setSceneSettlingTime(float seconds);
    float getSceneSettlingTime() const;
    Scene* getRunningScene() const;
    // How many scenes have started running so far: it changes exactly when the running scene does, so
    // whoever follows one scene can tell it has gone without holding it.
    std::uint64_t getScenesRun() const;

    // Puts `overlay` over every scene (null: none); the one it replaces exits and is cleaned up.
    void setOverlay(Node* overlay);
    Node* getOverlay() const;

    void stopAnimation();
    void startAnimation();
    bool isAnimating() const;

    // One whole frame (see the order above).
    void drawFrame();
    // One frame without its drawing: a frame an embedder catches up on after a stall, showing only the last.
    void updateFrame();
    // Draws the running scene and the overlay as they stand, running nothing: a frozen picture whose overlay
    // changed. Nothing while the frame loop is stopped.
    void redrawFrame();
    // Frames run so far; during a frame, that frame's number (the first frame is 1).
    std::uint64_t getFrameCount() const;
    // The frame what happens now takes effect in: the frame that runs, or between frames, where the
    // embedder's calls (the host's keys, the focus keys) come, the next one.
    std::uint64_t getFrameOfEffect() const;

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;

    // Drawing is optional: without a renderer a frame does everything but draw.
    void setRenderer(std::unique_ptr<Renderer> renderer);
    Renderer* getRenderer() const;

    // The input dispatcher hooks into the frame here, once per director; the hook owns it. A second hook is
    // a programmer error: it asserts, and without asserts it is ignored with one log line.
    using FrameHook = std::function<void()>;
    void setInputHook(FrameHook hook);

    explicit Director(Instance);
    // Only purge() destroys the director.
    ~Director();

private:
    void runFrame(bool draw);
    void switchToNextScene();
    // Makes `scene` the running one with the shape it was built for; hands back the one it replaces.
    RefPtr<Scene> adopt(Scene* scene);
    // What a scene built now gets.
    Size visibleSizeForTheWindow() const;
    void drawScene(Renderer& renderer);

    struct State;
    std::unique_ptr<State> _state;
};

} // namespace eng
