// The drawn frame of a real run on SDL's software renderer: what a whole frame (actions, updates, timers
// and the drawing into an offscreen surface) costs at the design size, 960 x 540, and at 1920 x 1080,
// where the frame is drawn at the design size and scaled once. The heroine cannot be hurt, so every
// measured frame is one of play.
//
// The run is the shared scenario's (desktop/SharedScenario.h) on the assets this build baked, unless a
// folder is given (`frame_benchmark <assets folder>`).

#include "benchmarks/Median.h"
#include "engine/backends/SdlRenderer.h"
#include "engine/core/Log.h"
#include "tests/support/RunScenario.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int WARM_UP_FRAMES = 300;
constexpr int MEASURED_FRAMES = 1200;

struct Surface {
    int width;
    int height;
};

// The surface the next run draws on; the scenario's hook takes no arguments.
Surface surface{0, 0};

void drawOnTheSurface() {
    eng::Director* director = eng::Director::getInstance();
    director->setFrameSize({static_cast<float>(surface.width), static_cast<float>(surface.height)});
    director->setRenderer(eng::SdlRenderer::createOffscreen(surface.width, surface.height));
}

// The median seconds of a drawn frame of a run on that surface; negative when the run could not start.
double medianFrameSeconds(const std::string& assets, Surface size) {
    testsupport::TemporaryFolder settings;
    testsupport::RunScenarioOptions options;
    if (!assets.empty()) {
        options.assetsFolder = assets;
    }
    options.settingsFolder = settings.path();
    options.invulnerable = true;
    surface = size;
    options.beforeSession = drawOnTheSurface;
    testsupport::RunScenario run(options);
    if (!run.session() || !eng::Director::getInstance()->getRenderer()) {
        return -1;
    }
    run.step(WARM_UP_FRAMES);
    std::vector<double> seconds;
    for (int i = 0; i < MEASURED_FRAMES; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run.step();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return median(seconds);
}

} // namespace

int main(int argc, char** argv) {
    const std::string assets = argc > 1 ? argv[1] : "";
    eng::setLogLevel(eng::LogLevel::Error);
    const double design = medianFrameSeconds(assets, {960, 540});
    const double full = medianFrameSeconds(assets, {1920, 1080});
    if (design < 0 || full < 0) {
        std::fprintf(stderr, "frame_benchmark: no run could be drawn\n");
        return 1;
    }
    std::printf("drawn frame of a run, software renderer (median of %d after %d of warm-up)\n",
                MEASURED_FRAMES, WARM_UP_FRAMES);
    std::printf("   960 x  540: %7.3f ms\n", design * 1e3);
    std::printf("  1920 x 1080: %7.3f ms (%.2f times the design size)\n", full * 1e3, full / design);
    return 0;
}
