/*
 * Keeps the single director in one process-wide slot and drives each frame through runFrame(),
 * with the shared data in State. A scene request only fills nextScene; the next frame's
 * switchToNextScene() passes it to adopt(), which also settles the visible size that
 * getVisibleSize() and getScreenShape() answer with. Scenes and the overlay are held by reference
 * while in use, and both go out through leave(). The first scene skips the queue: runWithScene()
 * adopts and enters it directly.
 */
#include "engine/core/Director.h"

#include "engine/core/ActionManager.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/core/Log.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

#include <cassert>
#include <optional>
#include <utility>

namespace eng {

namespace {
std::unique_ptr<Director> instance;

constexpr Size DEFAULT_DESIGN_SIZE{960, 540};
constexpr double DEFAULT_FRAME_INTERVAL = 1.0 / 60.0;

// A node that is not running gets no onExit() but is still cleaned up.
void leave(Node& node) {
    if (node.isRunning()) {
        node.onExit();
    }
    node.cleanup();
}
} // namespace

struct Director::State {
    Size designSize = DEFAULT_DESIGN_SIZE;
    Size frameSize = DEFAULT_DESIGN_SIZE;
    // The services stand before the scene references because members are destroyed in reverse
    // order: scenes and overlay go first, the action manager and scheduler last.
    Scheduler scheduler{DEFAULT_FRAME_INTERVAL};
    ActionManager actionManager;
    std::unique_ptr<Renderer> renderer;
    FrameHook inputHook;
    RefPtr<Scene> runningScene;
    RefPtr<Scene> nextScene;
    RefPtr<Node> overlay;
    // The visible size the running scene was built with.
    Size sceneVisibleSize;
    // replaceScene()'s makers at work, and the visible size one of them builds for when it names one.
    int scenesBeingBuilt = 0;
    std::optional<Size> buildingFor;
    bool animating = true;
    std::uint64_t frameCount = 0;
    std::uint64_t scenesRun = 0;
    bool inFrame = false;
    float sceneSettlingTime = 0;
};

Director::Director(Instance) : _state(std::make_unique<State>()) {}

Director::~Director() = default;

Director* Director::getInstance() {
    if (!instance) {
        instance = std::make_unique<Director>(Instance{});
    }
    return instance.get();
}

Director* Director::existing() { return instance.get(); }

void Director::purge() {
    if (!instance) {
        return;
    }
    State& s = *instance->_state;
    // Tear the tree down while the director still exists, so dying nodes unschedule and stop their
    // actions in the services they used.
    RefPtr<Scene> next = std::move(s.nextScene);
    RefPtr<Scene> running = std::move(s.runningScene);
    if (RefPtr<Node> overlay = std::move(s.overlay)) {
        leave(*overlay);
    }
    if (running) {
        leave(*running);
    }
    running.reset();
    // A scene still pending has not been entered by the switch, so it is only released, without
    // leave().
    next.reset();
    s.actionManager.removeAllActionsFromAllTargets();
    // Drained while the director is still in its slot, so objects whose last reference was pooled
    // can reach the services as they die.
    AutoreleasePool::drain();
    // Objects that outlive the purge find no director and leave the new one alone: reset() empties the slot
    // before the director is destroyed.
    instance.reset();
}

void Director::setDesignResolutionSize(float width, float height) {
    assert(width > 0 && height > 0 && "the design resolution must be positive");
    _state->designSize = {width, height};
}

Size Director::getDesignResolutionSize() const { return _state->designSize; }

// Changes the running scene's scale and bars at once, as getScreenShape() reads it on each call;
// the scene's visible size stays as adopt() set it.
void Director::setFrameSize(const Size& pixels) {
    assert(pixels.width > 0 && pixels.height > 0 && "the frame size must be positive");
    _state->frameSize = pixels;
}

Size Director::getFrameSize() const { return _state->frameSize; }

Size Director::visibleSizeForTheWindow() const {
    // A maker that names no size but runs inside one that does gets the outer size too.
    if (_state->scenesBeingBuilt > 0 && _state->buildingFor) {
        return *_state->buildingFor;
    }
    return ScreenShape::visibleSizeFor(_state->designSize, _state->frameSize);
}

Size Director::getVisibleSize() const {
    const State& s = *_state;
    return s.runningScene && s.scenesBeingBuilt == 0 ? s.sceneVisibleSize : visibleSizeForTheWindow();
}

// Unlike getVisibleSize(), this ignores scenesBeingBuilt: the picture in the window is still the
// running scene's while its successor is being made.
ScreenShape Director::getScreenShape() const {
    const State& s = *_state;
    return ScreenShape(s.runningScene ? s.sceneVisibleSize : visibleSizeForTheWindow(), s.frameSize);
}

void Director::setAnimationInterval(double seconds) {
    assert(seconds > 0 && "the animation interval must be positive");
    _state->scheduler.setFrameInterval(seconds);
}

double Director::getAnimationInterval() const { return _state->scheduler.getFrameInterval(); }

void Director::runWithScene(Scene* scene) {
    assert(scene && "runWithScene() with a null scene");
    if (_state->runningScene) {
        replaceScene(scene);
        return;
    }
    // Adopted before it enters, so onEnter() already finds this scene running and its own visible
    // size in force.
    adopt(scene);
    scene->onEnter();
}

void Director::replaceScene(Scene* scene) {
    assert(scene && "replaceScene() with a null scene");
    if (!isSceneChangePending()) {
        _state->nextScene = scene;
    }
}

void Director::replaceScene(const std::function<Scene*()>& makeScene) {
    if (isSceneChangePending()) {
        return;
    }
    // A count, not a flag, since a maker may call replaceScene() with another maker. If that inner
    // request fills nextScene, the outer maker's scene is turned down by replaceScene(Scene*)
    // below.
    ++_state->scenesBeingBuilt;
    Scene* scene = makeScene();
    --_state->scenesBeingBuilt;
    if (scene) {
        replaceScene(scene);
    }
}

void Director::replaceScene(const std::function<Scene*()>& makeScene, const Size& visible) {
    assert(visible.width > 0 && visible.height > 0 && "a scene must be built for a visible area");
    // The previous value is put back afterwards, so a nested request with a size of its own does
    // not disturb the maker around it.
    const std::optional<Size> outer = std::exchange(_state->buildingFor, visible);
    replaceScene(makeScene);
    _state->buildingFor = outer;
}

bool Director::isSceneChangePending() const { return _state->nextScene != nullptr; }

void Director::setSceneSettlingTime(float seconds) { _state->sceneSettlingTime = seconds; }

float Director::getSceneSettlingTime() const { return _state->sceneSettlingTime; }

Scene* Director::getRunningScene() const { return _state->runningScene.get(); }

std::uint64_t Director::getScenesRun() const { return _state->scenesRun; }

void Director::setOverlay(Node* overlay) {
    RefPtr<Node> replaced = std::exchange(_state->overlay, RefPtr<Node>(overlay));
    // Setting the overlay that is already there must not make it exit and lose its actions.
    if (replaced == _state->overlay) {
        return;
    }
    if (replaced) {
        leave(*replaced);
    }
    if (overlay) {
        overlay->onEnter();
    }
}

Node* Director::getOverlay() const { return _state->overlay.get(); }

void Director::stopAnimation() { _state->animating = false; }

void Director::startAnimation() { _state->animating = true; }

bool Director::isAnimating() const { return _state->animating; }

void Director::switchToNextScene() {
    State& s = *_state;
    // Emptied before any scene call-back runs, so a replaceScene() from onExit() or onEnter()
    // counts as a new request and waits for the next frame.
    RefPtr<Scene> next = std::move(s.nextScene);
    if (!next || next == s.runningScene) {
        return;
    }
    RefPtr<Scene> old = adopt(next.get());
    // The new scene is already the running one here, so the old one exits with the new visible
    // size in force. This reference keeps the old scene alive until the new one has entered.
    if (old) {
        leave(*old);
    }
    if (next->getSettlingTime() <= 0) {
        next->setSettlingTime(s.sceneSettlingTime);
    }
    next->onEnter();
}

RefPtr<Scene> Director::adopt(Scene* scene) {
    State& s = *_state;
    // A scene covers the visible area it was built for; that stays its shape while it runs.
    const Size built = scene->getContentSize();
    // A content size needs two positive sides to count: 0 by 540 falls back to the window's shape
    // at the moment of the switch.
    s.sceneVisibleSize = built.width > 0 && built.height > 0 ? built : visibleSizeForTheWindow();
    ++s.scenesRun;
    return std::exchange(s.runningScene, RefPtr<Scene>(scene));
}

void Director::drawFrame() { runFrame(true); }

void Director::updateFrame() { runFrame(false); }

// Leaves the frame count, a pending scene switch and the autorelease pool untouched.
void Director::redrawFrame() {
    if (_state->animating && _state->renderer) {
        drawScene(*_state->renderer);
    }
}

void Director::runFrame(bool draw) {
    State& s = *_state;
    // Checked only here, so stopAnimation() called during a frame lets that frame finish.
    if (!s.animating) {
        return;
    }
    ++s.frameCount;
    s.inFrame = true;
    switchToNextScene();
    if (s.inputHook) {
        s.inputHook();
    }
    // Read after the scene switch and the input, so an interval set by either already applies to
    // this frame's actions.
    const float dt = static_cast<float>(s.scheduler.getFrameInterval());
    s.actionManager.step(dt);
    s.scheduler.stepUpdates();
    s.scheduler.stepTimers();
    if (draw && s.renderer) {
        drawScene(*s.renderer);
    }
    // Runs with or without drawing, and still inside the frame, so objects dying here see the
    // current frame number.
    AutoreleasePool::drain();
    s.inFrame = false;
}

void Director::drawScene(Renderer& renderer) {
    State& s = *_state;
    // The renderer draws the picture where the screen shape puts it, and the bars around it.
    const AffineTransform root = renderer.beginFrame(getScreenShape());
    // The scene is held for the drawing: nothing may take it away mid-visit.
    if (RefPtr<Scene> scene = s.runningScene) {
        scene->visit(renderer, root);
    }
    if (RefPtr<Node> overlay = s.overlay) {
        overlay->visit(renderer, root);
    }
    renderer.endFrame();
}

std::uint64_t Director::getFrameCount() const { return _state->frameCount; }

// After frame 7 ends this gives 8, and it still gives 8 while frame 8 runs, so input from either
// side of the frame's start gets the same number.
std::uint64_t Director::getFrameOfEffect() const {
    const State& s = *_state;
    return s.inFrame ? s.frameCount : s.frameCount + 1;
}

// Points into State, so it must not be kept past purge().
Scheduler* Director::getScheduler() const { return &_state->scheduler; }

ActionManager* Director::getActionManager() const { return &_state->actionManager; }

// Destroys the renderer it replaces, which ends pointers from getRenderer(); null detaches
// drawing.
void Director::setRenderer(std::unique_ptr<Renderer> renderer) { _state->renderer = std::move(renderer); }

Renderer* Director::getRenderer() const { return _state->renderer.get(); }

void Director::setInputHook(FrameHook hook) {
    // The hook owns the input dispatcher (InputDispatcher::getInstance): replacing it would destroy the
    // dispatcher with every listener bound to it.
    assert(!_state->inputHook && "Director::setInputHook: the director already has an input hook");
    if (_state->inputHook) {
        logError("director: a second input hook is ignored; the first one stays");
        return;
    }
    _state->inputHook = std::move(hook);
}

} // namespace eng
