#pragma once
// The frames of a frame animation with their pace: what the Animate action plays.

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/render/SpriteFrame.h"

#include <vector>

namespace eng {

class Animation : public Ref {
public:
    // No frames yet; one loop.
    static Animation* create(float secondsPerFrame);
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float secondsPerFrame,
                                             unsigned loops = 1);
    bool init(const std::vector<SpriteFrame*>& frames, float secondsPerFrame, unsigned loops);

    // A null frame (a name the cache did not know, already logged there) is skipped.
    void addSpriteFrame(SpriteFrame* frame);
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return _frames; }

    float getDelayPerUnit() const { return _secondsPerFrame; }
    void setDelayPerUnit(float secondsPerFrame) { _secondsPerFrame = secondsPerFrame; }
    // How many times the frames play in one run of the animation.
    unsigned getLoops() const { return _loops; }
    void setLoops(unsigned loops) { _loops = loops; }
    // One loop, in seconds.
    float getDuration() const { return _secondsPerFrame * static_cast<float>(_frames.size()); }

    Animation() = default;

protected:
    ~Animation() override = default;

private:
    std::vector<RefPtr<SpriteFrame>> _frames;
    float _secondsPerFrame = 0;
    unsigned _loops = 1;
};

} // namespace eng
