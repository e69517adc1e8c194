#pragma once
// A scene that stands between two others: passed to Director::replaceScene, it shows the scene that was
// running fade out in tiles, a wave of darkness from the top-right corner to the bottom-left, then runs the
// next scene directly. Input is held off while it shows.
//
// The old scene has already left the tree (exited and cleaned up) when the transition starts: it is only
// drawn, frozen, and let go when the fade is done.

#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"
#include "engine/ui/SolidFill.h"

namespace eng {

class TransitionTiledFade : public Scene {
public:
    // Null when `next` is null.
    static TransitionTiledFade* create(float seconds, Scene* next);
    bool init(float seconds, Scene* next);

    // How dark the tile at (column, row) is at `progress` (0..1 of the duration): 0 clear, 1 black. Row 0
    // is the bottom row.
    static float tileDarkness(int column, int row, int columns, int rows, float progress);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    TransitionTiledFade() = default;

protected:
    // The plain init() would leave a half-made object: callers outside see only init(...) above.
    using Scene::init;
    ~TransitionTiledFade() override = default;

private:
    RefPtr<Scene> _outgoing;
    RefPtr<Scene> _incoming;
    SolidFill _fill;
    float _duration = 0;
    float _elapsed = 0;
    bool _holdingInput = false;
    bool _finished = false;
};

} // namespace eng
