#include "bot/JumpPlanner.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <vector>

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

// Appends what can meet her in the world of that doubt.
void addCrossings(const PlanInputs& inputs, float doubt, std::vector<Crossing>& crossings) {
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
}

struct Meeting {
    int frame;
    Touch touch;
    bool inTheAir;
};

// The score of what her course meets in one world.
class Outcome {
public:
    explicit Outcome(const PlanInputs& inputs)
        : _isProtected(inputs.isProtected), _graceLast(inputs.graceFrames - 1), _horizon(horizonOf(inputs)) {}

    double of(std::span<const Meeting> met) {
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

// Room for the things of a crowded field in every world, taken once.
constexpr std::size_t EXPECTED_CROSSINGS = 16 * WORLDS.size();
// A contact frame no plan has: nothing met.
constexpr int NO_CONTACT = 0;
// A tap frame past every horizon: the plan's course is the shorter plan's throughout.
constexpr int NEVER = MOST_FRAMES_AHEAD + 1;
// Each world's outcome under a plan, weighed.
using WorldOutcomes = std::array<double, WORLDS.size()>;

// What a plan meets: the first frame each crossing touches her (NO_CONTACT: never), each world's weighed
// outcome and their sum, added in the worlds' order as every plan's are. A longer plan's tap after a
// world's `lastOpen` frame changes nothing its things meet: each has met her by then or passed her.
struct PlanMeetings {
    std::vector<int> contacts;
    WorldOutcomes outcomes{};
    double total = 0;
    std::array<int, WORLDS.size()> lastOpen{};
};

// Her course under a plan of up to two new taps: without them up to the first, then skipped ahead from
// each tap (a tap past the horizon changes nothing the plan looks at).
struct PlanCourse {
    int firstTap = NEVER;
    HeroCourse afterFirstTap{HERO_RUNNING, 0, 0, 0};
    int secondTap = NEVER;
    HeroCourse afterSecondTap{HERO_RUNNING, 0, 0, 0};

    // Whether a tap of the plan's changes her course at that frame.
    bool tapsAt(int frame) const { return frame == firstTap || frame == secondTap; }
};

} // namespace

// Where a crossing can touch her: the frames it is looked for in, her box's bottom and top at her run spot,
// and where its own bottom and top stand in each of those frames (at Work::tops[offset + frame]).
struct Reach {
    int first;
    int last;
    // The last frame a plan's tap can change what it meets, before it has met her: `last`, or 0 when no
    // frame of it is looked at.
    int open;
    float heroMinY;
    float heroMaxY;
    std::ptrdiff_t offset;
};

struct JumpPlanner::Work {
    const PlanInputs* inputs = nullptr;
    int horizon = 0;
    std::vector<Crossing> crossings; // every world's, one after the other
    std::vector<Reach> reaches;      // by crossing
    std::vector<float> tops;
    std::vector<float> bottoms;
    std::array<std::size_t, WORLDS.size() + 1> worldStarts{};
    // Her course without new taps, frame by frame (index 0: before the first frame).
    std::array<HeroCourse, MOST_FRAMES_AHEAD + 1> unplanned{};
    // What is met under no new tap, the single tap being tried, the double one and a plan scored the plain
    // way; and scratch.
    PlanMeetings unplannedMeetings;
    PlanMeetings singleMeetings;
    PlanMeetings doubleMeetings;
    PlanMeetings plainMeetings;
    std::vector<Meeting> met; // room for a world's crossings

    Work() {
        crossings.reserve(EXPECTED_CROSSINGS);
        reaches.reserve(EXPECTED_CROSSINGS);
        tops.reserve(EXPECTED_CROSSINGS * MOST_FRAMES_AHEAD);
        bottoms.reserve(EXPECTED_CROSSINGS * MOST_FRAMES_AHEAD);
        for (PlanMeetings* meetings :
             {&unplannedMeetings, &singleMeetings, &doubleMeetings, &plainMeetings}) {
            meetings->contacts.reserve(EXPECTED_CROSSINGS);
        }
        met.reserve(EXPECTED_CROSSINGS);
    }

    void prepare(const PlanInputs& planInputs) {
        inputs = &planInputs;
        horizon = horizonOf(planInputs);
        crossings.clear();
        for (std::size_t i = 0; i < WORLDS.size(); ++i) {
            worldStarts[i] = crossings.size();
            addCrossings(planInputs, WORLDS[i].doubt, crossings);
        }
        worldStarts[WORLDS.size()] = crossings.size();
        met.resize(crossings.size());
        reaches.clear();
        tops.clear();
        bottoms.clear();
        for (const Crossing& crossing : crossings) {
            const eng::Rect& hero = meetsHitBox(crossing.touch) ? planInputs.heroHitBox : planInputs.heroBox;
            const int first = crossing.touch == Touch::HURTS_AND_STAYS
                                  ? std::max(crossing.first, planInputs.graceFrames)
                                  : crossing.first;
            reaches.push_back({first, crossing.last, first <= crossing.last ? crossing.last : 0,
                               hero.getMinY(), hero.getMaxY(),
                               static_cast<std::ptrdiff_t>(tops.size()) - first});
            for (int frame = first; frame <= crossing.last; ++frame) {
                const float rise = crossing.speedY * static_cast<float>(frame);
                tops.push_back(crossing.maxY + rise);
                bottoms.push_back(crossing.minY + rise);
            }
        }
        HeroCourse hero = planInputs.course;
        unplanned[0] = hero;
        std::size_t pending = 0;
        for (int frame = 1; frame <= horizon; ++frame) {
            while (pending < planInputs.pendingTaps.size() && planInputs.pendingTaps[pending] == frame) {
                hero.tap();
                ++pending;
            }
            hero.step();
            unplanned[static_cast<std::size_t>(frame)] = hero;
        }
    }

    // Her course at the end of `frame` under the plan: the state after one of its taps and the frames
    // since, or the unplanned course's own state there. A second tap may come without a first that
    // changed anything.
    struct CoursePoint {
        const HeroCourse& from;
        int frames;
    };
    CoursePoint pointOf(const PlanCourse& plan, int frame) const {
        if (frame >= plan.secondTap) {
            return {plan.afterSecondTap, frame - plan.secondTap + 1};
        }
        if (frame >= plan.firstTap) {
            return {plan.afterFirstTap, frame - plan.firstTap + 1};
        }
        return {unplanned[static_cast<std::size_t>(frame)], 0};
    }
    float liftAt(const PlanCourse& plan, int frame) const {
        const CoursePoint point = pointOf(plan, frame);
        return point.from.liftAfter(point.frames);
    }
    bool isInTheAirAt(const PlanCourse& plan, int frame) const {
        const CoursePoint point = pointOf(plan, frame);
        return point.from.isInTheAirAfter(point.frames);
    }
    HeroCourse at(const PlanCourse& plan, int frame) const {
        const CoursePoint point = pointOf(plan, frame);
        return point.from.after(point.frames);
    }

    // The first frame from `start` to `end` in which her box at `liftOf(frame)` meets the thing's.
    template <class Lift> int firstTouch(const Reach& reach, int start, int end, Lift liftOf) const {
        for (int frame = start; frame <= end; ++frame) {
            if (touches(reach, frame, liftOf(frame))) {
                return frame;
            }
        }
        return NO_CONTACT;
    }

    // Whether her box at `lift` meets the thing's in `frame`.
    bool touches(const Reach& reach, int frame, float lift) const {
        const auto at = static_cast<std::size_t>(reach.offset + frame);
        return tops[at] >= reach.heroMinY + lift && bottoms[at] <= reach.heroMaxY + lift;
    }

    // Whether her course from `start` to `end` follows one arc of the plan, from one of its taps on (a
    // first tap that changed nothing is never one).
    static bool isOneArc(const PlanCourse& plan, int start, int end) {
        return start >= plan.secondTap || (start >= plan.firstTap && end < plan.secondTap);
    }

    // Whether on her arc, `first` to `last` frames after its tap, she is above the thing or below it in
    // every frame from `start` to `end`. The thing moves at one speed: its top and bottom are highest and
    // lowest at one end. Rounding never reverses an order: above it at her lowest (floorAfter), she is
    // above it in every frame, and below it at her highest likewise.
    bool isApartThroughout(const HeroCourse& arc, int first, int last, const Reach& reach, int start,
                           int end) const {
        const auto startAt = static_cast<std::size_t>(reach.offset + start);
        const auto endAt = static_cast<std::size_t>(reach.offset + end);
        return reach.heroMinY + arc.floorAfter(first, last) > std::max(tops[startAt], tops[endAt]) ||
               arc.isCeilingBelow(reach.heroMaxY, std::min(bottoms[startAt], bottoms[endAt]), first, last);
    }

    // A new tap lands before its frame's step, after the taps on their way. A tap that changes nothing (in
    // a double jump) leaves the course the shorter plan's.
    PlanCourse courseOf(std::span<const int> newTaps) const {
        assert(newTaps.size() <= 2 && "a plan has at most two new taps");
        PlanCourse plan;
        if (!newTaps.empty() && newTaps[0] <= horizon) {
            const HeroCourse before = unplanned[static_cast<std::size_t>(newTaps[0] - 1)];
            if (before.tapStartsAnArc()) {
                plan.afterFirstTap = before;
                plan.afterFirstTap.tap();
                plan.firstTap = newTaps[0];
            }
        }
        if (newTaps.size() == 2 && newTaps[1] <= horizon) {
            const HeroCourse before = at(plan, newTaps[1] - 1);
            if (before.tapStartsAnArc()) {
                plan.afterSecondTap = before;
                plan.afterSecondTap.tap();
                plan.secondTap = newTaps[1];
            }
        }
        return plan;
    }

    // The first frame from `from` on that the crossing touches her under the plan, NO_CONTACT for none.
    int contact(std::size_t crossing, const PlanCourse& plan, int from) const {
        const Reach& reach = reaches[crossing];
        const int start = std::max(reach.first, from);
        const int end = reach.last;
        if (start > end) {
            return NO_CONTACT;
        }
        if (!isOneArc(plan, start, end)) {
            return firstTouch(reach, start, end, [&](int frame) { return liftAt(plan, frame); });
        }
        const bool second = start >= plan.secondTap;
        const HeroCourse& arc = second ? plan.afterSecondTap : plan.afterFirstTap;
        const int tap = second ? plan.secondTap : plan.firstTap;
        if (isApartThroughout(arc, start - tap + 1, end - tap + 1, reach, start, end)) {
            return NO_CONTACT;
        }
        // Frames on from the tap: frame - tap + 1.
        const int beforeTap = tap - 1;
        const int frames = arc.firstFrameWhere(start - beforeTap, end - beforeTap, [&](int on, float lift) {
            return touches(reach, on + beforeTap, lift);
        });
        return frames == 0 ? NO_CONTACT : frames + beforeTap;
    }

    // The cost of no new tap, what it meets kept in unplannedMeetings.
    double unplannedCost() {
        const PlanCourse none;
        return costOf(
            {},
            [&](std::size_t crossing) {
                return Found{contact(crossing, none, 1), false};
            },
            [&](int frame) { return isInTheAirAt(none, frame); }, nullptr, NEVER, unplannedMeetings);
    }

    // The plan's cost, what it meets kept in `meetings`. Up to `from`, a tap's frame, her course is that of
    // a shorter plan, which met `shorter`.
    double cost(const PlanCourse& plan, std::span<const int> newTaps, const PlanMeetings& shorter, int from,
                PlanMeetings& meetings) {
        if (!plan.tapsAt(from)) {
            // The tap starts no arc (it comes in a double jump, or past the horizon): all is as under the
            // shorter plan.
            meetings = shorter;
            return meetings.total + tapCost(newTaps);
        }
        return costOf(
            newTaps,
            [&](std::size_t crossing) {
                const int known = shorter.contacts[crossing];
                if (known != NO_CONTACT && known < from) {
                    // Met before her course changed, it is met the same way.
                    return Found{known, true};
                }
                const int frame = contact(crossing, plan, from);
                return Found{frame, frame == NO_CONTACT && known == NO_CONTACT};
            },
            [&](int frame) { return isInTheAirAt(plan, frame); }, &shorter, from, meetings);
    }

    // The cost of the plan the plain way, shared with no other: her course stepped frame by frame and
    // every crossing followed over all its frames.
    double plainCost(std::span<const int> newTaps) {
        std::array<HeroCourse, MOST_FRAMES_AHEAD + 1> course{};
        HeroCourse hero = inputs->course;
        std::size_t pending = 0;
        std::size_t fresh = 0;
        for (int frame = 1; frame <= horizon; ++frame) {
            for (; pending < inputs->pendingTaps.size() && inputs->pendingTaps[pending] == frame; ++pending) {
                hero.tap();
            }
            for (; fresh < newTaps.size() && newTaps[fresh] == frame; ++fresh) {
                hero.tap();
            }
            hero.step();
            course[static_cast<std::size_t>(frame)] = hero;
        }
        return costOf(
            newTaps,
            [&](std::size_t crossing) {
                const Reach& reach = reaches[crossing];
                return Found{
                    firstTouch(reach, reach.first, reach.last,
                               [&](int frame) { return course[static_cast<std::size_t>(frame)].lift(); }),
                    false};
            },
            [&](int frame) { return course[static_cast<std::size_t>(frame)].isInTheAir(); }, nullptr, NEVER,
            plainMeetings);
    }

    // A world's weighed outcome from where its things meet her.
    template <class InTheAir>
    double outcomeOf(std::size_t world, const std::vector<int>& contacts, InTheAir inTheAirAt) {
        std::size_t count = 0;
        for (std::size_t i = worldStarts[world]; i < worldStarts[world + 1]; ++i) {
            if (contacts[i] == NO_CONTACT) {
                continue;
            }
            // In frame order, those of one frame in the order of the things.
            met[count] = {contacts[i], crossings[i].touch, inTheAirAt(contacts[i])};
            for (std::size_t j = count; j > 0 && met[j - 1].frame > met[j].frame; --j) {
                std::swap(met[j - 1], met[j]);
            }
            ++count;
        }
        return WORLDS[world].weight * Outcome(*inputs).of({met.data(), count});
    }

    // Where a crossing meets her under a plan, and whether that is where and how it met her under the
    // shorter plan.
    struct Found {
        int frame;
        bool asBefore;
    };

    // What the plan meets (kept in `meetings`) and what its taps cost. A world whose every thing meets her
    // as under the shorter plan keeps that plan's outcome, and a plan whose every world does its sum; the
    // things of a world closed before `from`, the plan's last tap, are not looked at.
    template <class Contact, class InTheAir>
    double costOf(std::span<const int> newTaps, Contact contactOf, InTheAir inTheAirAt,
                  const PlanMeetings* shorter, int from, PlanMeetings& meetings) {
        meetings.contacts.resize(crossings.size());
        bool allAsBefore = shorter != nullptr;
        for (std::size_t world = 0; world < WORLDS.size(); ++world) {
            const std::size_t begin = worldStarts[world];
            const std::size_t end = worldStarts[world + 1];
            if (shorter != nullptr && from > shorter->lastOpen[world]) {
                // Its contacts are not looked at again: every longer plan's last tap comes later still.
                meetings.outcomes[world] = shorter->outcomes[world];
                meetings.lastOpen[world] = shorter->lastOpen[world];
                continue;
            }
            bool asBefore = shorter != nullptr;
            int lastOpen = 0;
            for (std::size_t i = begin; i < end; ++i) {
                const Found found = contactOf(i);
                meetings.contacts[i] = found.frame;
                asBefore = asBefore && found.asBefore;
                lastOpen = std::max(lastOpen, found.frame != NO_CONTACT ? found.frame : reaches[i].open);
            }
            meetings.outcomes[world] =
                asBefore ? shorter->outcomes[world] : outcomeOf(world, meetings.contacts, inTheAirAt);
            meetings.lastOpen[world] = lastOpen;
            allAsBefore = allAsBefore && asBefore;
        }
        meetings.total = allAsBefore ? shorter->total : sumOf(meetings.outcomes);
        return meetings.total + tapCost(newTaps);
    }

    static double sumOf(const WorldOutcomes& outcomes) {
        double total = 0;
        for (double outcome : outcomes) {
            total += outcome;
        }
        return total;
    }

    double tapCost(std::span<const int> newTaps) const {
        if (newTaps.empty()) {
            return 0;
        }
        return TAP * static_cast<double>(newTaps.size()) +
               WAITING * static_cast<double>(newTaps.front() - inputs->firstTapFrame);
    }
};

JumpPlanner::JumpPlanner() : _work(std::make_unique<Work>()) {}

JumpPlanner::~JumpPlanner() = default;

double JumpPlanner::score(const PlanInputs& inputs, std::span<const int> newTaps) {
    _work->prepare(inputs);
    return _work->plainCost(newTaps);
}

void JumpPlanner::scoreEveryPlan(const PlanInputs& inputs, std::vector<double>& costs) {
    _work->prepare(inputs);
    scorePrepared(costs);
}

void JumpPlanner::scorePrepared(std::vector<double>& costs) {
    Work& work = *_work;
    const PlanInputs& inputs = *work.inputs;
    costs.clear();
    costs.push_back(work.unplannedCost());
    for (int wait : FIRST_TAP_WAITS) {
        const int first = inputs.firstTapFrame + wait;
        const std::array<int, 1> one = {first};
        costs.push_back(
            work.cost(work.courseOf(one), one, work.unplannedMeetings, first, work.singleMeetings));
        for (int gap : SECOND_TAP_GAPS) {
            const std::array<int, 2> two = {first, first + gap};
            costs.push_back(
                work.cost(work.courseOf(two), two, work.singleMeetings, first + gap, work.doubleMeetings));
        }
    }
}

PlanVerdict JumpPlanner::choose(const PlanInputs& inputs) {
    _work->prepare(inputs);
    if (_work->crossings.empty()) {
        return {};
    }
    scorePrepared(_costs);
    // The first of the cheapest; the plans after the plain one come a first tap at a time.
    const auto best = std::min_element(_costs.begin(), _costs.end());
    const auto planOfTheFirstWait = static_cast<std::ptrdiff_t>(1 + SECOND_TAP_GAPS.size());
    const bool tapsNow = best != _costs.begin() && best - _costs.begin() <= planOfTheFirstWait;
    // Even the middle world's death weighs this much: nothing the bot can do escapes.
    return {tapsNow, *best >= WORLDS[2].weight * DEATH};
}

} // namespace bot
