/*
 * Tells which screen is running by testing the scene's real type. runningSceneKind fetches the
 * scene and kindOf tries one type after another, while the other two functions work from the kind
 * alone. Nothing is stored, so an answer holds only until the scene changes. Callers cast the
 * running scene to GameScene on the strength of RUN, so that result must stay tied to the cast
 * that proves it.
 */
#include "testing/SceneKind.h"

#include "engine/core/Director.h"
#include "engine/ui/TransitionTiledFade.h"
#include "frontend/CoverScene.h"
#include "frontend/HelpUI.h"
#include "frontend/LoadLayer.h"
#include "frontend/QZNLayer.h"
#include "frontend/RankListUI.h"
#include "frontend/ShopScene.h"
#include "run/GameScene.h"
#include "testing/LayerOf.h"

namespace {

// The screens of the front end are a scene of their own, or a plain scene holding their layer.
SceneKind kindOf(const eng::Scene& scene) {
    // The first match wins, so a class derived from another one tested here would have to be
    // tested before its base.
    if (dynamic_cast<const GameScene*>(&scene) != nullptr) {
        return SceneKind::RUN;
    }
    if (dynamic_cast<const CoverScene*>(&scene) != nullptr) {
        return SceneKind::COVER;
    }
    if (dynamic_cast<const ShopScene*>(&scene) != nullptr) {
        return SceneKind::SHOP;
    }
    if (dynamic_cast<const HelpUI*>(&scene) != nullptr) {
        return SceneKind::HELP;
    }
    if (dynamic_cast<const RankListUI*>(&scene) != nullptr) {
        return SceneKind::RANK;
    }
    // Loading and intro are known by their layer, which must be a direct child of the scene;
    // layerOf does not search deeper.
    if (layerOf<LoadLayer>(scene) != nullptr) {
        return SceneKind::LOADING;
    }
    if (layerOf<QZNLayer>(scene) != nullptr) {
        return SceneKind::INTRO;
    }
    if (dynamic_cast<const eng::TransitionTiledFade*>(&scene) != nullptr) {
        return SceneKind::TRANSITION;
    }
    return SceneKind::OTHER;
}

} // namespace

SceneKind runningSceneKind() {
    // existing can give null, and a missing director then reads as NONE, just like a missing
    // scene.
    eng::Director* director = eng::Director::existing();
    eng::Scene* scene = director != nullptr ? director->getRunningScene() : nullptr;
    return scene != nullptr ? kindOf(*scene) : SceneKind::NONE;
}

const char* sceneKindName(SceneKind kind) {
    switch (kind) {
    case SceneKind::NONE:
        return "none";
    case SceneKind::COVER:
        return "cover";
    case SceneKind::INTRO:
        return "intro";
    case SceneKind::LOADING:
        return "loading";
    case SceneKind::RUN:
        return "run";
    case SceneKind::SHOP:
        return "shop";
    case SceneKind::HELP:
        return "help";
    case SceneKind::RANK:
        return "rank";
    case SceneKind::TRANSITION:
        return "transition";
    case SceneKind::OTHER:
        return "other";
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return "other";
}

bool isFrontEnd(SceneKind kind) {
    switch (kind) {
    case SceneKind::COVER:
    case SceneKind::INTRO:
    case SceneKind::LOADING:
    case SceneKind::SHOP:
    case SceneKind::HELP:
    case SceneKind::RANK:
        return true;
    // NONE, RUN, TRANSITION and OTHER end here, and so would a new kind until it is listed above.
    default:
        return false;
    }
}
