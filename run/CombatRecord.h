#pragma once
// What the fights of one frame did: every kill with what made it, and the last hurt with what it cost.
// The run world writes it as things happen (in its update and in action call-backs alike); the headless
// trace reads it after the frame. It belongs to the director's frame a write takes effect in: the frame
// that runs, or, for a write between frames (the host's call-book key), the next one. Read after a later
// frame it is empty, and the first write of a new frame starts it afresh, keeping the list's storage so
// that steady frames allocate nothing.

#include "actors/MonsterSprite.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

enum _KillCause {
    KILL_BY_JUMP,  // the heroine outside a super form: the kills that count towards a streak
    KILL_BY_SUPER, // the heroine in a super form
    KILL_BY_EAGLE, // the call book's eagle on its flight
    KILL_BY_CLEAR, // a screen clear
};

enum _HurtResult {
    HURT_IGNORED, // the grace period, or a run whose heroine cannot be hurt
    HURT_SHIELD,  // the shield paid
    HURT_DEATH,   // her dying animation started (again)
};

enum _HurtSource {
    HURT_BY_MONSTER,
    HURT_BY_BOSS,
    HURT_BY_SWORD, // the princess boss's flying sword
};

class CombatRecord {
public:
    struct Kill {
        _MonsterType kind;
        _KillCause by;
    };
    struct Hurt {
        _HurtResult result;
        _HurtSource source;
        _MonsterType kind; // of the monster, for HURT_BY_MONSTER
    };

    CombatRecord();

    void addKill(const Kill& kill);
    void setHurt(const Hurt& hurt);

    // What takes effect in the director's current frame (the last one run, between frames).
    std::span<const Kill> kills() const;
    std::optional<Hurt> hurt() const;

private:
    bool isCurrent() const;
    void startWritingFrame();

    std::uint64_t _frame = 0;
    std::vector<Kill> _kills;
    std::optional<Hurt> _hurt;
};
