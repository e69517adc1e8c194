/*
 * Stands between the game and a replaceable backend, turning sound names into backend handles and
 * tracking what callers asked of music and effects. Play calls go through soundFor(), which caches
 * handles; music whose file has not landed waits in _awaitedMusic until soundArrived() starts it.
 * _musicState records what was asked for, not what is heard: muted music stays Playing while the
 * backend holds it paused. There is no locking, so callers must not overlap.
 */
#include "engine/services/Audio.h"

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/services/NullAudioBackend.h"

namespace eng {

Audio& Audio::getInstance() {
    static Audio instance;
    return instance;
}

Audio::Audio() : _backend(std::make_unique<NullAudioBackend>()) {}

Audio::~Audio() = default;

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    // Stopping and forgetting come before the swap, because handles mean something only to the
    // backend that gave them. The mute and effects settings carry over to the new backend.
    stopBackgroundMusic();
    stopAllEffects();
    _loadedMusic.clear();
    _loadedEffects.clear();
    _backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

// The member pointer selects loadMusic or loadEffect, so one lookup serves both caches; a name
// used both ways is loaded once for each.
SoundHandle Audio::soundFor(LoadedSounds& loaded, std::string_view view,
                            SoundHandle (AudioBackend::*load)(const std::string&)) {
    auto found = loaded.find(view);
    if (found != loaded.end()) {
        return found->second;
    }
    // A failure is remembered too, so a missing sound logs once and not on every play; a sound on its
    // way is not missing.
    const std::string name(view);
    if (FileUtils::isAssetOnItsWay(name)) {
        // Returning before the emplace keeps NO_SOUND out of the cache, so a call after the file
        // lands still loads it.
        return NO_SOUND;
    }
    SoundHandle sound = NO_SOUND;
    if (FileUtils::assetExists(name)) {
        sound = ((*_backend).*load)(FileUtils::fullPathForAsset(name));
    } else {
        logWarning("audio: missing sound file %s (%s)", name.c_str(),
                   FileUtils::fullPathForAsset(name).c_str());
    }
    loaded.emplace(name, sound);
    return sound;
}

void Audio::playBackgroundMusic(std::string_view name, bool loop) {
    SoundHandle music = soundFor(_loadedMusic, name, &AudioBackend::loadMusic);
    if (music != NO_SOUND) {
        // Drops any earlier wait, so a file landing late cannot replace the music started here.
        _awaitedMusic.clear();
        startMusic(music, loop);
    } else if (FileUtils::isAssetOnItsWay(name)) {
        // What played so far gives way, as it would to this music.
        if (_musicState != MusicState::Stopped) {
            _backend->stopMusic();
        }
        _awaitedMusic = name;
        _awaitedMusicLoops = loop;
        // Counts as Playing before anything sounds, so that a pause or resume made during the wait
        // is recorded for soundArrived().
        _musicState = MusicState::Playing;
    }
}

void Audio::startMusic(SoundHandle music, bool loop) {
    _backend->playMusic(music, loop);
    _musicState = MusicState::Playing;
    // The mute has to be applied after playMusic(), which starts the sound; unmuting then resumes
    // the music from there.
    if (_musicMuted) {
        _backend->pauseMusic();
    }
}

void Audio::soundArrived(std::string_view name) {
    if (_awaitedMusic != name) {
        return;
    }
    _awaitedMusic.clear();
    // Kept because startMusic() sets Playing, which would lose a pause made during the wait.
    const MusicState asked = _musicState;
    if (asked == MusicState::Stopped) {
        return;
    }
    // FileUtils must no longer count the file as on its way by now, or this gives NO_SOUND and the
    // awaited music ends up Stopped.
    SoundHandle music = soundFor(_loadedMusic, name, &AudioBackend::loadMusic);
    if (music == NO_SOUND) {
        _musicState = MusicState::Stopped;
        return;
    }
    startMusic(music, _awaitedMusicLoops);
    if (asked == MusicState::Paused) {
        pauseBackgroundMusic();
    }
}

void Audio::stopBackgroundMusic() {
    _awaitedMusic.clear();
    if (_musicState == MusicState::Stopped) {
        return;
    }
    _backend->stopMusic();
    _musicState = MusicState::Stopped;
}

void Audio::pauseBackgroundMusic() {
    if (_musicState != MusicState::Playing) {
        return;
    }
    // Under mute the backend is already paused, so only the state changes. Mute, pause, unmute,
    // resume reaches the backend as one pause at the mute and one resume at the end.
    if (!_musicMuted) {
        _backend->pauseMusic();
    }
    _musicState = MusicState::Paused;
}

void Audio::resumeBackgroundMusic() {
    if (_musicState != MusicState::Paused) {
        return;
    }
    if (!_musicMuted) {
        _backend->resumeMusic();
    }
    _musicState = MusicState::Playing;
}

void Audio::setMusicMuted(bool muted) {
    if (muted == _musicMuted) {
        return;
    }
    _musicMuted = muted;
    // Only music that plays is held or let go: paused or stopped music stays as its caller left it.
    if (_musicState == MusicState::Playing) {
        if (muted) {
            _backend->pauseMusic();
        } else {
            _backend->resumeMusic();
        }
    }
}

// Asks the backend rather than _musicState, so it is false for muted music and for a track that
// has run to its end, though both may still be Playing here.
bool Audio::isBackgroundMusicPlaying() const { return _backend->isMusicPlaying(); }

void Audio::setEffectsEnabled(bool enabled) {
    if (!enabled && _effectsEnabled) {
        stopAllEffects();
    }
    _effectsEnabled = enabled;
}

int Audio::playEffect(std::string_view name) {
    if (!_effectsEnabled) {
        return -1;
    }
    SoundHandle effect = soundFor(_loadedEffects, name, &AudioBackend::loadEffect);
    return effect == NO_SOUND ? -1 : _backend->playEffect(effect);
}

void Audio::stopAllEffects() {
    _backend->stopAllEffects();
    // Stopped effects are no longer paused, so a later resumeAllEffects() does nothing.
    _effectsPaused = false;
}

void Audio::pauseAllEffects() {
    if (_effectsPaused) {
        return;
    }
    _backend->pauseAllEffects();
    _effectsPaused = true;
}

void Audio::resumeAllEffects() {
    if (!_effectsPaused) {
        return;
    }
    _backend->resumeAllEffects();
    _effectsPaused = false;
}

} // namespace eng
