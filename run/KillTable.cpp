/*
 * Maps a monster kind to a constant rule, folding black deer into plain deer first so that both
 * share points and a streak.
 */
#include "run/KillTable.h"

namespace {
// Points come first and the bonus last: by the header's rules three counted beetles in a row give
// 3 x 25 + 15 = 90.
constexpr KillRule BEETLE{25, "jiachong.png", SUPER_BEETLE_RIDE, "lanse.png", "jiachongSuper.png", 15};
constexpr KillRule DEER{20, "guangming.png", SUPER_DEER_RIDE, "lvse.png", "deerSuper.png", 20};
constexpr KillRule FLOWER{10, nullptr, SUPER_NONE, nullptr, nullptr, 0};
constexpr KillRule FIRE_BALL{0,           "smallFire.png",     SUPER_FIRE_BALL_PRINCESS,
                             "heise.png", "fireballSuper.png", 0};
constexpr KillRule LIGHT_BALL{0, "guang.png", SUPER_LIGHT_BALL_PRINCESS, "jinse.png", "guardSuper.png", 0};
constexpr KillRule NOTHING{0, nullptr, SUPER_NONE, nullptr, nullptr, 0};

_MonsterType streakKindOf(_MonsterType kind) { return kind == MONSTER_DEER_BLACK ? MONSTER_DEER : kind; }
} // namespace

const KillRule& killRule(_MonsterType kind) {
    switch (streakKindOf(kind)) {
    case MONSTER_BEETLE:
        return BEETLE;
    case MONSTER_DEER:
        return DEER;
    case MONSTER_FLOWER:
        return FLOWER;
    case MONSTER_FIREBALL:
        return FIRE_BALL;
    case MONSTER_LIGHT_BALL:
        return LIGHT_BALL;
    // The rule returned here has null picture names, so callers must test them before use.
    default:
        return NOTHING;
    }
}

bool isSameStreakKind(_MonsterType kind, _MonsterType streakKind) {
    return streakKindOf(kind) == streakKindOf(streakKind);
}
