#pragma once
// What a kill of each kind gives. Every kill adds the kind's points; a counted kill (the heroine's own,
// outside a super form) also shows the kind's streak icon, and the third in a row of one kind starts the
// kind's super form with its banner and bonus. Deer in either colour are one kind here.

#include "actors/MonsterSprite.h"

enum _SuperForm {
    SUPER_NONE,
    SUPER_BEETLE_RIDE,
    SUPER_DEER_RIDE,
    SUPER_FIRE_BALL_PRINCESS,
    SUPER_LIGHT_BALL_PRINCESS,
};

struct KillRule {
    int points;
    // Atlas frames; null for a kind without a streak icon (and so without a super form).
    const char* streakIcon;
    _SuperForm superForm;
    const char* band;
    const char* portrait;
    // Points given when the super form starts.
    int bonus;
};

// The rule of `kind`; kinds the table does not name give nothing.
const KillRule& killRule(_MonsterType kind);
// Whether a kill of `kind` carries on a streak of `streakKind`.
bool isSameStreakKind(_MonsterType kind, _MonsterType streakKind);
