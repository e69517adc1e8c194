/*
 * Learns from a flying sword how far from the princess it starts, how fast it moves and how many
 * views of her in one spot come before it, then projects the next one. see() needs the views in
 * order, since it counts them and takes the speed from two successive sword boxes.
 */
#include "bot/SwordForesight.h"

#include <cmath>

namespace bot {

namespace {

// The princess boss in the view, by her stage's number.
constexpr int PRINCESS_STAGE = 3;

std::optional<eng::Rect> princessIn(const FieldView& view) {
    for (const FieldView::Boss& boss : view.bosses) {
        if (boss.stage == PRINCESS_STAGE) {
            return boss.box;
        }
    }
    return std::nullopt;
}

} // namespace

void SwordForesight::see(const FieldView& view) {
    const std::optional<eng::Rect> princess = princessIn(view);
    if (princess) {
        // A shift of a unit or more on either axis, or a return after an absence, restarts the
        // count at 1.
        const bool sameSpot = _princess && std::fabs(_princess->getMidX() - princess->getMidX()) < 1 &&
                              std::fabs(_princess->getMidY() - princess->getMidY()) < 1;
        _princessViews = sameSpot ? _princessViews + 1 : 1;
        _lastPrincess = princess;
        _lastPrincessViews = _princessViews;
    }
    _princess = princess;
    if (view.sword) {
        learnFrom(*view.sword);
    }
    // Stored after learnFrom(), which measures against the previous box and takes an empty _sword
    // for a fresh throw.
    _sword = view.sword;
}

void SwordForesight::learnFrom(const eng::Rect& sword) {
    if (_sword) {
        // Its second view gives its speed.
        if (_lesson && !_lesson->knowsSpeed) {
            _lesson->speed = sword.getMinX() - _sword->getMinX();
            _lesson->knowsSpeed = true;
        }
        return;
    }
    if (!_lastPrincess) {
        return;
    }
    Lesson lesson;
    lesson.fromHerLeft = sword.getMinX() - _lastPrincess->getMinX();
    lesson.blade = sword;
    lesson.framesAfterShowing = _lastPrincessViews;
    // A speed once measured is carried over, so a later throw renews only the start, the blade and
    // the count.
    if (_lesson && _lesson->knowsSpeed) {
        lesson.speed = _lesson->speed;
        lesson.knowsSpeed = true;
    }
    _lesson = lesson;
}

std::optional<TrackedThing> SwordForesight::expected() const {
    if (!_lesson || !_lesson->knowsSpeed || !_princess || _sword ||
        _princessViews > _lesson->framesAfterShowing) {
        return std::nullopt;
    }
    // Where the sword would be now had it left her side already, so that it leaves it on time.
    const float early = static_cast<float>(_lesson->framesAfterShowing - _princessViews) * _lesson->speed;
    TrackedThing sword;
    sword.kind = KIND_SWORD;
    sword.box = eng::Rect({_princess->getMinX() + _lesson->fromHerLeft - early, _lesson->blade.getMinY()},
                          _lesson->blade.size);
    sword.velocity = {_lesson->speed, 0};
    return sword;
}

} // namespace bot
