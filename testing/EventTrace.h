#pragma once
// The event log of a headless run: one JSON line for each frame on which something happens, in the trace's
// keys, so that thousands of long runs can be summed up without their full traces. Its first line names the
// shop's prices and the revive's cost, from the game's own tables:
//   {"prices": {"shield", "callBook", "feather", "revive"}}
// then a line for a frame on which the scene changes, a run begins, the stage, the dialog on show, the
// boss bar's showing (from a boss's first show to its death) or a boss's show begins or ends, a super
// form's start or end or the shield changes, something dies or she is hurt:
//   frame, scene, and in a run: runFrames (frames in play since the run began), score, stage,
//   hero {state, protected}, bossHp (null while the boss bar is hidden), bossShow (a boss is on show),
//   dialog, runCoins, coins, kills [{kind, by}], hurt {result, kind} (only on the frame of a hurt)
// and, at the end, a line for the last frame whatever happened on it.

#include <cstdint>
#include <string>

class EventTrace {
public:
    std::string header() const;
    // After `frame` has run: its line, or an empty string when nothing happened on it.
    std::string describe(std::uint64_t frame);
    // After the last frame, `frame`, once describe has had it: its line, unless describe wrote it.
    std::string describeLast(std::uint64_t frame);

private:
    std::string lineOf(std::uint64_t frame);

    // What the last frame looked like, to tell what changed.
    struct Marks {
        int scene = -1;
        int stage = -1;
        int dialog = -1;
        bool bossBar = false;
        bool bossShow = false;
        bool superForm = false;
        bool isProtected = false;
        bool operator==(const Marks&) const = default;
    };
    Marks _last;
    unsigned _lastRunFrames = 0;
    std::uint64_t _lastWritten = 0;
};
