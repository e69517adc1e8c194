#pragma once
// The host's half of the embedding contract, for a host written in C (or anything that can hand C
// functions over): what the game asks of the application that embeds it. Each member stands for one
// method of the Java host's classes, named beside it; a null member is a method the host lacks, which
// the game logs and goes on without, exactly as with a Java host that lacks it (a query then takes the
// answer given beside it).
//
// All calls come on the thread that drives the game, from within a call of platform/Embedding.h.

#include "platform/EmbeddingExport.h"

#ifdef __cplusplus
extern "C" {
#endif

// The moments at which the game says an advert may show (the argument of show_advert).
enum TavolineAdvertMoment {
    TAVOLINE_ADVERT_RUN_PAUSED = 1,
    // A run starts, resumes, restarts or revives, or the intro hands over to it.
    TAVOLINE_ADVERT_RUN_STARTS = 1001,
    // The heroine died, or the shop opened.
    TAVOLINE_ADVERT_RUN_INTERRUPTED = 1002,
};

struct TavolineHost {
    // Handed back, unread, as the first argument of every call.
    void* context;

    // "info": an advert may show now; `moment` is a TavolineAdvertMoment.
    void (*show_advert)(void* context, int moment);
    // "backButtonClicked": the player leaves the game (the cover's back key or exit button); the host
    // ends its frame loop, and calls tavoline_shutdown once this call has returned.
    void (*leave_game)(void* context);

    // "showApp": open the host's promotion page named `page` ("VDX_APP").
    void (*show_promotion)(void* context, const char* page);
    // "disableExitDialog": 1 just before the promotion page opens.
    void (*disable_exit_dialog)(void* context, int flag);
    // "getOpenday": the first date (yyyymmdd) on which the cover shows the promotion button; missing: 0.
    int (*promotion_first_day)(void* context);
    // "getPkgType": 1 or 2 pick the promotion button's picture, anything else the default; missing: 0.
    int (*promotion_picture)(void* context);

    // "IsShowCommAgent": 1 shows the cover's agreement button; asked on every cover; missing: 1.
    int (*shows_agreement_button)(void* context);
    // "showPrivcyDlg": open the privacy policy (`page` 1).
    void (*show_privacy)(void* context, int page);
    // "showCommAgent": open the user agreement (`page` 0).
    void (*show_agreement)(void* context, int page);
};

// Makes `host` the game's host: the members are copied, the context is borrowed until the next call.
// Called before tavoline_start, it answers the game from its first screen; null removes the host, and
// every method then counts as missing. A host that has no pages of its own may show them inside the game
// with tavoline_show_host_page (platform/Embedding.h) from within show_promotion, show_privacy and
// show_agreement.
TAVOLINE_EXPORT void tavoline_set_host(const struct TavolineHost* host);

#ifdef __cplusplus
}
#endif
