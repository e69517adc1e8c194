#pragma once
// The run tests' access to the run world's state: reading what the frame loop left, and putting the world
// into the states its spawner and its collision step read (the stage's boss show and bosses, the sword,
// the call book's eagle, the scenery change, the boss timer and the big-obstacle mark). MainLayer names
// this struct its friend.

#include "actors/MonsterSprite.h"
#include "run/MainLayer.h"

#include <vector>

struct MainLayerProbe {
    static eng::Sprite* ground1(MainLayer& world) { return world._ground1.get(); }
    static eng::Sprite* ground2(MainLayer& world) { return world._ground2.get(); }
    static void placeGround(MainLayer& world, float x1, float x2) {
        world._ground1->setPositionX(x1);
        world._ground2->setPositionX(x2);
    }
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
    static void setCabriteBoss(MainLayer& world, CabriteBoss* boss) { world._cabriteBoss = boss; }
    static void setPrincessBoss(MainLayer& world, PrincessBoss* boss) { world._princessBoss = boss; }
    static void setBossSword(MainLayer& world, eng::Sprite* sword) { world._bossSword = sword; }
    static eng::Sprite* bossSword(MainLayer& world) { return world._bossSword.get(); }
    static eng::Sprite* callBook(MainLayer& world) { return world._callBook.get(); }
    // The call book's eagle in flight (null: none).
    static void setCallBook(MainLayer& world, eng::Sprite* eagle) {
        world._callBook = eagle;
        world._isCallBookFlying = eagle != nullptr;
    }
    static bool isBossTouched(const MainLayer& world) { return world._isBossTouched; }
    static eng::Sprite* preSuperBand(MainLayer& world) { return world._preSuperBand.get(); }
    static eng::Sprite* preSuperHead(MainLayer& world) { return world._preSuperHead.get(); }
    static eng::Sprite* preSuperStrip(MainLayer& world, int which) {
        return (which == 1 ? world._preSuperStrip1 : world._preSuperStrip2).get();
    }
    static eng::Sprite* lightCircle(MainLayer& world) { return world._lightCircle.get(); }
    static eng::Node* awardNode(MainLayer& world) { return world._awardNode.get(); }
    // A stand-in dragon: the fire attacks start at its position.
    static void setDragonBoss(MainLayer& world, DragonBoss* dragon) { world._dragonBoss = dragon; }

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
    static unsigned bossTimer(const MainLayer& world) { return world._bossTimer; }
    static bool isBossAttacking(const MainLayer& world) { return world._isBossAttacking; }
    static bool lastSpawnBig(const MainLayer& world) { return world._lastSpawnBig; }
    static void setLastSpawnBig(MainLayer& world, bool big) { world._lastSpawnBig = big; }
};
