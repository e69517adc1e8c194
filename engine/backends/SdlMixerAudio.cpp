#include "engine/backends/SdlMixerAudio.h"

#include "engine/backends/MixerLibrary.h"
#include "engine/core/Log.h"

#include <cassert>
#include <SDL.h>

namespace eng {

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int CHANNELS_STEREO = 2;
constexpr int BUFFER_FRAMES = 1024;

template <class Sound> Sound* soundAt(const std::vector<Sound*>& sounds, SoundHandle handle) {
    assert(handle > 0 && static_cast<std::size_t>(handle) <= sounds.size() && "handle not from this backend");
    return sounds[static_cast<std::size_t>(handle) - 1];
}

template <class Sound> SoundHandle keep(std::vector<Sound*>& sounds, Sound* sound, const std::string& path) {
    if (!sound) {
        logError("audio: cannot decode %s: %s", path.c_str(), Mix_GetError());
        return NO_SOUND;
    }
    sounds.push_back(sound);
    return static_cast<SoundHandle>(sounds.size());
}

} // namespace

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::open() {
    const MixerLibrary* mixer = MixerLibrary::get();
    if (mixer == nullptr) {
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning("audio: no audio device (%s); the game runs silent", SDL_GetError());
        return nullptr;
    }
    // Decoders that are missing only matter when a file of their type plays; loading it logs then.
    mixer->Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (mixer->Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, CHANNELS_STEREO, BUFFER_FRAMES) != 0) {
        logWarning("audio: cannot open the audio device (%s); the game runs silent", Mix_GetError());
        mixer->Mix_Quit();
        // The audio subsystem stays up without a device until SDL_Quit: quitting it now would wait for
        // SDL's device-watching thread to wake, up to a tenth of a second of the game's start.
        return nullptr;
    }
    mixer->Mix_AllocateChannels(EFFECT_CHANNELS);
    return std::make_unique<SdlMixerAudio>(OpenDevice{*mixer});
}

SdlMixerAudio::~SdlMixerAudio() {
    _mixer.Mix_HaltChannel(-1);
    _mixer.Mix_HaltMusic();
    for (Mix_Chunk* effect : _effects) {
        _mixer.Mix_FreeChunk(effect);
    }
    for (Mix_Music* music : _music) {
        _mixer.Mix_FreeMusic(music);
    }
    _mixer.Mix_CloseAudio();
    _mixer.Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundHandle SdlMixerAudio::loadMusic(const std::string& path) {
    return keep(_music, _mixer.Mix_LoadMUS(path.c_str()), path);
}

SoundHandle SdlMixerAudio::loadEffect(const std::string& path) {
    return keep(_effects, _mixer.Mix_LoadWAV(path.c_str()), path);
}

void SdlMixerAudio::playMusic(SoundHandle music, bool loop) {
    // Mix_PlayMusic counts plays, not repeats: 1 is once through, -1 forever.
    if (_mixer.Mix_PlayMusic(soundAt(_music, music), loop ? -1 : 1) != 0) {
        logError("audio: cannot play music: %s", Mix_GetError());
    }
}

void SdlMixerAudio::stopMusic() { _mixer.Mix_HaltMusic(); }
void SdlMixerAudio::pauseMusic() { _mixer.Mix_PauseMusic(); }
void SdlMixerAudio::resumeMusic() { _mixer.Mix_ResumeMusic(); }

bool SdlMixerAudio::isMusicPlaying() const {
    return _mixer.Mix_PlayingMusic() != 0 && _mixer.Mix_PausedMusic() == 0;
}

int SdlMixerAudio::playEffect(SoundHandle effect) {
    // -1 when every channel is busy: the effect is dropped, which is how a mixer behaves under load.
    return _mixer.Mix_PlayChannel(-1, soundAt(_effects, effect), 0);
}

void SdlMixerAudio::stopAllEffects() { _mixer.Mix_HaltChannel(-1); }
void SdlMixerAudio::pauseAllEffects() { _mixer.Mix_Pause(-1); }
void SdlMixerAudio::resumeAllEffects() { _mixer.Mix_Resume(-1); }

} // namespace eng
