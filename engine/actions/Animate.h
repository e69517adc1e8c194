#pragma once
// The frame-animation action: shows the animation's frames in turn on its sprite, each for the animation's
// seconds per frame, `loops` times over, and stays on the last frame. Frame changes fall on exact slice
// boundaries (within the interval's end-point tolerance), so a 1/12 s frame lasts exactly 5 frames at 60
// frames per second.

#include "engine/actions/ActionInterval.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Animation.h"

#include <cstddef>

namespace eng {

class Animate : public ActionInterval {
public:
    // Null without an animation.
    static Animate* create(Animation* animation);
    bool init(Animation* animation);

    Animation* getAnimation() const { return _animation.get(); }

    // The target must be a Sprite.
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ~Animate() override = default;

private:
    void show(std::size_t slice);

    RefPtr<Animation> _animation;
    std::size_t _slices = 0; // frames times loops
    std::size_t _shownSlice = 0;
};

} // namespace eng
