#include "testing/TestingEntryPoints.h"

#include "app/InputDelivery.h"
#include "app/InputRouter.h"

// Through the input router, like the embedding's own inputs: a run's testing hurt is recorded with it.
extern "C" void tavoline_testing_hero_dies(void) {
    if (InputRouter* router = InputRouter::current()) {
        router->heroDies();
    } else {
        InputDelivery::deliver({0, ReplayInput::HERO_DIES, 0, {}});
    }
}
