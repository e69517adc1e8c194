#pragma once
// Where her jumps carry her, frame by frame, as a player learns it by watching: a tap while she runs lifts
// her on a 130-unit arc back to her run spot in 48 frames; a tap during that first jump starts a new
// 150-unit arc from where she is that lands on her run spot 48 frames later; other taps do nothing. The
// bot plays its plans forward on it.

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>

namespace bot {

// The hero state's numbers as the view gives them.
inline constexpr int HERO_RUNNING = 0;
inline constexpr int HERO_FIRST_JUMP = 2;
inline constexpr int HERO_DOUBLE_JUMP = 3;
inline constexpr int HERO_SUPER_FORM = 4;

class HeroCourse {
public:
    static constexpr int JUMP_FRAMES = 48;
    static constexpr float FIRST_JUMP_HEIGHT = 130;
    static constexpr float DOUBLE_JUMP_HEIGHT = 150;

    // She as seen after a frame: her state, how far above her run spot she is, how many frames of the
    // current arc have played (1 on the arc's first frame) and, in a double jump, the lift it started from.
    HeroCourse(int state, float lift, int arcFrames, float arcStartLift);
    // Running at her run spot.
    HeroCourse() : HeroCourse(HERO_RUNNING, 0, 0, 0) {}

    // A tap delivered before the next frame; one in a double jump does nothing.
    void tap();
    bool tapStartsAnArc() const { return _state == HERO_RUNNING || _state == HERO_FIRST_JUMP; }
    // Plays the next frame.
    void step();
    // She `frames` frames on without a tap: the same as that many steps, in one.
    HeroCourse after(int frames) const;
    // Heights she stays between from `first` to `last` frames on without a tap, a little wide: on an arc
    // (a parabola, or flat once she lands) she is lowest at one end and highest at one end or at its top,
    // and the float sums of a frame between may land a few thousandths of a unit beyond those.
    float floorAfter(int first, int last) const {
        return std::min(liftAfter(first), liftAfter(last)) - ROUNDING;
    }
    float ceilingAfter(int first, int last) const;
    // Whether `base` plus her ceiling from `first` to `last` frames on is below `height`; the arc's top is
    // worked out only when her lift at both ends leaves it in question (the ceiling is never below them).
    bool isCeilingBelow(float base, float height, int first, int last) const {
        return base + (std::max(liftAfter(first), liftAfter(last)) + ROUNDING) < height &&
               base + ceilingAfter(first, last) < height;
    }
    // Whether she is in the air then.
    bool isInTheAirAfter(int frames) const {
        return isInTheAir() && (frames <= 0 || _arcFrames + frames < JUMP_FRAMES);
    }
    // Her lift then, without the rest.
    float liftAfter(int frames) const {
        if (!isInTheAir() || frames <= 0) {
            return _lift;
        }
        const int arcFrames = _arcFrames + frames;
        return arcFrames >= JUMP_FRAMES ? 0 : liftOnArc(riseOf(_state), _arcStartLift, arcFrames);
    }
    // The first of `first` (at least 1) to `last` frames on without a tap for which `meets(frames, lift)`
    // holds, her lift then as liftAfter gives it, or 0 for none: what the bot's planner asks of every arc
    // it follows, without liftAfter's questions in each frame.
    template <class Meets> int firstFrameWhere(int first, int last, Meets meets) const {
        assert(first > 0 && "a course's frames on are counted from the next one");
        int frames = first;
        if (isInTheAir()) {
            const ArcRise& rise = riseOf(_state);
            for (const int inTheAir = std::min(last, JUMP_FRAMES - 1 - _arcFrames); frames <= inTheAir;
                 ++frames) {
                if (meets(frames, liftOnArc(rise, _arcStartLift, _arcFrames + frames))) {
                    return frames;
                }
            }
        }
        // On the ground, or landed: her lift stays as it is.
        const float flat = isInTheAir() ? 0 : _lift;
        for (; frames <= last; ++frames) {
            if (meets(frames, flat)) {
                return frames;
            }
        }
        return 0;
    }

    int state() const { return _state; }
    float lift() const { return _lift; }
    bool isInTheAir() const { return _state == HERO_FIRST_JUMP || _state == HERO_DOUBLE_JUMP; }

private:
    // More than the float sums of a frame of an arc can stray from the arc itself.
    static constexpr float ROUNDING = 0.01f;

    // The parts of her lift on an arc that do not hang on where it started, frame by frame: the share of
    // the start still left (1 - f) and the arc's own rise (4 h f (1 - f), h its height) at f of the way.
    using ArcRise = std::array<float, JUMP_FRAMES>;
    struct ArcTable {
        std::array<float, JUMP_FRAMES> left{};
        ArcRise firstRise{};
        ArcRise doubleRise{};
    };
    static ArcTable makeArcTable();
    static inline const ArcTable ARC = makeArcTable();

    // Her lift on the arc of that state `arcFrames` frames in: the start's share plus the rise, one sum for
    // every way of getting there, so that a course stepped frame by frame and one skipped ahead agree to
    // the last bit. The callers, which the planner runs for every frame it looks at, have seen to it that
    // she has not landed yet; a course never counts frames below 0 (the constructor's check).
    static float liftOnArc(const ArcRise& rise, float arcStartLift, int arcFrames) {
        const auto frame = static_cast<std::size_t>(arcFrames);
        return arcStartLift * ARC.left[frame] + rise[frame];
    }
    static const ArcRise& riseOf(int state) {
        return state == HERO_FIRST_JUMP ? ARC.firstRise : ARC.doubleRise;
    }

    int _state;
    float _lift;
    int _arcFrames;
    float _arcStartLift;
};

// The planner asks these for every plan it weighs: they are kept where its loops can inline them.
inline HeroCourse::HeroCourse(int state, float lift, int arcFrames, float arcStartLift)
    : _state(state), _lift(lift), _arcFrames(arcFrames), _arcStartLift(arcStartLift) {
    assert(arcFrames >= 0 && "a course's frames on its arc are counted from 0");
}

inline void HeroCourse::tap() {
    if (_state == HERO_RUNNING) {
        _state = HERO_FIRST_JUMP;
        _arcFrames = 0;
        _arcStartLift = 0;
    } else if (_state == HERO_FIRST_JUMP) {
        _state = HERO_DOUBLE_JUMP;
        _arcFrames = 0;
        _arcStartLift = _lift;
    }
}

inline HeroCourse HeroCourse::after(int frames) const {
    if (!isInTheAir() || frames <= 0) {
        return *this;
    }
    HeroCourse later = *this;
    later._arcFrames = _arcFrames + frames;
    if (later._arcFrames >= JUMP_FRAMES) {
        // Landed: the step that lands stops counting.
        later._state = HERO_RUNNING;
        later._lift = 0;
        later._arcFrames = JUMP_FRAMES;
        return later;
    }
    later._lift = liftOnArc(riseOf(_state), _arcStartLift, later._arcFrames);
    return later;
}

} // namespace bot
