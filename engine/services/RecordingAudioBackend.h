#pragma once
// A backend that plays nothing and keeps every call in order, as one line each, so a test (or a headless
// run's trace) can say what sounded and when:
//   "loadMusic music/sound_bg.mp3", "playMusic music/sound_bg.mp3 loop" (or "once"), "stopMusic",
//   "pauseMusic", "resumeMusic", "loadEffect music/jump.ogg", "playEffect music/jump.ogg",
//   "stopAllEffects", "pauseAllEffects", "resumeAllEffects".
// Paths under the assets folder are shown as the asset names the game used.

#include "engine/services/AudioBackend.h"

#include <string>
#include <vector>

namespace eng {

class RecordingAudioBackend final : public AudioBackend {
public:
    SoundHandle loadMusic(const std::string& path) override;
    SoundHandle loadEffect(const std::string& path) override;
    void playMusic(SoundHandle music, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override { return _musicPlaying; }
    int playEffect(SoundHandle effect) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;

    const std::vector<std::string>& calls() const { return _calls; }
    // How many times this exact line was recorded, e.g. timesCalled("playEffect music/jump.ogg").
    int timesCalled(const std::string& line) const;
    void clear() { _calls.clear(); }

private:
    SoundHandle remember(const char* call, const std::string& path);
    const std::string& nameOf(SoundHandle sound) const;

    std::vector<std::string> _calls;
    std::vector<std::string> _names; // handle - 1 indexes the name of every sound loaded
    bool _musicPlaying = false;
    int _effectsPlayed = 0;
};

} // namespace eng
