#pragma once
// When the bot taps. It plays each plan of one or two taps forward over the frames ahead, on her course
// (HeroCourse) and on where each thing it tracks will be if it keeps its speed, and scores what the plan
// meets: a death, a lost shield, a kill, a shell, a blow to a boss. Since the bot may be off in where it
// believes things are, a plan is scored in five worlds, things a little ahead of or behind that, the
// nearer ones weighing more: a plan that only the believed world survives is a poor one. It taps now when
// the best plan taps at the first frame a tap can reach the game; a plan that taps later waits, since a
// later view will know more, and between plans that meet the same, the one with fewer and later taps wins.

#include "bot/HeroCourse.h"
#include "bot/TrackedThing.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

namespace bot {

struct PlanInputs {
    // She after the frame seen.
    HeroCourse course{HERO_RUNNING, 0, 0, 0};
    // Her boxes at her run spot.
    eng::Rect heroBox;
    eng::Rect heroHitBox;
    bool isProtected = false;
    // Frames ahead during which a hurt does nothing (her grace period as the bot counts it).
    int graceFrames = 0;
    std::span<const TrackedThing> things;
    // Frames ahead (1: the next frame) of the taps already on their way, in order; all before
    // firstTapFrame.
    std::span<const int> pendingTaps;
    // Frames ahead of the earliest frame a new tap can reach.
    int firstTapFrame = 1;
};

// The plans it weighs: no new tap; one, a wait after the first frame a tap can reach; or two, the second a
// gap after the first. Up to a whole double jump ahead: a tap meant for the moment she lands is planned
// while she flies. A second tap in the first jump is a double jump; from 48 frames on it is a new jump
// after landing.
inline constexpr std::array<int, 12> FIRST_TAP_WAITS = {0, 2, 4, 7, 10, 14, 19, 25, 32, 40, 48, 56};
inline constexpr std::array<int, 12> SECOND_TAP_GAPS = {4, 8, 12, 16, 20, 25, 30, 36, 48, 56, 65, 75};

struct PlanVerdict {
    bool tapNow = false;
    // Every plan meets a death: only a call book can help.
    bool trapped = false;
};

// The planner keeps what it works in from one frame to the next, so that planning takes no memory. Every
// plan shares her course with the plan of fewer taps up to its last tap: her course past a tap is worked
// out in one step (HeroCourse::after) where it is asked for, and what a thing meets before that tap is
// what it met in the shorter plan.
class JumpPlanner {
public:
    JumpPlanner();
    ~JumpPlanner();
    JumpPlanner(const JumpPlanner&) = delete;
    JumpPlanner& operator=(const JumpPlanner&) = delete;

    PlanVerdict choose(const PlanInputs& inputs);
    // Every plan's cost, in the order choose() weighs them: no new tap, then each first tap of
    // FIRST_TAP_WAITS followed by its second taps of SECOND_TAP_GAPS.
    void scoreEveryPlan(const PlanInputs& inputs, std::vector<double>& costs);
    // What a plan meets, lower is better, worked out the plain way, on its own: the tests hold choose() to
    // the choice these scores make.
    double score(const PlanInputs& inputs, std::span<const int> newTaps);

private:
    struct Work;
    void scorePrepared(std::vector<double>& costs);

    std::unique_ptr<Work> _work;
    std::vector<double> _costs; // kept for its storage
};

} // namespace bot
