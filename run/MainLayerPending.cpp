// Steps of the run that the frame loop, the session and the HUD already call but that do nothing yet:
// spawning, achievements and the run's end, collisions, the boss stages and the call book.

#include "run/MainLayer.h"

void MainLayer::addMonster(float) {}

void MainLayer::showArchive(int, const char*) {}

void MainLayer::showStartArchive() {}

void MainLayer::heroDead() {}

void MainLayer::heroRevive() {}

void MainLayer::gameOver() {}

void MainLayer::collisionDetect() {}

void MainLayer::gameLogic(float) {}

void MainLayer::clearMonster() {}
