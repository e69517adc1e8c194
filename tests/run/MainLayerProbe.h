#pragma once
// Read access to the run world's state for the run tests.

#include "run/MainLayer.h"

struct MainLayerProbe {
    static eng::Sprite* ground1(MainLayer& w) { return w._ground1.get(); }
    static eng::Sprite* ground2(MainLayer& w) { return w._ground2.get(); }
    static eng::Sprite* background(MainLayer& w) { return w._background.get(); }
    static eng::Sprite* background1(MainLayer& w) { return w._background1.get(); }
    static eng::Sprite* middleBackground(MainLayer& w) { return w._middleBackground.get(); }
    static bool isSceneChanging(MainLayer& w) { return w._isSceneChanging; }
    static unsigned frameCount(MainLayer& w) { return w._frameCount; }
    static unsigned bgScrollPeriod(MainLayer& w) { return w._bgScrollPeriod; }
    static int fps(MainLayer& w) { return w._fps; }
    static eng::Sprite* shield(MainLayer& w) { return w._shield.get(); }
    static std::vector<eng::RefPtr<MonsterSprite>>& monsters(MainLayer& w) { return w._barrierMonsters; }
    static void setCabriteBoss(MainLayer& w, MonsterSprite* boss) { w._cabriteBoss = boss; }
};
