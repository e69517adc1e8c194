// Steps of the run that the frame loop, the session, the HUD and the fights already call but that do
// nothing yet: the boss stages with the bosses' deaths, the call book and the screen clear.

#include "run/MainLayer.h"

void MainLayer::gameLogic(float) {}

void MainLayer::cabriteBossDead() {}

void MainLayer::dragonBossDead() {}

void MainLayer::princessBossDead() {}

void MainLayer::clearMonster() {}

void MainLayer::doClear() {}
