#pragma once
// The intro between the cover and the first runs. For now it holds only what leads on from it: the skip
// button, and the hand-over to a new game session (through a 0.8 s tiled fade) when it is skipped or at
// the end of its 46.1 s; the cut-scene itself is still to come. The back key does nothing here.

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/ui/widgets/Widget.h"

class QZNLayer : public eng::Layer {
public:
    // A new scene holding QZNLayer::create(value); the value is not read.
    static eng::Scene* createScene(int value);
    static QZNLayer* create(int value);
    bool init(int value);

    // Hands over to a new game session, once.
    void Jump(float dt);

    static constexpr const char* SKIP_PICTURE = "ui/story/ui-btnendGameNormal.png";
    static constexpr const char* SKIP_PRESSED_PICTURE = "ui/story/ui-btnendgameSelected.png";
    static constexpr int SKIP_TAG = 103;
    static constexpr float SECONDS_SHOWN = 46.1f;
    static constexpr float FADE_SECONDS = 0.8f;

protected:
    // The plain init() would leave a half-made object: callers outside see only init(...) above.
    using eng::Layer::init;
    ~QZNLayer() override = default;

private:
    void skipBtnCallback(eng::ui::Widget* sender, eng::ui::TouchEventType type);

    bool isJumped = false;
};
