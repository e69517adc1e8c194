/*
 * Turns each view into the things the bot believes are on the field and into the heroine's place
 * in her jump. see() gathers the view's boxes as sightings, matches them to the last view's
 * things, updates her arc, then adds an expected sword. Speeds and arc frames are counted per
 * call, so it needs one call for each frame.
 */
#include "bot/FieldTracker.h"

#include <cmath>

namespace bot {

namespace {

// The furthest a thing is taken to have moved between two views from where its speed would put it.
constexpr float LARGEST_SURPRISE = 40;

eng::Vec2 centreOf(const eng::Rect& box) { return {box.getMidX(), box.getMidY()}; }

eng::Rect moved(const eng::Rect& box, eng::Vec2 by) {
    return eng::Rect({box.origin.x + by.x, box.origin.y + by.y}, box.size);
}

} // namespace

void FieldTracker::forget() {
    _things.clear();
    _believed.clear();
    _lastBoxes.clear();
}

void FieldTracker::see(const FieldView& view, BotRandom& random) {
    _seen.clear();
    for (const FieldView::Thing& monster : view.monsters) {
        _seen.push_back({monster.kind, monster.box});
    }
    for (const eng::Rect& shell : view.shells) {
        _seen.push_back({KIND_SHELL, shell});
    }
    for (const FieldView::Boss& boss : view.bosses) {
        // Each stage gets a kind of its own, so a boss is never matched to one of another stage.
        _seen.push_back({KIND_BOSS - boss.stage, boss.box});
    }
    if (view.sword) {
        _seen.push_back({KIND_SWORD, *view.sword});
    }
    follow(view.scrollSpeed, random);
    followHero(view);
    _swords.see(view);
    // The expected sword goes into a copy: _things must keep one entry for each box in _lastBoxes.
    _believed = _things;
    if (const std::optional<TrackedThing> sword = _swords.expected()) {
        _believed.push_back(*sword);
    }
}

// Each sighting in turn takes the nearest free thing of its kind. One last centred at x 300 with
// speed -5 is expected at 295; a sighting at 292 is 3 off, so it matches and the speed becomes -8.
// A thing left unmatched is dropped at once.
void FieldTracker::follow(float groundSpeed, BotRandom& random) {
    std::vector<TrackedThing>& things = _followed;
    std::vector<eng::Rect>& boxes = _followedBoxes;
    std::vector<bool>& taken = _taken;
    things.clear();
    boxes.clear();
    taken.assign(_things.size(), false);
    for (const Sighting& sighting : _seen) {
        const eng::Vec2 at = centreOf(sighting.box);
        int match = -1;
        float nearest = LARGEST_SURPRISE;
        for (std::size_t i = 0; i < _things.size(); ++i) {
            if (taken[i] || _things[i].kind != sighting.kind) {
                continue;
            }
            const eng::Vec2 expected = centreOf(_lastBoxes[i]) + _things[i].velocity;
            const float distance = std::hypot(at.x - expected.x, at.y - expected.y);
            if (distance < nearest) {
                nearest = distance;
                match = static_cast<int>(i);
            }
        }
        TrackedThing thing;
        thing.kind = sighting.kind;
        if (match >= 0) {
            taken[match] = true;
            // Measured between true boxes, so the eye's error never leaks into the speed.
            thing.velocity = at - centreOf(_lastBoxes[match]);
            thing.error = _things[match].error;
        } else {
            // With no earlier box to measure from, it is taken to move with the ground until the
            // next view.
            thing.velocity = {-groundSpeed, 0};
            thing.error = {random.error(_misjudgement), 0};
        }
        thing.box = moved(sighting.box, thing.error);
        things.push_back(thing);
        boxes.push_back(sighting.box);
    }
    // Swapped as a pair so that one index means the same thing in both.
    _things.swap(things);
    _lastBoxes.swap(boxes);
}

void FieldTracker::followHero(const FieldView& view) {
    const int state = view.hero.state;
    const float lift = view.hero.position.y - view.runSpot.y;
    if (state == HERO_FIRST_JUMP || state == HERO_DOUBLE_JUMP) {
        if (state != _heroState) {
            // An arc began on this frame; a double jump's starts where she was a frame ago.
            _arcFrames = 1;
            _arcStartLift = state == HERO_DOUBLE_JUMP ? _heroLift : 0;
        } else {
            ++_arcFrames;
        }
    } else {
        _arcFrames = 0;
        _arcStartLift = 0;
    }
    _heroState = state;
    // Written only after the arc test above, which needs the last view's state and lift.
    _heroLift = lift;
    _heroBox = moved(view.hero.box, {0, -lift});
    _heroHitBox = moved(view.hero.hitBox, {0, -lift});
}

} // namespace bot
