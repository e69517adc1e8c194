// Where the host's pad keys and pad-help calls land: on their way into the game through the input router
// (app/InputRouter.h), which records them in a run and keeps them from a watched replay. Before the game
// starts through the embedding (a test's own scene) they act at once.

#include "app/HostEntryRoutes.h"

#include "app/InputDelivery.h"
#include "app/InputRouter.h"
#include "platform/Embedding.h"

void routePadKey(int key) {
    if (InputRouter* router = InputRouter::current()) {
        router->padKey(key);
    } else {
        InputDelivery::deliver({0, ReplayInput::PAD_KEY, key, {}});
    }
}

void routeShowHelp(int value) {
    if (InputRouter* router = InputRouter::current()) {
        router->showHelp(value);
    } else {
        InputDelivery::deliver({0, ReplayInput::SHOW_HELP, value, {}});
    }
}

extern "C" void tavoline_pad_key(int key) { routePadKey(key); }

extern "C" void tavoline_show_pad_help(void) { routeShowHelp(0); }
