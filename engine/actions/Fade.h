#pragma once
// Changes a node's own opacity linearly from the value it has when the fade starts.

#include "engine/actions/ActionInterval.h"

#include <cstdint>

namespace eng {

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    bool init(float duration, std::uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ~FadeTo() override = default;

private:
    std::uint8_t _start = 255;
    std::uint8_t _end = 255;
};

// To fully opaque.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 255); }

protected:
    ~FadeIn() override = default;
};

// To fully transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 0); }

protected:
    ~FadeOut() override = default;
};

} // namespace eng
