// Steps of the run that the frame loop, the session and the HUD already call but that do nothing yet:
// spawning, collisions, the boss stages and the call book.

#include "run/MainLayer.h"

void MainLayer::addMonster(float) {}

void MainLayer::collisionDetect() {}

void MainLayer::gameLogic(float) {}

void MainLayer::clearMonster() {}
