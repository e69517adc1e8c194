/*
 * Turns loads, plays, stops, pauses and resumes into lines of text in _calls, and tracks whether
 * music would be sounding. Loading adds a name to _names and hands out its position, counted from
 * 1, as the handle, which the play calls turn back into the name. clear() empties the lines but
 * not the names, so handles given out earlier still work.
 */
#include "engine/services/RecordingAudioBackend.h"

#include "engine/core/FileUtils.h"

#include <algorithm>
#include <cassert>

namespace eng {

namespace {
// A path equal to the prefix is kept whole, as cutting it would leave an empty name.
std::string assetNameOf(const std::string& path) {
    std::string prefix = FileUtils::fullPathForAsset("");
    if (!prefix.empty() && path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0) {
        return path.substr(prefix.size());
    }
    return path;
}
} // namespace

SoundHandle RecordingAudioBackend::remember(const char* call, const std::string& path) {
    _names.push_back(assetNameOf(path));
    _calls.push_back(std::string(call) + " " + _names.back());
    // Taken after the push, so the first sound gets 1 and NO_SOUND (0) is never handed out.
    return static_cast<SoundHandle>(_names.size());
}

const std::string& RecordingAudioBackend::nameOf(SoundHandle sound) const {
    assert(sound > 0 && static_cast<std::size_t>(sound) <= _names.size() && "handle not from this backend");
    return _names[static_cast<std::size_t>(sound) - 1];
}

SoundHandle RecordingAudioBackend::loadMusic(const std::string& path) { return remember("loadMusic", path); }
SoundHandle RecordingAudioBackend::loadEffect(const std::string& path) {
    return remember("loadEffect", path);
}

void RecordingAudioBackend::playMusic(SoundHandle music, bool loop) {
    _calls.push_back("playMusic " + nameOf(music) + (loop ? " loop" : " once"));
    _musicPlaying = true;
}

void RecordingAudioBackend::stopMusic() {
    _calls.push_back("stopMusic");
    _musicPlaying = false;
}

void RecordingAudioBackend::pauseMusic() {
    _calls.push_back("pauseMusic");
    _musicPlaying = false;
}

void RecordingAudioBackend::resumeMusic() {
    _calls.push_back("resumeMusic");
    _musicPlaying = true;
}

int RecordingAudioBackend::playEffect(SoundHandle effect) {
    _calls.push_back("playEffect " + nameOf(effect));
    // Ids count up from 0, apart from the handles: playing one effect twice gives two ids.
    return _effectsPlayed++;
}

// Built in place: pushing a copy of a 16-character literal sets off a false warning of GCC 12's
// link-time optimiser.
void RecordingAudioBackend::stopAllEffects() { _calls.emplace_back("stopAllEffects"); }
void RecordingAudioBackend::pauseAllEffects() { _calls.emplace_back("pauseAllEffects"); }
void RecordingAudioBackend::resumeAllEffects() { _calls.emplace_back("resumeAllEffects"); }

// Matches whole lines, so "playMusic" alone finds nothing: those lines also hold a name and "loop"
// or "once".
int RecordingAudioBackend::timesCalled(const std::string& line) const {
    return static_cast<int>(std::count(_calls.begin(), _calls.end(), line));
}

} // namespace eng
