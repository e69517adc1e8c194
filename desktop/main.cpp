// The desktop runner: the game in a window, or headless (--headless) for scripted, traced, repeatable runs.

#include "app/GameVersion.h"
#include "desktop/HeadlessRunner.h"
#include "desktop/RunnerFiles.h"
#include "desktop/RunnerOptions.h"
#include "desktop/WindowRunner.h"

#include <cstdio>
#include <string>

// Returns 2 when the options or the files they name are refused, before any run starts; otherwise
// the status is the chosen runner's.
int main(int argc, char** argv) {
    std::string error;
    const std::optional<desktop::RunnerOptions> options = desktop::parseRunnerOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "tavoline: %s\nSee tavoline --help for every option.\n", error.c_str());
        return 2;
    }
    // Help and version answer before the files are checked, so they work even when another option
    // names a bad file.
    if (options->help) {
        std::fputs(desktop::runnerUsage().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("tavoline %s\nbuild %s\n", gameVersion(), buildIdentity());
        return 0;
    }
    // An empty string means no problem was found.
    if (const std::string problem = desktop::checkRunnerFiles(*options); !problem.empty()) {
        std::fprintf(stderr, "tavoline: %s\n", problem.c_str());
        return 2;
    }
    return options->headless ? desktop::runHeadless(*options) : desktop::runInWindow(*options);
}
