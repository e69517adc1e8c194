#include "engine/backends/SdlMixerAudio.h"

#include "engine/core/Log.h"

#include <cassert>
#include <SDL.h>
#include <SDL_mixer.h>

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
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logWarning("audio: no audio device (%s); the game runs silent", SDL_GetError());
        return nullptr;
    }
    // Decoders that are missing only matter when a file of their type plays; loading it logs then.
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, CHANNELS_STEREO, BUFFER_FRAMES) != 0) {
        logWarning("audio: cannot open the audio device (%s); the game runs silent", Mix_GetError());
        Mix_Quit();
        // The audio subsystem stays up without a device until SDL_Quit: quitting it now would wait for
        // SDL's device-watching thread to wake, up to a tenth of a second of the game's start.
        return nullptr;
    }
    Mix_AllocateChannels(EFFECT_CHANNELS);
    return std::make_unique<SdlMixerAudio>(OpenDevice{});
}

SdlMixerAudio::~SdlMixerAudio() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (Mix_Chunk* effect : _effects) {
        Mix_FreeChunk(effect);
    }
    for (Mix_Music* music : _music) {
        Mix_FreeMusic(music);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundHandle SdlMixerAudio::loadMusic(const std::string& path) {
    return keep(_music, Mix_LoadMUS(path.c_str()), path);
}

SoundHandle SdlMixerAudio::loadEffect(const std::string& path) {
    return keep(_effects, Mix_LoadWAV(path.c_str()), path);
}

void SdlMixerAudio::playMusic(SoundHandle music, bool loop) {
    // Mix_PlayMusic counts plays, not repeats: 1 is once through, -1 forever.
    if (Mix_PlayMusic(soundAt(_music, music), loop ? -1 : 1) != 0) {
        logError("audio: cannot play music: %s", Mix_GetError());
    }
}

void SdlMixerAudio::stopMusic() { Mix_HaltMusic(); }
void SdlMixerAudio::pauseMusic() { Mix_PauseMusic(); }
void SdlMixerAudio::resumeMusic() { Mix_ResumeMusic(); }

bool SdlMixerAudio::isMusicPlaying() const { return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0; }

int SdlMixerAudio::playEffect(SoundHandle effect) {
    // -1 when every channel is busy: the effect is dropped, which is how a mixer behaves under load.
    return Mix_PlayChannel(-1, soundAt(_effects, effect), 0);
}

void SdlMixerAudio::stopAllEffects() { Mix_HaltChannel(-1); }
void SdlMixerAudio::pauseAllEffects() { Mix_Pause(-1); }
void SdlMixerAudio::resumeAllEffects() { Mix_Resume(-1); }

} // namespace eng
