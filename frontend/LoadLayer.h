#pragma once
// The loading screen between the front end and a run: the beach, the running heroine with a deer running
// mirrored beside her, and one of 14 hints in blue on a pale plate, drawn afresh each time; 2.5 s after it
// starts, a new game session replaces it.
//
// The layer makes the scene it lives in: LoadLayer::create(), setSceneType(0), then run getLoadScene().
// It is laid out on the middle of the visible width, so it stays centred on every screen shape.

#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "run/GameTypes.h"

class LoadLayer : public eng::Layer {
public:
    static LoadLayer* create();
    // Makes the scene, builds the screen and schedules the run; fails only when a layer or scene cannot
    // initialise (a missing picture leaves its place empty).
    bool init() override;

    // The scene to run; it owns this layer.
    virtual eng::Scene* getLoadScene() { return loadScene; }
    virtual void setLoadScene(eng::Scene* scene) { loadScene = scene; }
    // Given by both callers (0) and not read: every run starts in the first scenery.
    virtual _GameSceneType getSceneType() { return sceneType; }
    virtual void setSceneType(_GameSceneType type) { sceneType = type; }

    // Runs a new game session (2.5 s after the screen starts).
    void loadPic(float dt);

    static constexpr const char* BEACH_PICTURE = "ui/story/beach_bg.jpg";
    static constexpr const char* HINT_FORMAT = "gameIcon/hint%02d.png";
    static constexpr int HINT_COUNT = 14;
    static constexpr float SECONDS_SHOWN = 2.5f;

protected:
    ~LoadLayer() override = default;

private:
    void addRunners();
    void addHint();
    // A pale plate under the hint, a little larger than it, that the blue words read on.
    void addHintPlate(const eng::Sprite& hint);

    eng::Scene* loadScene = nullptr; // borrowed: the scene owns this layer
    _GameSceneType sceneType = GAME_SCENE_FIRST;
    eng::RefPtr<eng::Sprite> heroine;
    eng::RefPtr<eng::Sprite> deer;
};

// The loading screen the way the cover and the shop start it: create(), setSceneType(0), its scene; null
// when it cannot be made.
eng::Scene* newLoadingScreen();
