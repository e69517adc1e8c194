// Baked sounds decoded the way the game hears them: through SDL_mixer (and the decoders it uses), as mono
// samples at 44100 Hz. The mixer is opened on the dummy audio driver for as long as the object lives.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace baked {

class DecodedSounds {
public:
    static constexpr int SAMPLE_RATE = 44100;

    DecodedSounds();
    ~DecodedSounds();
    DecodedSounds(const DecodedSounds&) = delete;
    DecodedSounds& operator=(const DecodedSounds&) = delete;

    // False when this machine's mixer cannot open or has no MP3 decoder: only header checks can run.
    bool canDecode() const { return _open && _mp3; }
    // The samples, -1..1; nothing (and a test failure naming the file) when it does not decode.
    std::optional<std::vector<float>> decode(const std::filesystem::path& path) const;

private:
    bool _open = false;
    bool _mp3 = false;
};

} // namespace baked
