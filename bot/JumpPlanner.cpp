#include "bot/JumpPlanner.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace bot {

namespace {

// The monster kinds by what a touch does (the trace's numbers).
enum class Touch {
    KILLED_IN_THE_AIR,
    HURTS,
    // Stones and holes stay where they are: one met in a grace period hurts once it is over.
    HURTS_AND_STAYS,
    HARMLESS_KILL,
    SHELL,
    CABRITE_BOSS,
    SWORD,
    NOTHING,
};

Touch touchOf(int kind) {
    switch (kind) {
    case 0:  // beetle
    case 1:  // deer
    case 4:  // dart
    case 11: // fire ball
    case 12: // dark deer
        return Touch::KILLED_IN_THE_AIR;
    case 3:  // flower
    case 14: // fire pillar
        return Touch::HURTS;
    case 15: // stone
    case 16: // hole
        return Touch::HURTS_AND_STAYS;
    case 13: // light ball
        return Touch::HARMLESS_KILL;
    case KIND_SHELL:
        return Touch::SHELL;
    case KIND_BOSS - 0: // the cabrite boss hurts her on the ground and takes a blow from the air
        return Touch::CABRITE_BOSS;
    case KIND_SWORD:
        return Touch::SWORD;
    default: // the other bosses never hurt her
        return Touch::NOTHING;
    }
}

// A death ends the plan's score; a later one is less bad, so that a plan that clears what comes first
// still wins when nothing clears everything.
constexpr double DEATH = 100000;
constexpr double DEATH_PER_FRAME_SOONER = 100;
constexpr double SHIELD_LOST = 5000;
constexpr double KILL = -50;
constexpr double SHELL_TAKEN = -400;
constexpr double BOSS_STRUCK = -300;
constexpr double TAP = 1;
// Per frame a first tap waits: between equals, the later plan wins.
constexpr double WAITING = -0.01;
// A hurt starts this many frames of grace.
constexpr int GRACE_FRAMES = 90;
// Frames looked ahead past the first frame a tap can reach: a whole jump and a half.
constexpr int LOOK_AHEAD = 84;

// Up to a whole double jump ahead: a tap meant for the moment she lands is planned while she flies.
constexpr std::array<int, 12> FIRST_TAP_WAITS = {0, 2, 4, 7, 10, 14, 19, 25, 32, 40, 48, 56};
// A second tap in the first jump is a double jump; from 48 frames on it is a new jump after landing.
constexpr std::array<int, 12> SECOND_TAP_GAPS = {4, 8, 12, 16, 20, 25, 30, 36, 48, 56, 65, 75};

// Where each thing may really be: the bot weighs worlds in which everything is a little ahead of or
// behind where it believes (a few frames of its motion and a few units more, along the way it moves),
// the nearer ones more. A plan that only the believed world survives is a poor one.
struct World {
    float doubt;
    double weight;
};
constexpr float DOUBT_FRAMES = 2;
constexpr float DOUBT_UNITS = 6;
constexpr std::array<World, 5> WORLDS = {{{-2, 0.1}, {-1, 0.2}, {0, 0.4}, {1, 0.2}, {2, 0.1}}};

// The furthest the bot looks: its slowest reaction and a slipped tap, then LOOK_AHEAD.
constexpr int MOST_FRAMES_AHEAD = 128;
// She never flies higher above her run spot than this (a double jump from the top of the first).
constexpr float HIGHEST_LIFT = 230;

// Shells, bosses and the sword meet her hit box; monsters her whole picture.
bool meetsHitBox(Touch touch) {
    return touch == Touch::SHELL || touch == Touch::CABRITE_BOSS || touch == Touch::SWORD;
}

int horizonOf(const PlanInputs& inputs) {
    return std::min(inputs.firstTapFrame + LOOK_AHEAD, MOST_FRAMES_AHEAD);
}

// One thing in one world: the frames in which it stands across her box, and its height then.
struct Crossing {
    Touch touch;
    int first;
    int last;
    float minY; // at frame 0
    float maxY;
    float speedY;
};

// The frames j (first..last, within 1..horizon) in which [minX + speed j, maxX + speed j] meets [left,
// right].
bool crossingFrames(float minX, float maxX, float speed, float left, float right, int horizon, int& first,
                    int& last) {
    double from = 1;
    double to = horizon;
    if (speed == 0) {
        if (maxX < left || minX > right) {
            return false;
        }
    } else {
        // minX + speed j <= right and maxX + speed j >= left.
        const double a = (right - minX) / speed;
        const double b = (left - maxX) / speed;
        const double low = speed > 0 ? b : a;
        const double high = speed > 0 ? a : b;
        from = std::max(from, std::ceil(low));
        to = std::min(to, std::floor(high));
    }
    if (from > to) {
        return false;
    }
    first = static_cast<int>(from);
    last = static_cast<int>(to);
    return true;
}

// Whether it comes within her reach anywhere in its frames: between her run spot and her highest.
bool canMeet(const Crossing& crossing, const eng::Rect& hero) {
    const float riseFirst = crossing.speedY * static_cast<float>(crossing.first);
    const float riseLast = crossing.speedY * static_cast<float>(crossing.last);
    const float lowest = crossing.minY + std::min(riseFirst, riseLast);
    const float highest = crossing.maxY + std::max(riseFirst, riseLast);
    return highest >= hero.getMinY() && lowest <= hero.getMaxY() + HIGHEST_LIFT;
}

std::vector<Crossing> crossingsIn(const PlanInputs& inputs, float doubt) {
    std::vector<Crossing> crossings;
    const int horizon = horizonOf(inputs);
    for (const TrackedThing& thing : inputs.things) {
        const Touch touch = touchOf(thing.kind);
        if (touch == Touch::NOTHING) {
            continue;
        }
        const eng::Rect& hero = meetsHitBox(touch) ? inputs.heroHitBox : inputs.heroBox;
        const float offX = doubt * (DOUBT_FRAMES * std::fabs(thing.velocity.x) + DOUBT_UNITS);
        const float offY = doubt * (DOUBT_FRAMES * std::fabs(thing.velocity.y) + DOUBT_UNITS);
        Crossing crossing{touch,           0, 0, thing.box.getMinY() + offY, thing.box.getMaxY() + offY,
                          thing.velocity.y};
        if (crossingFrames(thing.box.getMinX() + offX, thing.box.getMaxX() + offX, thing.velocity.x,
                           hero.getMinX(), hero.getMaxX(), horizon, crossing.first, crossing.last) &&
            canMeet(crossing, hero)) {
            crossings.push_back(crossing);
        }
    }
    return crossings;
}

// Her course under one plan: how high she is and whether she flies, frame by frame (index 0 unused).
struct Course {
    std::array<float, MOST_FRAMES_AHEAD + 1> lift{};
    std::array<bool, MOST_FRAMES_AHEAD + 1> inTheAir{};
};

void plot(const PlanInputs& inputs, std::span<const int> newTaps, Course& course) {
    const int horizon = horizonOf(inputs);
    HeroCourse hero = inputs.course;
    std::size_t pending = 0;
    std::size_t fresh = 0;
    for (int frame = 1; frame <= horizon; ++frame) {
        while (pending < inputs.pendingTaps.size() && inputs.pendingTaps[pending] == frame) {
            hero.tap();
            ++pending;
        }
        while (fresh < newTaps.size() && newTaps[fresh] == frame) {
            hero.tap();
            ++fresh;
        }
        hero.step();
        course.lift[static_cast<std::size_t>(frame)] = hero.lift();
        course.inTheAir[static_cast<std::size_t>(frame)] = hero.isInTheAir();
    }
}

struct Meeting {
    int frame;
    Touch touch;
    bool inTheAir;
};

// What her course meets in one world: the first frame each thing touches her, in frame order.
void meet(const PlanInputs& inputs, const std::vector<Crossing>& crossings, const Course& course,
          std::vector<Meeting>& met) {
    met.clear();
    for (const Crossing& crossing : crossings) {
        const eng::Rect& hero = meetsHitBox(crossing.touch) ? inputs.heroHitBox : inputs.heroBox;
        const int first = crossing.touch == Touch::HURTS_AND_STAYS
                              ? std::max(crossing.first, inputs.graceFrames)
                              : crossing.first;
        for (int frame = first; frame <= crossing.last; ++frame) {
            const float lift = course.lift[static_cast<std::size_t>(frame)];
            const float rise = crossing.speedY * static_cast<float>(frame);
            if (crossing.maxY + rise >= hero.getMinY() + lift &&
                crossing.minY + rise <= hero.getMaxY() + lift) {
                met.push_back({frame, crossing.touch, course.inTheAir[static_cast<std::size_t>(frame)]});
                break;
            }
        }
    }
    std::stable_sort(met.begin(), met.end(),
                     [](const Meeting& a, const Meeting& b) { return a.frame < b.frame; });
}

// The score of what her course meets in one world.
class Outcome {
public:
    explicit Outcome(const PlanInputs& inputs)
        : _isProtected(inputs.isProtected), _graceLast(inputs.graceFrames - 1), _horizon(horizonOf(inputs)) {}

    double of(const std::vector<Meeting>& met) {
        double cost = 0;
        for (const Meeting& meeting : met) {
            cost += touch(meeting);
            if (cost >= DEATH) {
                return cost + DEATH_PER_FRAME_SOONER * (_horizon - meeting.frame);
            }
        }
        return cost;
    }

private:
    double touch(const Meeting& meeting) {
        switch (meeting.touch) {
        case Touch::KILLED_IN_THE_AIR:
            return meeting.inTheAir ? KILL : hurt(meeting.frame);
        case Touch::HURTS:
        case Touch::HURTS_AND_STAYS:
        case Touch::SWORD:
            return hurt(meeting.frame);
        case Touch::HARMLESS_KILL:
            return KILL;
        case Touch::SHELL:
            if (_isProtected) {
                return 0;
            }
            _isProtected = true;
            return SHELL_TAKEN;
        case Touch::CABRITE_BOSS:
            return meeting.inTheAir ? BOSS_STRUCK : hurt(meeting.frame);
        case Touch::NOTHING:
            return 0;
        }
        return 0;
    }

    double hurt(int frame) {
        if (frame <= _graceLast) {
            return 0;
        }
        if (_isProtected) {
            _isProtected = false;
            _graceLast = frame + GRACE_FRAMES;
            return SHIELD_LOST;
        }
        return DEATH;
    }

    bool _isProtected;
    int _graceLast;
    int _horizon;
};

using WorldCrossings = std::array<std::vector<Crossing>, WORLDS.size()>;

WorldCrossings crossingsInEveryWorld(const PlanInputs& inputs) {
    WorldCrossings worlds;
    for (std::size_t i = 0; i < WORLDS.size(); ++i) {
        worlds[i] = crossingsIn(inputs, WORLDS[i].doubt);
    }
    return worlds;
}

// What scoring a plan works in, kept from plan to plan.
struct Scratch {
    Course course;
    std::vector<Meeting> met;
};

double planCost(const PlanInputs& inputs, const WorldCrossings& worlds, std::span<const int> newTaps,
                Scratch& scratch) {
    plot(inputs, newTaps, scratch.course);
    double cost = 0;
    for (std::size_t i = 0; i < WORLDS.size(); ++i) {
        meet(inputs, worlds[i], scratch.course, scratch.met);
        cost += WORLDS[i].weight * Outcome(inputs).of(scratch.met);
    }
    if (!newTaps.empty()) {
        cost += TAP * static_cast<double>(newTaps.size()) +
                WAITING * static_cast<double>(newTaps.front() - inputs.firstTapFrame);
    }
    return cost;
}

} // namespace

double scorePlan(const PlanInputs& inputs, std::span<const int> newTaps) {
    Scratch scratch;
    return planCost(inputs, crossingsInEveryWorld(inputs), newTaps, scratch);
}

PlanVerdict choosePlan(const PlanInputs& inputs) {
    const WorldCrossings worlds = crossingsInEveryWorld(inputs);
    if (std::all_of(worlds.begin(), worlds.end(), [](const auto& crossings) { return crossings.empty(); })) {
        return {};
    }
    Scratch scratch;
    double best = planCost(inputs, worlds, {}, scratch);
    bool bestTapsNow = false;
    for (int wait : FIRST_TAP_WAITS) {
        const int first = inputs.firstTapFrame + wait;
        const std::array<int, 1> one = {first};
        const double single = planCost(inputs, worlds, one, scratch);
        if (single < best) {
            best = single;
            bestTapsNow = wait == 0;
        }
        for (int gap : SECOND_TAP_GAPS) {
            const std::array<int, 2> two = {first, first + gap};
            const double twice = planCost(inputs, worlds, two, scratch);
            if (twice < best) {
                best = twice;
                bestTapsNow = wait == 0;
            }
        }
    }
    // Even the middle world's death weighs this much: nothing the bot can do escapes.
    return {bestTapsNow, best >= WORLDS[2].weight * DEATH};
}

} // namespace bot
