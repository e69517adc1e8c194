#pragma once
// The event log of a headless run: one JSON line for each frame on which something happens, in the trace's
// keys, so that thousands of long runs can be summed up without their full traces. Its first line names the
// shop's prices and the revive's cost, from the game's own tables:
//   {"prices": {"shield", "callBook", "feather", "revive"}}
// then a line for a frame on which the scene changes, a run begins, the stage, the dialog on show, the
// boss bar's showing, a super form's start or end or the shield changes, something dies or she is hurt:
//   frame, scene, and in a run: runFrames (frames in play since the run began), score, stage,
//   hero {state, protected}, bossHp (null while no boss shows), dialog, runCoins, coins, kills [{kind, by}],
//   hurt {result, kind} (only on the frame of a hurt)
// and, when the caller asks, a line for the last frame whatever happened on it.

#include <cstdint>
#include <string>

class EventTrace {
public:
    std::string header() const;
    // After `frame` has run: its line, or an empty string when nothing happened on it (unless `last`).
    std::string describe(std::uint64_t frame, bool last);

private:
    // What the last frame looked like, to tell what changed.
    struct Marks {
        int scene = -1;
        int stage = -1;
        int dialog = -1;
        bool bossShows = false;
        bool superForm = false;
        bool isProtected = false;
        bool operator==(const Marks&) const = default;
    };
    Marks _last;
    unsigned _lastRunFrames = 0;
};
