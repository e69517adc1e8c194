#pragma once
// What the bot makes of the views it has seen: each thing on the field followed from one view to the next,
// with how fast it moves and where the bot believes it is. A player tells things apart by their kind and
// by where they were a frame ago; its eye errs by a little in how far off each thing is, the same while it
// stays in sight. The heroine is followed too: how far into its arc her jump is, which no single view shows.

#include "bot/BotRandom.h"
#include "bot/HeroCourse.h"
#include "bot/SwordForesight.h"
#include "bot/TrackedThing.h"
#include "testing/FieldView.h"

#include <vector>

namespace bot {

class FieldTracker {
public:
    // `misjudgement` is the spread of the eye's error in design units.
    explicit FieldTracker(float misjudgement) : _misjudgement(misjudgement) {}

    // The view after a frame of a run in play; `random` gives the errors of things seen for the first time.
    void see(const FieldView& view, BotRandom& random);
    // Forgets the field (a new run, or one seen again after a dialog).
    void forget();

    // What it believes is on the field: what it follows, and a sword it expects (SwordForesight).
    const std::vector<TrackedThing>& things() const { return _believed; }
    // Her course as seen last.
    HeroCourse heroCourse() const { return HeroCourse(_heroState, _heroLift, _arcFrames, _arcStartLift); }
    // Her box as seen last, moved down to her run spot.
    const eng::Rect& heroBoxOnTheGround() const { return _heroBox; }
    const eng::Rect& heroHitBoxOnTheGround() const { return _heroHitBox; }
    float heroLift() const { return _heroLift; }

private:
    struct Sighting {
        int kind;
        eng::Rect box;
    };
    // Follows the things of _seen from the last view's.
    void follow(float groundSpeed, BotRandom& random);
    void followHero(const FieldView& view);

    float _misjudgement;
    SwordForesight _swords;
    std::vector<TrackedThing> _things;
    std::vector<TrackedThing> _believed;
    // The true boxes of the last view, in the order of _things.
    std::vector<eng::Rect> _lastBoxes;
    // A view's work, kept for its storage: what it shows, and what is followed into it.
    std::vector<Sighting> _seen;
    std::vector<TrackedThing> _followed;
    std::vector<eng::Rect> _followedBoxes;
    std::vector<bool> _taken;
    int _heroState = HERO_RUNNING;
    float _heroLift = 0;
    int _arcFrames = 0;
    float _arcStartLift = 0;
    eng::Rect _heroBox;
    eng::Rect _heroHitBox;
};

} // namespace bot
