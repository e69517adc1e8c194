#pragma once
// Replays made by hand, for tests of what reads and plays them: a run of the shared scenario's day with
// the holdings and the inputs a case gives, of this build's run identity (on the assets the game runs on
// now), and its file put where the rank list finds a row's replay.

#include "data/ReplayEventWriter.h"
#include "data/ReplayFile.h"
#include "data/ReplayShelf.h"
#include "data/RunIdentity.h"
#include "desktop/SharedScenario.h"
#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

inline ReplayStart scenarioReplayStart() {
    ReplayStart start;
    start.randomState = 0x1234;
    start.clock = desktop::scenarioMoment();
    start.coins = 5000;
    start.shields = 1;
    start.callBooks = 1;
    start.highScore = 100;
    start.lastLoadDate = "2024_01_01";
    start.settling = 0.3f;
    return start;
}

// `events` coded into `replay`, as a recording codes them.
inline void codeEvents(Replay& replay, const std::vector<ReplayEvent>& events) {
    ReplayEventWriter writer;
    for (const ReplayEvent& event : events) {
        writer.append(event);
    }
    replay.events = writer.bytes();
    replay.eventCount = writer.count();
}

inline Replay madeReplay(int finalScore, std::uint64_t frames, const std::vector<ReplayEvent>& events = {},
                         const ReplayStart& start = scenarioReplayStart()) {
    Replay replay;
    replay.identity = RunIdentity::current();
    replay.build = "made by a test";
    replay.start = start;
    replay.frames = frames;
    replay.finalScore = finalScore;
    codeEvents(replay, events);
    return replay;
}

// Puts `bytes` where the rank list finds the replay of the row `entry` ("1520_2024_01_01").
inline void shelveReplay(const TemporaryFolder& data, const std::string& entry, const std::string& bytes) {
    std::filesystem::create_directories(data.file(ReplayShelf::FOLDER));
    data.write(std::string(ReplayShelf::FOLDER) + "/" + entry + "-1" + ReplayShelf::EXTENSION, bytes);
}

} // namespace testsupport
