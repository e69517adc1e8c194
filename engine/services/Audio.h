#pragma once
// The game's audio: one background music and any number of sound effects, named relative to the assets
// folder ("music/jump.ogg"). Each name is loaded by the backend once and kept; a missing or undecodable
// file logs one line, once, and that name then plays nothing.
//
// Pause and resume act only on what they can: pausing music that is not playing, or resuming music (or
// effects) that were stopped rather than paused, does nothing. Without a backend the audio is silent.
//
// Effects can be switched off as a whole (the player's sound setting): while they are off no effect is
// loaded or played, whoever asks for it. The music is the caller's to start, pause and stop; muting it
// holds it silent on top of that, whatever its callers do, until it is unmuted: music that plays meanwhile
// sounds then, music paused or stopped meanwhile stays so.
//
// A sound whose file is on its way (FileUtils::expectAsset) plays nothing until soundArrived(), with no
// log line and nothing remembered; music asked for meanwhile counts as playing, paused or stopped as
// asked, and starts from the beginning when its file lands if it still plays or is paused by then.

#include "engine/services/AudioBackend.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Audio {
public:
    // The process-wide audio the game calls; silent until the embedder gives it a backend.
    static Audio& getInstance();

    Audio();
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Stops everything and forgets every loaded sound; null makes the audio silent.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    // The backend in use (null while silent): a test reads what a recording backend kept.
    const AudioBackend* getBackend() const { return _backend.get(); }
    AudioBackend* getBackend() { return _backend.get(); }

    // Replaces the music that plays; a name that cannot be loaded leaves the current music alone.
    void playBackgroundMusic(std::string_view name, bool loop = false);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    void setMusicMuted(bool muted);
    bool isMusicMuted() const { return _musicMuted; }

    // Off stops the effects that sound and silences every later one until they are on again; on by default.
    void setEffectsEnabled(bool enabled);
    bool areEffectsEnabled() const { return _effectsEnabled; }
    // Returns the backend's id for this playing, or -1 when nothing plays (effects off included).
    int playEffect(std::string_view name);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();

    // The file of that name is in the assets folder now.
    void soundArrived(std::string_view name);

private:
    enum class MusicState { Stopped, Playing, Paused };

    // Looked up by any text: effects are named by literals, mostly longer than a string keeps inline.
    using LoadedSounds = std::map<std::string, SoundHandle, std::less<>>;

    SoundHandle soundFor(LoadedSounds& loaded, std::string_view name,
                         SoundHandle (AudioBackend::*load)(const std::string&));

    std::unique_ptr<AudioBackend> _backend;
    LoadedSounds _loadedMusic;
    LoadedSounds _loadedEffects;
    void startMusic(SoundHandle music, bool loop);

    MusicState _musicState = MusicState::Stopped;
    std::string _awaitedMusic; // asked for while its file was on its way; empty when none
    bool _awaitedMusicLoops = false;
    bool _effectsPaused = false;
    bool _effectsEnabled = true;
    bool _musicMuted = false;
};

} // namespace eng
