#pragma once
// How an embedder that speaks C++ (the desktop runner, the tests) chooses what the game draws into, what
// plays its sounds and which host answers its calls, as it starts the game (startEmbedding). An embedder
// that only speaks C (the Java activity) starts it with tavoline_start (platform/Embedding.h) and gets the
// defaults: no drawing, the audio device when there is one, the host the library installed when it was
// loaded, and the cover first.

#include "app/AppDelegate.h"
#include "data/Replay.h"
#include "engine/core/Geometry.h"

#include <functional>
#include <optional>
#include <string>

struct SDL_Window;

namespace platform {
class Host;
}

enum class RendererChoice {
    // Frames step and nothing is drawn.
    NONE,
    // The embedder's window (EmbeddingOptions::window).
    WINDOW,
    // SDL's software renderer into a surface of the start size: the same pixels on every machine.
    OFFSCREEN,
};

enum class AudioChoice {
    // The audio device; silent when there is none.
    MIXER,
    // Silent.
    NONE,
    // Silent, keeping every call for tests (eng::RecordingAudioBackend).
    RECORDING,
};

struct EmbeddingOptions {
    RendererChoice renderer = RendererChoice::NONE;
    // Borrowed; must outlive the game when the renderer is RendererChoice::WINDOW.
    SDL_Window* window = nullptr;
    AudioChoice audio = AudioChoice::MIXER;
    // Borrowed, installed for the game's life; null keeps the host already installed.
    platform::Host* host = nullptr;
    StartScene start = StartScene::COVER;
    // Called after every flush that wrote the saved data into the data folder, for the game's life (the
    // browser copies the folder to its lasting storage then); empty: nothing is called.
    std::function<void()> savedDataWritten;
    // The saved data is written by a thread of its own, so no frame waits for the disk; with this set,
    // each frame ends by waiting for the writes it asked for, so that what a frame saved is on disk when
    // it returns (the headless runner, the tests: a run that reads the file after a frame always sees it).
    bool savesSettleEachFrame = false;
    // A testing aid: nothing can hurt the heroine, and the rest of the game plays as usual.
    bool invulnerable = false;
    // A replay (checked by ReplayFile) to watch from the first frame, in place of the first scene; bare:
    // nothing shows over its run and it plays at 1x (the headless check).
    std::optional<Replay> replay;
    bool replayBare = false;
};

// tavoline_start (platform/Embedding.h) with the options chosen: 1 when the game is running, 0 when it
// could not start (the reason is logged).
int startEmbedding(const EmbeddingOptions& options, const char* assetsFolder, const char* dataFolder,
                   int width, int height);

// The surface changed size (a window resized or turned full screen), in pixels. The running screen is
// scaled to fit it at once; the next screen takes its shape.
void resizeEmbeddingSurface(int width, int height);
// Where a point of the running screen (design units, origin bottom left) shows on the surface (pixels,
// origin top left): where a tap must land to touch it. Before the start, as if one pixel were one unit.
eng::Vec2 designToSurfacePixels(eng::Vec2 design);
// Saves what was drawn last as a PNG; false with one log line when nothing draws or the file cannot be
// written.
bool saveEmbeddingScreenshot(const std::string& path);
// Whether the replay the game started with ended its run as recorded; `why` says how not.
bool embeddedReplayEndedAsRecorded(std::string& why);
