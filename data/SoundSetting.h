#pragma once
// The saved sound flag means the music and every effect: off, nothing sounds. The engine's audio front
// silences the effects (eng::Audio::setEffectsEnabled) and holds the music mute (eng::Audio::setMusicMuted);
// each scene that reads or changes the flag keeps the front in step through here. Starting the music or not
// stays each scene's own choice.

namespace SoundSetting {

// Effects on and the music heard when the saved flag is on; effects off and the music muted when it is off.
void apply();
// Switches the saved flag (the sound key), saves it and applies it; the new flag.
bool toggle();

} // namespace SoundSetting
