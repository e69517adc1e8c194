/*
 * Makes a game session and sets up its background, passing a failed creation on as null.
 */
#include "run/NewGameSession.h"

GameScene* newGameSession() {
    GameScene* session = GameScene::create();
    if (session != nullptr) {
        session->initGameBackground();
    }
    return session;
}
