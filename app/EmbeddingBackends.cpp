/*
 * Connects the engine to the renderer, audio, image loader and host picked in the options, and
 * disconnects them again. Installing can fail only over the renderer; audio falls back to a silent
 * backend instead. The same options must be passed to install, resize and remove, since they
 * decide what is replaced or taken back.
 */
#include "app/EmbeddingBackends.h"

#include "engine/backends/SdlImageLoader.h"
#include "engine/backends/SdlMixerAudio.h"
#include "engine/backends/SdlRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/services/Audio.h"
#include "engine/services/NullAudioBackend.h"
#include "engine/services/RecordingAudioBackend.h"
#include "engine/services/SettingsStore.h"
#include "platform/CurrentHost.h"

#include <memory>

namespace {

std::unique_ptr<eng::Renderer> makeRenderer(const EmbeddingOptions& options, int width, int height) {
    switch (options.renderer) {
    case RendererChoice::NONE:
        return nullptr;
    case RendererChoice::WINDOW:
        if (options.window == nullptr) {
            eng::logError("embedding: a window renderer was chosen without a window");
            return nullptr;
        }
        return eng::SdlRenderer::createForWindow(options.window);
    case RendererChoice::OFFSCREEN:
        return eng::SdlRenderer::createOffscreen(width, height);
    }
    return nullptr;
}

std::unique_ptr<eng::AudioBackend> makeAudio(AudioChoice choice) {
    switch (choice) {
    case AudioChoice::MIXER:
        // A device that cannot be opened costs the sound, not the start of the game.
        if (std::unique_ptr<eng::SdlMixerAudio> device = eng::SdlMixerAudio::open()) {
            return device;
        }
        return std::make_unique<eng::NullAudioBackend>();
    case AudioChoice::NONE:
        return std::make_unique<eng::NullAudioBackend>();
    case AudioChoice::RECORDING:
        return std::make_unique<eng::RecordingAudioBackend>();
    }
    return nullptr;
}

} // namespace

bool installEmbeddingBackends(const EmbeddingOptions& options, int width, int height) {
    eng::SdlImageLoader::install();
    std::unique_ptr<eng::Renderer> renderer = makeRenderer(options, width, height);
    // Null is a valid result when no renderer was asked for, and a failure otherwise. On failure
    // the image loader is already installed, so the caller still has to run
    // removeEmbeddingBackends().
    if (options.renderer != RendererChoice::NONE && renderer == nullptr) {
        return false;
    }
    eng::Director::getInstance()->setRenderer(std::move(renderer));
    eng::Audio::getInstance().setBackend(makeAudio(options.audio));
    if (options.host != nullptr) {
        platform::setHost(options.host);
    }
    eng::SettingsStore::getInstance().setFlushObserver(options.savedDataWritten);
    return true;
}

void resizeEmbeddingBackends(const EmbeddingOptions& options, int width, int height) {
    // An offscreen renderer gets its pixel size when it is created, so a new size needs a new
    // renderer.
    if (options.renderer != RendererChoice::OFFSCREEN) {
        return;
    }
    // If the new one cannot be made, the director keeps the old renderer.
    if (std::unique_ptr<eng::Renderer> renderer = makeRenderer(options, width, height)) {
        eng::Director::getInstance()->setRenderer(std::move(renderer));
    }
}

void removeEmbeddingBackends(const EmbeddingOptions& options) {
    // The audio device closes here, before the process's statics go away in an order nobody chose.
    eng::Audio::getInstance().setBackend(nullptr);
    eng::ImageLoader::install(nullptr);
    // An empty observer drops the embedder's callback, so later flushes no longer reach it.
    eng::SettingsStore::getInstance().setFlushObserver({});
    // The host is cleared only if it is still the one from these options; one set by someone else
    // since then stays.
    if (options.host != nullptr && platform::currentHost() == options.host) {
        platform::setHost(nullptr);
    }
}
