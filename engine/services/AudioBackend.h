#pragma once
// What plays the sounds beneath the Audio front: a device backend (SDL_mixer), a silent one for machines
// without a device, or a recording one for tests and headless runs. Paths are full paths on disk; the
// front resolves asset names, caches what was loaded and decides which pause and resume calls come here.

#include <string>

namespace eng {

// Names one loaded sound for the backend that loaded it; NO_SOUND when it could not be loaded.
using SoundHandle = int;
constexpr SoundHandle NO_SOUND = 0;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Each logs one line naming the file when it cannot be decoded.
    virtual SoundHandle loadMusic(const std::string& path) = 0;
    virtual SoundHandle loadEffect(const std::string& path) = 0;

    // Replaces whatever music plays (even paused music); once through, or again and again.
    virtual void playMusic(SoundHandle music, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // True while music sounds: not stopped, not paused, not run to its end.
    virtual bool isMusicPlaying() const = 0;

    // Plays the effect once, beside any others; a new effect sounds even while earlier ones are paused.
    // Returns an id for this playing, or -1 when nothing plays.
    virtual int playEffect(SoundHandle effect) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
};

} // namespace eng
