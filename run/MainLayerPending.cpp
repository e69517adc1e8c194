// Steps of the run that the frame loop, the session and the HUD already call but that do nothing yet:
// collisions, the boss stages and the call book.

#include "run/MainLayer.h"

void MainLayer::collisionDetect() {}

void MainLayer::gameLogic(float) {}

void MainLayer::clearMonster() {}
