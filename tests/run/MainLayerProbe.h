#pragma once
// The run tests' access to the run world's state: reading what the frame loop left, and putting the world
// into the states its spawner reads (the stage's boss show, the scenery change, the boss timer and the
// big-obstacle mark). MainLayer names this struct its friend.

#include "actors/MonsterSprite.h"
#include "run/MainLayer.h"

#include <vector>

struct MainLayerProbe {
    static eng::Sprite* ground1(MainLayer& world) { return world._ground1.get(); }
    static eng::Sprite* ground2(MainLayer& world) { return world._ground2.get(); }
    static eng::Sprite* background(MainLayer& world) { return world._background.get(); }
    static eng::Sprite* background1(MainLayer& world) { return world._background1.get(); }
    static eng::Sprite* middleBackground(MainLayer& world) { return world._middleBackground.get(); }
    static unsigned frameCount(MainLayer& world) { return world._frameCount; }
    static unsigned bgScrollPeriod(MainLayer& world) { return world._bgScrollPeriod; }
    static int fps(MainLayer& world) { return world._fps; }
    static eng::Sprite* shield(MainLayer& world) { return world._shield.get(); }
    static eng::Sprite* archiveIcon(MainLayer& world) { return world._archiveIcon.get(); }
    static std::vector<eng::RefPtr<MonsterSprite>>& monsters(MainLayer& world) {
        return world._barrierMonsters;
    }
    static void setCabriteBoss(MainLayer& world, MonsterSprite* boss) { world._cabriteBoss = boss; }
    // A stand-in dragon: the fire attacks start at its position.
    static void setDragonBoss(MainLayer& world, MonsterSprite* dragon) { world._dragonBoss = dragon; }

    static bool isSceneChanging(const MainLayer& world) { return world._isSceneChanging; }
    static bool isGroundSwitchPending(const MainLayer& world) { return world._isGroundSwitchPending; }
    static void setSceneChange(MainLayer& world, bool changing, bool groundSwitchPending) {
        world._isSceneChanging = changing;
        world._isGroundSwitchPending = groundSwitchPending;
    }
    static void setBossShow(MainLayer& world, bool show, bool attacking) {
        world._isBossShow = show;
        world._isBossAttacking = attacking;
    }
    static void setBossTimer(MainLayer& world, unsigned frames) { world._bossTimer = frames; }
    static bool lastSpawnBig(const MainLayer& world) { return world._lastSpawnBig; }
    static void setLastSpawnBig(MainLayer& world, bool big) { world._lastSpawnBig = big; }
};
