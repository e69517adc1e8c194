#pragma once
// What the run world tells whoever records runs: that a run begins, and that it is over. The app's
// recorder installs itself here (app/InputRouter.h); with nothing installed nothing is recorded. The run
// world calls both through the static functions, so it never knows who listens.

#include <optional>
#include <string>

namespace eng {
class Node;
}

class RunRecording {
public:
    // Borrowed until replaced; null: nobody listens.
    static void install(RunRecording* recording);

    // The run world `world` is being built: it has started its random sequence and has used none of the
    // saved data yet (no shield put on).
    static void runBegins(const eng::Node& world);
    // The run is over with `score`: its replay (a ReplayFile), to go into the save that enters the score
    // (SpriteData::Change::replay); nothing when the run was not recorded.
    static std::optional<std::string> runEnds(int score);

protected:
    ~RunRecording() = default;

    virtual void begins(const eng::Node& world) = 0;
    virtual std::optional<std::string> ends(int score) = 0;
};
