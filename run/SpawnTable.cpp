/*
 * Holds the spawn odds as rows of cumulative upper bounds and finds the row for a roll. The tables
 * are views of the constant arrays here, which last as long as the program.
 */
#include "run/SpawnTable.h"

#include <cassert>

namespace {
constexpr SpawnRow CABRITE_ROWS[] = {
    {20, SPAWN_FLOWER, BIG_MARK_CLEAR},     {45, SPAWN_DEER, BIG_MARK_CLEAR},
    {70, SPAWN_BEETLE, BIG_MARK_CLEAR},     {85, SPAWN_SMALL_STONE, BIG_MARK_CLEAR},
    {95, SPAWN_BIG_STONE, BIG_MARK_TOGGLE}, {100, SPAWN_NOTHING, BIG_MARK_KEEP},
};
// The big stone sets the mark where the other tables toggle it: a blocked one leaves the mark set,
// so the next big row is blocked too.
constexpr SpawnRow DRAGON_ROWS[] = {
    {20, SPAWN_BEETLE, BIG_MARK_CLEAR},     {40, SPAWN_DEER, BIG_MARK_CLEAR},
    {50, SPAWN_FLOWER, BIG_MARK_CLEAR},     {65, SPAWN_SMALL_STONE, BIG_MARK_CLEAR},
    {80, SPAWN_BIG_STONE, BIG_MARK_SET},    {90, SPAWN_SMALL_HOLE, BIG_MARK_CLEAR},
    {100, SPAWN_BIG_HOLE, BIG_MARK_TOGGLE},
};
constexpr SpawnRow LATE_ROWS[] = {
    {20, SPAWN_BEETLE, BIG_MARK_CLEAR},     {30, SPAWN_DEER, BIG_MARK_CLEAR},
    {40, SPAWN_FLOWER, BIG_MARK_CLEAR},     {55, SPAWN_SMALL_STONE, BIG_MARK_CLEAR},
    {70, SPAWN_BIG_STONE, BIG_MARK_TOGGLE}, {85, SPAWN_SMALL_HOLE, BIG_MARK_KEEP},
    {100, SPAWN_BIG_HOLE, BIG_MARK_TOGGLE},
};
} // namespace

const SpawnTable SpawnTable::CABRITE{CABRITE_ROWS};
const SpawnTable SpawnTable::DRAGON{DRAGON_ROWS};
const SpawnTable SpawnTable::LATE{LATE_ROWS};

// Takes the first row whose bound reaches b, so bounds must rise and end at 100. In CABRITE_ROWS a
// 46 passes 20 and 45 and stops at 70, a beetle.
const SpawnRow& SpawnTable::rowFor(int b) const {
    for (const SpawnRow& row : rows) {
        if (b <= row.lastRoll) {
            return row;
        }
    }
    assert(false && "SpawnTable::rowFor() with a roll above 100");
    return rows.back();
}
