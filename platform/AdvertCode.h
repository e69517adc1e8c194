#pragma once
// The moments at which the game tells the host it may show an advert (the argument of "info").

namespace platform {

inline constexpr int ADVERT_RUN_PAUSED = 1;
// A run starts, resumes, restarts or revives, or the intro hands over to it.
inline constexpr int ADVERT_RUN_STARTS = 1001;
// The heroine died, or the shop opened.
inline constexpr int ADVERT_RUN_INTERRUPTED = 1002;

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
