// Where the host's pad keys and pad-help calls land: they act on whatever scene runs at that moment.

#include "app/HostEntryRoutes.h"

#include "app/PadKeys.h"
#include "app/RunningScene.h"
#include "frontend/CoverScene.h"
#include "hud/ControlLayer.h"
#include "run/MainLayer.h"

void routePadKey(int key) {
    // On the cover any key closes the pad help.
    if (auto* cover = dynamic_cast<CoverScene*>(RunningScene::get())) {
        cover->closeHelp();
        return;
    }
    GameScene* session = RunningScene::sessionInPlay();
    if (session == nullptr) {
        return;
    }
    switch (key) {
    case PAD_KEY_JUMP:
        session->getMainLayer()->controlHero();
        break;
    case PAD_KEY_CALL_BOOK:
        // The HUD counts the books and rests its button, so the key uses a book the way the button does.
        session->getControlLayer()->doKillAll();
        break;
    default:
        break;
    }
}

void routeShowHelp(int value) {
    // Only the cover shows the pad help; on any other scene the call does nothing.
    if (auto* cover = dynamic_cast<CoverScene*>(RunningScene::get())) {
        cover->showHelp(value);
    }
}
