/* A host application as small as one can be, built against the installed library and its headers: it
 * answers the game's calls (platform/EmbeddingHost.h), starts the game on the assets named on its command
 * line, taps the cover's promotion button, presses the back key, which leaves the game, and shuts it down.
 * It prints one line for each call the game made into it, and fails when the game did not ask for the
 * promotion page or to leave. scripts/check-package builds it through pkg-config and through
 * find_package(tavoline). */
#include "platform/Embedding.h"

#include <stdio.h>

struct Heard {
    int promotionPages;
    int leaves;
};

static void showAdvert(void* context, int moment) {
    (void)context;
    printf("embedder: advert %d\n", moment);
}

static void leaveGame(void* context) {
    ++((struct Heard*)context)->leaves;
    printf("embedder: the game asks to leave\n");
}

static void showPromotion(void* context, const char* page) {
    ++((struct Heard*)context)->promotionPages;
    printf("embedder: promotion page %s\n", page);
}

static void disableExitDialog(void* context, int flag) {
    (void)context;
    printf("embedder: exit dialog disabled (%d)\n", flag);
}

/* The promotion button shows from the first day on, in its first picture; so does the agreement button. */
static int promotionFirstDay(void* context) {
    (void)context;
    return 0;
}

static int promotionPicture(void* context) {
    (void)context;
    return 1;
}

static int showsAgreementButton(void* context) {
    (void)context;
    return 1;
}

static void showPrivacy(void* context, int page) {
    (void)context;
    printf("embedder: privacy page %d\n", page);
}

static void showAgreement(void* context, int page) {
    (void)context;
    printf("embedder: agreement page %d\n", page);
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s ASSETS_FOLDER DATA_FOLDER\n", argv[0]);
        return 2;
    }
    struct Heard heard = {0, 0};
    const struct TavolineHost host = {
        .context = &heard,
        .show_advert = showAdvert,
        .leave_game = leaveGame,
        .show_promotion = showPromotion,
        .disable_exit_dialog = disableExitDialog,
        .promotion_first_day = promotionFirstDay,
        .promotion_picture = promotionPicture,
        .shows_agreement_button = showsAgreementButton,
        .show_privacy = showPrivacy,
        .show_agreement = showAgreement,
    };
    tavoline_set_host(&host);
    if (!tavoline_start(argv[1], argv[2], 960, 540)) {
        fprintf(stderr, "embedder: the game did not start\n");
        return 1;
    }
    for (int frame = 0; frame < 60 && heard.leaves == 0; ++frame) {
        if (frame == 30) {
            /* The promotion button: the middle of the cover's right edge. */
            tavoline_touch_began(0, 900.f, 270.f);
            tavoline_touch_ended(0, 900.f, 270.f);
        }
        if (frame == 45) {
            tavoline_back_key();
        }
        tavoline_frame();
    }
    tavoline_shutdown();
    tavoline_set_host(NULL);
    if (heard.promotionPages != 1 || heard.leaves != 1) {
        fprintf(stderr,
                "embedder: the game asked for %d promotion pages and to leave %d times, not 1 and 1\n",
                heard.promotionPages, heard.leaves);
        return 1;
    }
    return 0;
}
