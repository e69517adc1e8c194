#pragma once
// The silent backend: every sound "loads" and nothing ever plays. Used where there is no audio device.

#include "engine/services/AudioBackend.h"

namespace eng {

class NullAudioBackend final : public AudioBackend {
public:
    SoundHandle loadMusic(const std::string&) override { return LOADED; }
    SoundHandle loadEffect(const std::string&) override { return LOADED; }
    void playMusic(SoundHandle, bool) override {}
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    bool isMusicPlaying() const override { return false; }
    int playEffect(SoundHandle) override { return -1; }
    void stopAllEffects() override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}

private:
    // Any handle but NO_SOUND: the file exists, so the front must not report it as missing.
    static constexpr SoundHandle LOADED = 1;
};

} // namespace eng
