/*
 * Opens SDL_mixer in one fixed format and decodes whole files through it into float samples. The
 * constructor only records what worked, so callers ask canDecode() before they decode.
 */
#include "tests/tools/baker/sounds/DecodedSounds.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_mixer.h>

namespace baked {

DecodedSounds::DecodedSounds() {
    // Never make a noise on a developer's machine; CTest sets the same.
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return;
    }
    // Mix_Init returns the decoders that are ready, so the MP3 bit is tested by itself.
    _mp3 = (Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3) & MIX_INIT_MP3) != 0;
    _open = Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, 1, 1024) == 0;
    if (_open) {
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        // decode() reads the buffer as mono 16-bit samples, so any other format counts as not
        // open.
        _open = frequency == SAMPLE_RATE && format == AUDIO_S16SYS && channels == 1;
    }
}

DecodedSounds::~DecodedSounds() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<std::vector<float>> DecodedSounds::decode(const std::filesystem::path& path) const {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) {
        ADD_FAILURE() << "cannot decode " << path << ": " << Mix_GetError();
        return std::nullopt;
    }
    const auto* pcm = reinterpret_cast<const Sint16*>(chunk->abuf);
    // alen is in bytes: 88200 of them are 44100 samples, one second.
    std::vector<float> samples(chunk->alen / sizeof(Sint16));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Maps -32768 to -1 and 32767 to just below 1.
        samples[i] = static_cast<float>(pcm[i]) / 32768.0f;
    }
    Mix_FreeChunk(chunk);
    return samples;
}

} // namespace baked
