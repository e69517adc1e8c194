#include "testing/TestingEntryPoints.h"

#include "app/RunningScene.h"
#include "run/MainLayer.h"

extern "C" void tavoline_testing_hero_dies(void) {
    if (GameScene* session = RunningScene::sessionInPlay()) {
        session->getMainLayer()->startDying();
    }
}
