#pragma once
// The moments at which the game tells the host it may show an advert (the argument of "info").

#include "platform/EmbeddingHost.h"

namespace platform {

inline constexpr int ADVERT_RUN_PAUSED = TAVOLINE_ADVERT_RUN_PAUSED;
inline constexpr int ADVERT_RUN_STARTS = TAVOLINE_ADVERT_RUN_STARTS;
inline constexpr int ADVERT_RUN_INTERRUPTED = TAVOLINE_ADVERT_RUN_INTERRUPTED;

// A short description of the moment, for hosts that only log it.
inline const char* describeAdvert(int code) {
    switch (code) {
    case ADVERT_RUN_PAUSED:
        return "a run pauses";
    case ADVERT_RUN_STARTS:
        return "a run starts or resumes";
    case ADVERT_RUN_INTERRUPTED:
        return "the heroine died or the shop opened";
    default:
        return "unknown moment";
    }
}

} // namespace platform
