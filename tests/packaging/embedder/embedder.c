/* A host application as small as one can be, built against the installed library and its header: it
 * starts the game on the assets named on its command line, plays a second of frames with a tap on the
 * cover, and shuts it down. scripts/check-package builds it through pkg-config and through
 * find_package(tavoline). */
#include "platform/Embedding.h"

#include <stdio.h>

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s ASSETS_FOLDER DATA_FOLDER\n", argv[0]);
        return 2;
    }
    if (!tavoline_start(argv[1], argv[2], 960, 540)) {
        fprintf(stderr, "embedder: the game did not start\n");
        return 1;
    }
    for (int frame = 0; frame < 60; ++frame) {
        if (frame == 30) {
            tavoline_touch_began(0, 480.f, 270.f);
            tavoline_touch_ended(0, 480.f, 270.f);
        }
        tavoline_frame();
    }
    tavoline_shutdown();
    return 0;
}
