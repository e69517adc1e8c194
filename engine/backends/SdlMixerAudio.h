#pragma once
// The device backend on SDL_mixer: music streams through Mix_Music (one at a time), effects are decoded
// whole into Mix_Chunk and mixed on a fixed set of channels. Ogg Vorbis, MP3 and WAV files play; the type
// is found from the file's content. SDL_mixer is process-wide, so at most one instance is open at a time;
// on the desktop its library is opened with the first device (MixerLibrary.h).
// Lacks: volume, panning and fades (the game uses none).

#include "engine/services/AudioBackend.h"

#include <memory>
#include <vector>

struct _Mix_Music;
struct Mix_Chunk;

namespace eng {

struct MixerLibrary;

class SdlMixerAudio final : public AudioBackend {
    // Only open() makes a backend, once the device is open: the constructor needs this key, which holds
    // the library it opened.
    class OpenDevice {
        friend class SdlMixerAudio;
        explicit OpenDevice(const MixerLibrary& mixer) : mixer(mixer) {}
        const MixerLibrary& mixer;
    };

public:
    // Effects that can sound at once; one more is dropped (playEffect gives -1).
    static constexpr int EFFECT_CHANNELS = 16;

    // Opens the audio device; null with one log line when there is none, so the caller runs silent.
    static std::unique_ptr<SdlMixerAudio> open();
    explicit SdlMixerAudio(OpenDevice device) : _mixer(device.mixer) {}
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    SoundHandle loadMusic(const std::string& path) override;
    SoundHandle loadEffect(const std::string& path) override;
    void playMusic(SoundHandle music, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    int playEffect(SoundHandle effect) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;

private:
    const MixerLibrary& _mixer; // the process's, which outlives every backend
    // Handle h names element h - 1; the sounds live until the backend closes.
    std::vector<_Mix_Music*> _music;
    std::vector<Mix_Chunk*> _effects;
};

} // namespace eng
