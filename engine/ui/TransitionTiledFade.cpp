/*
 * Runs a timed fade over the outgoing scene and then hands over to the incoming one. Both scenes
 * are held by reference from init on; update advances the clock that draw turns into a darkness
 * for each tile. Input is held from onEnter to onExit, so it is released even if the fade is cut
 * short.
 */
#include "engine/ui/TransitionTiledFade.h"

#include "engine/core/Director.h"
#include "engine/input/InputDispatcher.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr float TILE_SIZE = 60;          // design units, about
constexpr float TILE_FADE_SHARE = 0.25f; // of the duration, each tile takes this long to go dark
} // namespace

TransitionTiledFade* TransitionTiledFade::create(float seconds, Scene* next) {
    return createAndInit<TransitionTiledFade>(seconds, next);
}

bool TransitionTiledFade::init(float seconds, Scene* next) {
    if (!next || !Scene::init()) {
        return false;
    }
    _duration = std::max(seconds, 0.0f);
    _incoming = next;
    // The running scene is taken here, so the transition must be made while the scene to fade out
    // is still running.
    _outgoing = Director::getInstance()->getRunningScene();
    return true;
}

// With 4 columns and 3 rows, tile (3, 2) starts at progress 0 and is black at 0.25, while tile (0,
// 0) starts at 0.75. Tile (1, 1) is 3/5 of the way, starts at 0.45 and is half dark at 0.575.
float TransitionTiledFade::tileDarkness(int column, int row, int columns, int rows, float progress) {
    // At least 1, or a single tile would divide zero by zero.
    const int farthest = std::max(columns - 1 + rows - 1, 1);
    const float distance = static_cast<float>((columns - 1 - column) + (rows - 1 - row)) / farthest;
    const float start = distance * (1 - TILE_FADE_SHARE);
    return std::clamp((progress - start) / TILE_FADE_SHARE, 0.0f, 1.0f);
}

void TransitionTiledFade::onEnter() {
    Scene::onEnter();
    if (!_holdingInput) {
        InputDispatcher::getInstance()->holdInput();
        _holdingInput = true;
    }
    scheduleUpdate();
}

void TransitionTiledFade::onExit() {
    if (_holdingInput) {
        InputDispatcher::getInstance()->releaseInput();
        _holdingInput = false;
    }
    Scene::onExit();
}

void TransitionTiledFade::update(float dt) {
    _elapsed += dt;
    if (_finished || _elapsed < _duration) {
        return;
    }
    _finished = true;
    _outgoing.reset();
    Director::getInstance()->replaceScene(_incoming.get());
}

void TransitionTiledFade::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (_outgoing) {
        _outgoing->visit(renderer, nodeToWorld);
    }
    const Size& size = getContentSize();
    // Rounding up keeps tiles at or below TILE_SIZE: a width of 800 gives 14 columns of about
    // 57.1.
    const int columns = std::max(1, static_cast<int>(std::ceil(size.width / TILE_SIZE)));
    const int rows = std::max(1, static_cast<int>(std::ceil(size.height / TILE_SIZE)));
    const float tileWidth = size.width / columns;
    const float tileHeight = size.height / rows;
    const float progress = _duration > 0 ? std::min(_elapsed / _duration, 1.0f) : 1.0f;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const float darkness = tileDarkness(column, row, columns, rows, progress);
            if (darkness <= 0) {
                continue;
            }
            _fill.draw(renderer, nodeToWorld,
                       Rect(column * tileWidth, row * tileHeight, tileWidth, tileHeight), Color3B::black(),
                       static_cast<std::uint8_t>(std::lround(darkness * 255)));
        }
    }
}

} // namespace eng
