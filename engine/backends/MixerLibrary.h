#pragma once
// The SDL_mixer functions the audio backend calls, in one table. Where SDL_mixer is a shared library (the
// desktop) it is opened with the first audio device: it brings some thirty libraries of decoders, MIDI's
// among them, that loaded at exec cost every start about 3 ms, runs without sound included. Where it is
// linked in (the browser build), the table holds the linked functions.

#include <SDL_mixer.h>

#define TAVOLINE_MIXER_FUNCTIONS(FUNCTION)                                                                   \
    FUNCTION(Mix_Init)                                                                                       \
    FUNCTION(Mix_Quit)                                                                                       \
    FUNCTION(Mix_OpenAudio)                                                                                  \
    FUNCTION(Mix_CloseAudio)                                                                                 \
    FUNCTION(Mix_AllocateChannels)                                                                           \
    FUNCTION(Mix_LoadMUS)                                                                                    \
    FUNCTION(Mix_LoadWAV)                                                                                    \
    FUNCTION(Mix_FreeMusic)                                                                                  \
    FUNCTION(Mix_FreeChunk)                                                                                  \
    FUNCTION(Mix_PlayMusic)                                                                                  \
    FUNCTION(Mix_HaltMusic)                                                                                  \
    FUNCTION(Mix_PauseMusic)                                                                                 \
    FUNCTION(Mix_ResumeMusic)                                                                                \
    FUNCTION(Mix_PlayingMusic)                                                                               \
    FUNCTION(Mix_PausedMusic)                                                                                \
    FUNCTION(Mix_PlayChannel)                                                                                \
    FUNCTION(Mix_HaltChannel)                                                                                \
    FUNCTION(Mix_Pause)                                                                                      \
    FUNCTION(Mix_Resume)

namespace eng {

struct MixerLibrary {
#define TAVOLINE_MIXER_MEMBER(name) decltype(&::name) name = nullptr;
    TAVOLINE_MIXER_FUNCTIONS(TAVOLINE_MIXER_MEMBER)
#undef TAVOLINE_MIXER_MEMBER

    // The process's table, opened on first use and kept; null with one log line when SDL_mixer cannot be
    // loaded, and the game runs silent.
    static const MixerLibrary* get();
};

} // namespace eng
