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
    // Frames ahead (1: the next frame) of the taps already on their way, in order.
    std::vector<int> pendingTaps;
    // Frames ahead of the earliest frame a new tap can reach.
    int firstTapFrame = 1;
};

struct PlanVerdict {
    bool tapNow = false;
    // Every plan meets a death: only a call book can help.
    bool trapped = false;
};

PlanVerdict choosePlan(const PlanInputs& inputs);

// What a plan meets, lower is better; exposed for the tests.
double scorePlan(const PlanInputs& inputs, std::span<const int> newTaps);

} // namespace bot
