#pragma once
// Where her jumps carry her, frame by frame, as a player learns it by watching: a tap while she runs lifts
// her on a 130-unit arc back to her run spot in 48 frames; a tap during that first jump starts a new
// 150-unit arc from where she is that lands on her run spot 48 frames later; other taps do nothing. The
// bot plays its plans forward on it.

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

    // A tap delivered before the next frame.
    void tap();
    // Plays the next frame.
    void step();

    int state() const { return _state; }
    float lift() const { return _lift; }
    bool isInTheAir() const { return _state == HERO_FIRST_JUMP || _state == HERO_DOUBLE_JUMP; }

private:
    int _state;
    float _lift;
    int _arcFrames;
    float _arcStartLift;
};

} // namespace bot
