#pragma once
// A recorded run: what it began with and every input the game took during it, frame by frame, so that the
// same build plays it again to the byte (the run's random numbers, date, saved standing and screen shape
// come back with it). ReplayFile reads and writes it; ReplayEventWriter and ReplayEventReader code its
// inputs.

#include "engine/core/Geometry.h"

#include <cstdint>
#include <ctime>
#include <string>

// One input as the embedding took it (platform/Embedding.h, platform/HostEntryPoints.h).
enum class ReplayInput : std::uint8_t {
    TOUCH_BEGAN,
    TOUCH_MOVED,
    TOUCH_ENDED,
    TOUCH_CANCELLED,
    // The host's pad key: `value` is its code (97 jump, 99 call book).
    PAD_KEY,
    // The host's pad-help call: `value` is its argument.
    SHOW_HELP,
    BACK_KEY,
    // `value` is the direction (TavolineFocusDirection).
    FOCUS_MOVE,
    FOCUS_PRESS,
    PAUSE_KEY,
    ATTENTION_LOST,
    // The testing entry point's fatal hurt.
    HERO_DIES,
};

inline bool isTouch(ReplayInput input) { return input <= ReplayInput::TOUCH_CANCELLED; }

struct ReplayEvent {
    // How many of the run's frames had run when it came: 0 before the first.
    std::uint64_t frame = 0;
    ReplayInput input = ReplayInput::BACK_KEY;
    // The touch's id, the pad key, the pad-help argument or the focus direction.
    int value = 0;
    // A touch's place on the run's screen, in design units (origin bottom left).
    eng::Vec2 location;

    bool operator==(const ReplayEvent&) const = default;
};

// What a run began with: everything outside its inputs that decides how it plays.
struct ReplayStart {
    // The random sequence as the run world began drawing from it (eng::Random::Snapshot::state).
    std::uint64_t randomState = 0;
    // The clock's local date and time as the run began (year, month, day, hours, minutes, seconds).
    std::tm clock{};
    // What the player held: the saved coins and items.
    int coins = 0;
    int shields = 0;
    int callBooks = 0;
    int feathers = 0;
    // The saved standing the run's achievements look at.
    int highScore = 0;
    bool firstTime = false;
    std::string lastLoadDate;
    // The run's screen in design units: its width decides what shows.
    eng::Size visible{960, 540};
    // Seconds the session took no touch for after it showed (eng::Node::setSettlingTime).
    float settling = 0;
    // Played with the testing aid that lets nothing hurt the heroine.
    bool invulnerable = false;
};

struct Replay {
    // The layout ReplayFile writes, raised with every change to it.
    static constexpr std::uint32_t FORMAT_VERSION = 1;

    // The run identity of the build that played it (RunIdentity): only that build plays it the same.
    std::string identity;
    // The build's version and revision (buildIdentity()), for people: a refusal names it.
    std::string build;
    ReplayStart start;
    // The frames the run lasted, from its first to the one that ended it, and the score it ended with.
    std::uint64_t frames = 0;
    int finalScore = 0;
    // Its inputs as ReplayEventWriter coded them, and how many there are.
    std::string events;
    std::uint64_t eventCount = 0;
};
