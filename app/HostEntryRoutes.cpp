// Where the host's pad keys and pad-help calls land, and the testing entry point's fatal hurt: on their way
// into the game through the input router (app/InputRouter.h), which records them in a run and keeps them
// from a watched replay. Before the game starts through the embedding (a test's own scene) they act at
// once.

#include "app/InputDelivery.h"
#include "app/InputRouter.h"
#include "platform/Embedding.h"
#include "platform/HostEntryPoints.h"

namespace platform {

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

} // namespace platform

extern "C" void tavoline_testing_hero_dies(void) {
    if (InputRouter* router = InputRouter::current()) {
        router->heroDies();
    } else {
        InputDelivery::deliver({0, ReplayInput::HERO_DIES, 0, {}});
    }
}
