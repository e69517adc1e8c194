#pragma once
// What the spawner makes in each stage: a roll b = 1..100 picks a row, and the row says what spawns and
// what becomes of the run world's mark "the last spawn choice was a big stone or a big hole". A big row
// spawns only when the mark is clear, so two big obstacles never come one right after the other.

#include <span>

enum _SpawnKind {
    SPAWN_NOTHING,
    SPAWN_FLOWER,
    SPAWN_DEER,
    SPAWN_BEETLE,
    SPAWN_SMALL_STONE,
    SPAWN_BIG_STONE,
    SPAWN_SMALL_HOLE,
    SPAWN_BIG_HOLE,
};

// The big mark after the row's roll.
enum _BigMarkAfter {
    BIG_MARK_CLEAR,  // false
    BIG_MARK_KEEP,   // unchanged
    BIG_MARK_TOGGLE, // false when it was set (and nothing spawned), else true
    BIG_MARK_SET,    // true
};

struct SpawnRow {
    int lastRoll; // the highest b of the row; the row starts after the previous one's
    _SpawnKind kind;
    _BigMarkAfter markAfter;
};

struct SpawnTable {
    std::span<const SpawnRow> rows;

    // The row of b (1..100); the tables cover every roll.
    const SpawnRow& rowFor(int b) const;
    static bool isBig(_SpawnKind kind) { return kind == SPAWN_BIG_STONE || kind == SPAWN_BIG_HOLE; }

    static const SpawnTable CABRITE;
    static const SpawnTable DRAGON;
    // The princess stage and the stage after the last boss.
    static const SpawnTable LATE;
};
