#pragma once
// The saved sound flag means the music and every effect. The engine's audio front silences the effects
// (eng::Audio::setEffectsEnabled); each scene that reads or changes the flag keeps the front in step
// through here. Starting the music or not stays each scene's own choice.

namespace SoundSetting {

// Effects on when the saved flag is on, off when it is off.
void applyToEffects();

} // namespace SoundSetting
