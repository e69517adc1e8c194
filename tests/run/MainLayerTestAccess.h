#pragma once
// Puts a run world into the states its spawner reads: the stage's boss show, the scenery change, the boss
// timer and the big-obstacle mark. MainLayer names this struct its friend.

#include "actors/MonsterSprite.h"
#include "run/MainLayer.h"

struct MainLayerTestAccess {
    static void setSceneChange(MainLayer& world, bool changing, bool groundSwitchPending) {
        world._isSceneChanging = changing;
        world._isGroundSwitchPending = groundSwitchPending;
    }
    static bool isSceneChanging(const MainLayer& world) { return world._isSceneChanging; }
    static bool isGroundSwitchPending(const MainLayer& world) { return world._isGroundSwitchPending; }
    static void setBossShow(MainLayer& world, bool show, bool attacking) {
        world._isBossShow = show;
        world._isBossAttacking = attacking;
    }
    static void setBossTimer(MainLayer& world, unsigned frames) { world._bossTimer = frames; }
    static bool lastSpawnBig(const MainLayer& world) { return world._lastSpawnBig; }
    static void setLastSpawnBig(MainLayer& world, bool big) { world._lastSpawnBig = big; }
    // A stand-in dragon: the fire attacks start at its position.
    static void setDragonBoss(MainLayer& world, MonsterSprite* dragon) { world._dragonBoss = dragon; }
};
