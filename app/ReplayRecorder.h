#pragma once
// Records each run as it is played: what it began with, and every input the embedding hands the game
// from the run's first frame to the one that ends it, coded as it comes into a buffer kept from run to run
// (data/ReplayEventWriter.h), so recording takes no heap memory in play. At the run's end the whole replay
// goes with the score into one save (data/RunRecording.h).
//
// A run's first frame is the one in which its session becomes the running scene. Inputs the game queues
// for the next frame (touches, the back key) that came just before it reach the session in it, so they
// belong to the run; inputs that act at once (pad keys, the focus keys) acted on the screen before and do
// not. An input is numbered by the run's frames that had run when it came; the run's length counts its
// frames up to and including the one that ended it.

#include "data/ReplayEventWriter.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace eng {
class Node;
}

class ReplayRecorder {
public:
    // Past this a run is too long to keep (days of play): it is not recorded further.
    static constexpr std::size_t LARGEST_EVENTS = 8 * 1024 * 1024;

    // The run world `world` is being built (data/RunRecording.h).
    void begins(const eng::Node& world);
    // An input on its way into the game (its frame is the recorder's to set).
    void note(ReplayEvent event);
    // After each frame the embedding ran: a run's first frame, or the frame its session was left in.
    void frameRan();
    // The run is over with `score`, in the frame that runs or, ended by a key between frames, in the next:
    // its replay, or nothing when it was not recorded.
    std::optional<std::string> ends(int score);

    bool isRecording() const { return _state == State::RECORDING; }
    // The run's inputs so far, coded, and how many there are.
    std::size_t recordedBytes() const { return _events.bytes().size(); }
    std::uint64_t recordedInputs() const { return _events.count(); }

private:
    enum class State { IDLE, ARMED, RECORDING };

    void stop(const char* why);

    State _state = State::IDLE;
    ReplayStart _start;
    std::string _identity;
    // Only compared, never followed: which run world the armed run is.
    const eng::Node* _world = nullptr;
    std::uint64_t _firstFrame = 0;
    std::uint64_t _scenesRun = 0;
    ReplayEventWriter _events;
    // The queued inputs since the last frame, while the armed run's first frame may be the next.
    std::array<ReplayEvent, 16> _waiting{};
    std::size_t _waitingCount = 0;
    bool _waitingOverflowed = false;
};
