#pragma once
// How every screen that leads into a run makes its game session: GameScene::create(), then
// initGameBackground() on it. Null when the session cannot be built.

#include "run/GameScene.h"

GameScene* newGameSession();
